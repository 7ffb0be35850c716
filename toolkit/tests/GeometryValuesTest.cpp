// The small plan and space values and their conversions to the host's geometry values.
#include <gtest/gtest.h>

#include "ZR_Geometry.hpp"

namespace {

// Halves and quarters are exact in binary doubles, so exact equality holds for the third case:
// -1.5 + 1.5 = 0, 2.25 + (-0.25) = 2, -1.5 - 1.5 = -3 and 2.25 - (-0.25) = 2.5.
TEST(GeometryValues, CoordinatesAddSubtractAndConvert)
{
    struct Case {
        ZR_Coord a, b, sum, difference;
    };
    for (const Case& c : {Case{{1, 2}, {3, 5}, {4, 7}, {-2, -3}}, Case{{0, 0}, {0, 0}, {0, 0}, {0, 0}},
                          Case{{-1.5, 2.25}, {1.5, -0.25}, {0, 2}, {-3, 2.5}}}) {
        EXPECT_EQ(ZR_CoordAdd(c.a, c.b), c.sum);
        EXPECT_EQ(ZR_CoordSub(c.a, c.b), c.difference);
    }
    const ZR_Sector sector({1, 2}, {3, 4});
    // The first corner given to the sector becomes c1 of the host sector and the second becomes
    // c2, as the checks on c1.x and c2.y show.
    const Geometry::Sector host = ZR_ToHost(sector);
    EXPECT_EQ(host.c1.x, 1);
    EXPECT_EQ(host.c2.y, 4);
    // Converting back must give an equal sector, so the two conversions undo each other for these
    // values.
    EXPECT_EQ(ZR_FromHost(host), sector);
    // A default sector has both corners at the origin.
    EXPECT_EQ(ZR_Sector(), ZR_Sector({0, 0}, {0, 0}));
    const ZR_3DPoint point(1, 2, 3);
    ZR_3DPoint copy = point;
    EXPECT_EQ(copy, point);
}

}  // namespace
