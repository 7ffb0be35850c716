// The polyline memo built from the user's polyline input: its handles and counts, section lengths
// and the section under a point.
#include <cmath>
#include <numbers>

#include "CasePrinting.hpp"
#include "ToolkitFixture.hpp"
#include "GSRoot/MemoryLedger.hpp"
#include "ZR_ElementMemoPolyLineType.hpp"

namespace toolkittest {
namespace {

using qbtest::PrintTo;

// A polyline input result as the host hands it over: coordinate entry 0 unused, then the vertices.
class PolyInput {
public:
    // Each coordinate takes 16 bytes, two doubles, and entry 0 stays cleared. For 4 vertices the
    // handle takes 5 * 16 = 80 bytes. The arc handle is allocated only when arcs are given.
    PolyInput(std::initializer_list<HostCoord> vertices, std::initializer_list<HostPolyArc> arcs = {})
    {
        input.nCoords = static_cast<Int32>(vertices.size());
        input.coords = reinterpret_cast<HostCoord**>(BMhAllClear((input.nCoords + 1) * 16));
        Int32 k = 1;
        for (const HostCoord& c : vertices)
            (*input.coords)[k++] = c;
        input.nArcs = static_cast<Int32>(arcs.size());
        if (input.nArcs > 0) {
            input.parcs = reinterpret_cast<HostPolyArc**>(BMhAllClear(input.nArcs * 16));
            Int32 a = 0;
            for (const HostPolyArc& arc : arcs)
                (*input.parcs)[a++] = arc;
        }
    }
    // Frees both handles this input allocated.
    ~PolyInput()
    {
        GSHandle coords = reinterpret_cast<GSHandle>(input.coords);
        GSHandle parcs = reinterpret_cast<GSHandle>(input.parcs);
        BMhKill(&coords);
        BMhKill(&parcs);
    }
    const HostGetPolyType& operator*() const { return input; }

private:
    // Value-initialised, so counts start at 0 and the arc handle stays null when no arcs are
    // given.
    HostGetPolyType input{};
};

constexpr double Pi = std::numbers::pi;

// (0,0) -> (3,4) straight, (3,4) -> (3,8) a counter-clockwise half circle of radius 2 that
// bulges to +x, (3,8) -> (0,8) straight.
PolyInput RouteWithOneArc() { return PolyInput({{0, 0}, {3, 4}, {3, 8}, {0, 8}}, {{2, 3, Pi}}); }

using PolyLineMemo = ToolkitTest;

TEST_F(PolyLineMemo, PolyInputBecomesOnePartWithNumberedVertices)
{
    PolyInput input = RouteWithOneArc();
    ZR_ElementMemoPolyLineType memo;
    ASSERT_TRUE(memo.SetFromPolyInput(*input));
    EXPECT_EQ(memo.CoordCount(), 4);
    EXPECT_EQ(memo.PartCount(), 1);
    EXPECT_EQ(memo.ArcCount(), 1);
    EXPECT_TRUE(memo.IsValid());
    const HostElementMemo& m = memo.Memo();
    // 4 vertices plus the entry at index 0: 5 coordinates of 16 bytes and 5 vertex ids of 4 bytes.
    EXPECT_EQ(BMhGetSize(reinterpret_cast<GSConstHandle>(m.coords)), 5 * 16);
    EXPECT_EQ(BMhGetSize(reinterpret_cast<GSConstHandle>(m.vertexIDs)), 5 * 4);
    // Two Int32 part ends, 0 and 4, for the single part.
    EXPECT_EQ(BMhGetSize(reinterpret_cast<GSConstHandle>(m.pends)), 8);
    EXPECT_EQ(BMhGetSize(reinterpret_cast<GSConstHandle>(m.parcs)), 16);
    // The memo sets its own value at index 0 instead of the cleared one from the input.
    EXPECT_EQ((*m.coords)[0].x, -1.0);
    EXPECT_EQ((*m.coords)[0].y, 0.0);
    EXPECT_EQ((*m.pends)[0], 0);
    EXPECT_EQ((*m.pends)[1], 4);
    // Entry 0 holds the highest vertex id, 4; vertices 1 to 4 carry their own positions as ids.
    EXPECT_EQ((*m.vertexIDs)[0], 4u);
    for (UInt32 k = 1; k <= 4; ++k)
        EXPECT_EQ((*m.vertexIDs)[k], k);
    EXPECT_EQ((*m.coords)[3].x, 3.0);
    EXPECT_EQ((*m.coords)[3].y, 8.0);
    // The arc begins at vertex 2, so it is the section from (3,4) to (3,8).
    EXPECT_EQ((*m.parcs)[0].begIndex, 2);
    EXPECT_EQ((*m.parcs)[0].arcAngle, Pi);
}

TEST_F(PolyLineMemo, WithoutArcsHasNoArcHandle)
{
    PolyInput input({{0, 0}, {1, 0}});
    ZR_ElementMemoPolyLineType memo;
    ASSERT_TRUE(memo.SetFromPolyInput(*input));
    EXPECT_EQ(memo.ArcCount(), 0);
    // With no arcs, the arc handle stays null.
    EXPECT_EQ(memo.Memo().parcs, nullptr);
    EXPECT_TRUE(memo.IsValid());
}

TEST_F(PolyLineMemo, SectionLengthsAreStraightExceptTheArcsOwnSection)
{
    PolyInput input = RouteWithOneArc();
    ZR_ElementMemoPolyLineType memo;
    ASSERT_TRUE(memo.SetFromPolyInput(*input));
    struct Case {
        Int32 vertex;
        double length;
    };
    // Section k runs from vertex k to vertex k + 1: 5 for (0,0)-(3,4), half a circle of radius 2
    // is 2π, and 3 for (3,8)-(0,8). Vertex 4 has no next vertex, and 0 and -1 are out of range, so
    // all three give 0.
    for (const Case& c : {Case{1, 5.0}, Case{2, 2.0 * Pi}, Case{3, 3.0}, Case{4, 0.0}, Case{0, 0.0}, Case{-1, 0.0}})
        EXPECT_NEAR(memo.SegmentLength(c.vertex), c.length, 1e-9) << "section " << c.vertex;

    PolyInput straight({{0, 0}, {3, 4}, {3, 8}, {0, 8}});
    ZR_ElementMemoPolyLineType plain;
    ASSERT_TRUE(plain.SetFromPolyInput(*straight));
    // Without the arc, section 2 is the straight chord from (3,4) to (3,8), of length 4.
    EXPECT_NEAR(plain.SegmentLength(2), 4.0, 1e-12);
}

// A point, whether a section holds it and the vertex ids that bound that section.
struct SectionCase {
    const char* name;
    ZR_Coord point;
    bool found;
    UInt32 first;
    UInt32 second;
};

class SectionUnderPoint : public ToolkitTest, public testing::WithParamInterface<SectionCase> {};

TEST_P(SectionUnderPoint, IsTheFirstSectionThatHoldsIt)
{
    const SectionCase& c = GetParam();
    PolyInput input = RouteWithOneArc();
    ZR_ElementMemoPolyLineType memo;
    ASSERT_TRUE(memo.SetFromPolyInput(*input));
    // Start at 0, so a found section must write both ids.
    UInt32 first = 0;
    UInt32 second = 0;
    EXPECT_EQ(memo.FindSection(c.point, &first, &second), c.found);
    if (c.found) {
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

// The arc of section 2 has its centre at (3,6) and radius 2; it runs through (5,6).
INSTANTIATE_TEST_SUITE_P(
    Cases, SectionUnderPoint,
    testing::Values(SectionCase{"MiddleOfFirstStraight", {1.5, 2.0}, true, 1, 2},
                    SectionCase{"BeginOfTheLine", {0.0, 0.0}, true, 1, 2},
                    SectionCase{"SharedVertexGoesToTheEarlierSection", {3.0, 4.0}, true, 1, 2},
                    SectionCase{"WithinTheTolerance", {1.5, 2.000004}, true, 1, 2},
                    SectionCase{"OnTheArc", {5.0, 6.0}, true, 2, 3},
                    SectionCase{"OnTheArcNearItsEnd", {3.0 + 2.0 * std::sin(0.1), 6.0 + 2.0 * std::cos(0.1)}, true, 2, 3},
                    SectionCase{"InsideTheArcsAngleButOffItsCircle", {4.0, 6.0}, false, 0, 0},
                    SectionCase{"TheArcsCentre", {3.0, 6.0}, false, 0, 0},
                    SectionCase{"OnTheCircleOutsideTheArc", {1.0, 6.0}, false, 0, 0},
                    SectionCase{"LastStraight", {1.0, 8.0}, true, 3, 4},
                    SectionCase{"OffTheLine", {1.5, 2.5}, false, 0, 0},
                    SectionCase{"BeyondTheEnd", {-1.0, 8.0}, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PolyLineMemo, OnlyTheFirstPartIsSearched)
{
    PolyInput input({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    ZR_ElementMemoPolyLineType memo;
    ASSERT_TRUE(memo.SetFromPolyInput(*input));
    (*memo.Memo().pends)[1] = 2;  // first part: vertices 1 and 2 only
    // Null id pointers are accepted when only the answer is needed.
    EXPECT_TRUE(memo.FindSection({1.0, 0.0}, nullptr, nullptr));
    // (2,1) lies on section 2, which the shortened part no longer covers.
    EXPECT_FALSE(memo.FindSection({2.0, 1.0}, nullptr, nullptr));
}

TEST_F(PolyLineMemo, FailedAllocationAnswersFalseWithMemfullAndLeavesNothing)
{
    PolyInput input = RouteWithOneArc();
    ZR_ElementMemoPolyLineType memo;
    // Makes the next allocation fail, which is the memo's first handle.
    GS::MemoryLedger::FailNextAllocations(1);
    EXPECT_FALSE(memo.SetFromPolyInput(*input));
    EXPECT_EQ(memo.Error(), APIERR_MEMFULL);
    EXPECT_FALSE(memo.IsValid());
    EXPECT_EQ(Report(), (std::vector<std::string>{"ZR_ElementMemo::AllocateHandle : Not Enough Memory"}));
    EXPECT_FALSE(memo.SetFromPolyInput(*input));  // the first error sticks
    // The held error keeps the second call from reaching the allocation again, so no second line
    // is reported.
    EXPECT_EQ(Report().size(), 1u);
}

TEST_F(PolyLineMemo, IncompleteInputIsRefused)
{
    // No coordinates and null handles.
    HostGetPolyType empty{};
    ZR_ElementMemoPolyLineType memo;
    EXPECT_FALSE(memo.SetFromPolyInput(empty));
    EXPECT_EQ(memo.Error(), APIERR_BADPOLY);
    EXPECT_FALSE(memo.IsValid());
    // An invalid memo gives length 0 for any section.
    EXPECT_EQ(memo.SegmentLength(1), 0.0);
}

}  // namespace
}  // namespace toolkittest
