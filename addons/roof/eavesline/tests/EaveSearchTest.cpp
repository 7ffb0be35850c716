// The eave search of one roof plane: which outline vertices frame each eave, for planes added from
// a selection (the runs at the lowest height) and by a click (the horizontal run through it).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ZR_Roofs.hpp"

namespace {

struct SearchCase {
    const char* name;
    // The last vertex repeats the first, so an outline of n sides has n + 1 points.
    std::vector<ZR_3DPoint> outline;  // the closing vertex included
    std::optional<ZR_Coord> picked;
    // Each eave is given as four outline indices: the vertex before the run, the run's begin and
    // end, and the vertex after it.
    std::vector<std::vector<int>> groups;  // outline indices: before, begin, end, after
};

ZR_RoofGutter PlaneOf(const SearchCase& c)
{
    ZR_RoofGutter plane;
    for (const ZR_3DPoint& point : c.outline)
        plane.outline.Push(point);
    // Without a click the plane is searched for every run at its lowest height. With one, `picked`
    // is set and only the run through `pickedPoint` counts.
    if (c.picked) {
        plane.picked = 1;
        plane.pickedPoint = *c.picked;
    }
    return plane;
}

// The eave runs from vertex 0 to 1 at height 3, and the top side runs from vertex 2 to 3 at height
// 5.
const std::vector<ZR_3DPoint> Shed = {{0, 0, 3}, {10, 0, 3}, {10, 4, 5}, {0, 4, 5}, {0, 0, 3}};
// The same shed, started one vertex later, so the eave runs from vertex 3 to 4 and its end is the
// closing point. The expected end is index 0, the same point.
const std::vector<ZR_3DPoint> ShedEaveClosing = {{10, 0, 3}, {10, 4, 5}, {0, 4, 5}, {0, 0, 3}, {10, 0, 3}};
// Vertex 2 rises to height 1 between two runs at height 0. Each run is found as its own eave, and
// vertex 2 is the after vertex of one and the before vertex of the other.
const std::vector<ZR_3DPoint> TwoRuns = {{0, 0, 0},  {4, 0, 0},  {5, 2, 1}, {6, 0, 0},
                                         {10, 0, 0}, {10, 5, 2}, {0, 5, 2}, {0, 0, 0}};

TEST(EaveSearch, FindsTheFramingVerticesOfEachEave)
{
    const SearchCase cases[] = {
        {"shed roof", Shed, std::nullopt, {{3, 0, 1, 2}}},
        {"eave on the closing side", ShedEaveClosing, std::nullopt, {{2, 3, 0, 1}}},
        {"two runs at the lowest height", TwoRuns, std::nullopt, {{6, 0, 1, 2}, {2, 3, 4, 5}}},
        {"three collinear vertices", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 4, 2}, {0, 4, 2}, {0, 0, 0}}, std::nullopt,
         {{4, 0, 2, 3}}},
        {"a single lowest vertex", {{0, 0, 0}, {10, 2, 1}, {0, 4, 1}, {0, 0, 0}}, std::nullopt, {}},
        {"lowest run within a millimetre", {{0, 0, 3.0}, {10, 0, 3.0009}, {10, 4, 5}, {0, 4, 5}, {0, 0, 3.0}},
         std::nullopt, {{3, 0, 1, 2}}},
        {"clicked eave", Shed, ZR_Coord(5, 0), {{3, 0, 1, 2}}},
        {"clicked horizontal side at the top", Shed, ZR_Coord(5, 4), {{1, 2, 3, 4}}},
        {"clicked sloped side", Shed, ZR_Coord(0, 2), {}},
        {"clicked point off every side", Shed, ZR_Coord(5, 0.00002), {}},
        {"only the clicked one of two runs", TwoRuns, ZR_Coord(8, 0), {{2, 3, 4, 5}}},
        {"a roof plane of no area", {{0, 0, 0}, {0, 0, 0}}, std::nullopt, {}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZR_RoofGutter plane = PlaneOf(c);
        GS::Array<ZR_3DPoint> eaves;
        // The search reports true exactly when it found at least one eave.
        EXPECT_EQ(plane.SearchEaves(eaves), !c.groups.empty());
        // Four points are appended for each eave. For the three collinear vertices, indices 0 to 2
        // form one run, and the before vertex is 4, because 5 is the closing copy of 0.
        ASSERT_EQ(eaves.GetSize(), 4 * c.groups.size());
        for (size_t g = 0; g < c.groups.size(); ++g)
            for (size_t i = 0; i < 4; ++i)
                EXPECT_EQ(eaves[4 * g + i], c.outline[static_cast<size_t>(c.groups[g][i])]) << "group " << g << " vertex " << i;
    }
}

// After the search the plane keeps the lowest height and the four indices of the eave it found. On
// the closing side these are before 2, begin 3, end 0 and after 1.
TEST(EaveSearch, KeepsTheLowestHeightAndTheLastEavesIndices)
{
    SearchCase c{"closing side", ShedEaveClosing, std::nullopt, {}};
    ZR_RoofGutter plane = PlaneOf(c);
    GS::Array<ZR_3DPoint> eaves;
    ASSERT_TRUE(plane.SearchEaves(eaves));
    EXPECT_EQ(plane.lowestZ, 3.0);
    EXPECT_EQ(plane.previousVertex, 2);
    EXPECT_EQ(plane.runBegin, 3);
    EXPECT_EQ(plane.runEnd, 0);
    EXPECT_EQ(plane.nextVertex, 1);
}

}  // namespace
