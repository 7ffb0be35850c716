// The vertices read from a polygon input.
#include <gtest/gtest.h>

#include "GSRoot/Memory.hpp"
#include "TrussPolygon.hpp"

namespace {

// A polygon input whose coordinate handle holds these entries (entry 0 first) and claims `count`
// vertices.
struct PolyInput {
    // The record handed to the code under test. Its coords and nCoords are set separately so that
    // a test can claim more vertices than the handle holds.
    HostGetPolyType record{};
    PolyInput(const std::vector<HostCoord>& entries, Int32 count)
    {
        // Allocates exactly entries.size() coordinates, so the handle's byte size is the only
        // bound on reading.
        record.coords = reinterpret_cast<HostCoord**>(BMhAll(static_cast<GSSize>(entries.size() * sizeof(HostCoord))));
        for (size_t i = 0; i < entries.size(); ++i)
            (*record.coords)[i] = entries[i];
        // The claimed count is independent of the handle's size.
        record.nCoords = count;
    }
    // Frees the coordinate handle made in the constructor.
    ~PolyInput()
    {
        GSHandle handle = reinterpret_cast<GSHandle>(record.coords);
        BMhKill(&handle);
    }
};

TEST(TrussPolygon, ReadsTheVerticesAfterEntryZero)
{
    // Entry 0 ({9, 9}) is skipped, and a count of 3 reads entries 1 to 3.
    PolyInput input({{9, 9}, {0, 0}, {4, 0}, {4, 3}}, 3);
    EXPECT_EQ(ZR_ClickedVertices(input.record), (std::vector<ZR_Coord>{{0, 0}, {4, 0}, {4, 3}}));
}

TEST(TrussPolygon, NeverReadsPastTheHandle)
{
    // The handle holds 3 entries but claims 10, so only entries 1 and 2 come back.
    PolyInput input({{9, 9}, {0, 0}, {4, 0}}, 10);
    EXPECT_EQ(ZR_ClickedVertices(input.record), (std::vector<ZR_Coord>{{0, 0}, {4, 0}}));
    // A record with no coordinate handle but a count of 3 yields no vertices.
    HostGetPolyType empty{};
    empty.nCoords = 3;
    EXPECT_TRUE(ZR_ClickedVertices(empty).empty());
}

TEST(TrussPolygon, MergesPointsCloserThanTheToleranceToTheLastKept)
{
    struct Case {
        std::vector<ZR_Coord> points;
        std::vector<ZR_Coord> merged;
    };
    // The tolerance is 0.001. 0.0009 merges into {0, 0}, but 0.001 apart is kept, so only a
    // smaller distance merges. In the creeping run 0.0006 merges, and 0.0012 is measured against
    // the kept {0, 0} rather than the dropped point, so it stays.
    const Case cases[] = {
        {{{0, 0}, {0.0009, 0}, {4, 0}}, {{0, 0}, {4, 0}}},
        {{{0, 0}, {0.001, 0}}, {{0, 0}, {0.001, 0}}},                       // exactly the tolerance apart
        {{{0, 0}, {0.0006, 0}, {0.0012, 0}}, {{0, 0}, {0.0012, 0}}},        // a creeping run
        {{{0, 0}, {4, 0}, {0, 0}}, {{0, 0}, {4, 0}, {0, 0}}},               // only neighbours merge
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZR_MergeClosePoints(c.points, ZR_ClickTolerance), c.merged);
}

}  // namespace
