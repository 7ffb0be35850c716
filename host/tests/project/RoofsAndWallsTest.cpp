// Multi-plane roofs split into their planes, and the outline and connections of walls.
#include "ProjectFixture.hpp"
#include "GSRoot/MemoryLedger.hpp"

namespace projecttest {
namespace {

class RoofsAndWalls : public ProjectTest {};

// One decomposed part as the collector saw it: owner guid, part id, roof class, angle and vertex
// count.
struct Part {
    GS::Guid guid;
    HostElemPartId id;
    Int32 roofClass;
    double angle;
    Int32 vertices;
};

class Collector : public HostElementDecomposer {
public:
    std::vector<Part> parts;
    // Returned from every callback, so a test can make the decomposition stop after the first
    // part.
    GSErrCode answer = NoError;
    GSErrCode GeneratePartElement(const GS::Guid& guid, const HostElemPartId& partId, const HostElementRecord& partElem,
                                  const HostElementMemo& partMemo) override
    {
        // Vertices come from the coords handle size at 16 bytes per coordinate, less entry 0. Five
        // plane coordinates plus the placeholder make 96 bytes, giving 5.
        Int32 vertices = static_cast<Int32>(BMhGetSize(reinterpret_cast<GSConstHandle>(partMemo.coords)) / 16) - 1;
        parts.push_back({guid, partId, partElem.roof.roofClass, partElem.roof.angle, vertices});
        return answer;
    }
};

TEST_F(RoofsAndWalls, MultiPlaneRoofsAreHandedOutPlaneByPlane)
{
    // Roof 1 has two planes. Roof 2 has only a memo, so it is a single plane. Element 3 is an
    // object, which cannot be decomposed.
    LoadProject(R"({"elements": [
      {"guid": "00000000-0000-0000-0000-000000000001", "type": "roof", "fields": {"roofClass": 1},
       "planes": [{"fields": {"angle": 0.5, "pivotLine": [[0, 0], [10, 0]]},
                   "memo": {"coords": [[0, 0], [10, 0], [10, 3], [0, 3], [0, 0]]}},
                  {"fields": {"angle": 0.6, "pivotLine": [[10, 6], [0, 6]]},
                   "memo": {"coords": [[0, 3], [10, 3], [10, 6], [0, 6], [0, 3]]}}]},
      {"guid": "00000000-0000-0000-0000-000000000002", "type": "roof",
       "memo": {"coords": [[0, 0], [1, 0], [1, 1], [0, 0]]}},
      {"guid": "00000000-0000-0000-0000-000000000003", "type": "object"}]})");
    Collector collector;
    GS::Guid poly("00000000-0000-0000-0000-000000000001");
    ASSERT_EQ(HostDecomposeElement(poly, &collector), NoError);
    ASSERT_EQ(collector.parts.size(), 2u);
    // Each part carries the roof's own guid. Planes are numbered from 1 in main with sub 0, and
    // each part is reported as HostRoofClass_Plane with its own plane's angle.
    EXPECT_EQ(collector.parts[0].guid, poly);
    EXPECT_EQ(collector.parts[0].id.main, 1);
    EXPECT_EQ(collector.parts[1].id.main, 2);
    EXPECT_EQ(collector.parts[1].id.sub, 0);
    EXPECT_EQ(collector.parts[1].roofClass, HostRoofClass_Plane);
    EXPECT_EQ(collector.parts[1].angle, 0.6);
    EXPECT_EQ(collector.parts[1].vertices, 5);

    Collector single;
    ASSERT_EQ(HostDecomposeElement(GS::Guid("00000000-0000-0000-0000-000000000002"), &single), NoError);
    EXPECT_EQ(single.parts.size(), 1u);

    Collector stopping;
    stopping.answer = APIERR_GENERAL;
    // An error from the callback ends the decomposition at once and is returned, so only the first
    // plane was collected.
    EXPECT_EQ(HostDecomposeElement(poly, &stopping), APIERR_GENERAL);
    EXPECT_EQ(stopping.parts.size(), 1u);
    // An object is refused with APIERR_BADPARS, and an unknown guid with APIERR_BADID.
    EXPECT_EQ(HostDecomposeElement(GS::Guid("00000000-0000-0000-0000-000000000003"), &single), APIERR_BADPARS);
    EXPECT_EQ(HostDecomposeElement(GS::Guid::Generate(), &single), APIERR_BADID);
}

TEST_F(RoofsAndWalls, WallOutlinesAndConnections)
{
    // A wall along x from 0 to 10, a wall joined at its end (L corner), one meeting its side (T),
    // and one far away.
    LoadProject(R"({"elements": [
      {"guid": "00000000-0000-0000-0000-000000000001", "type": "wall",
       "fields": {"begC": [0, 0], "endC": [10, 0], "thickness": 0.3, "offset": 0.15}},
      {"guid": "00000000-0000-0000-0000-000000000002", "type": "wall",
       "fields": {"begC": [10, 0], "endC": [10, 5], "thickness": 0.3, "offset": 0.15}},
      {"guid": "00000000-0000-0000-0000-000000000003", "type": "wall",
       "fields": {"begC": [4, 0], "endC": [4, 5], "thickness": 0.2, "offset": 0.1}},
      {"guid": "00000000-0000-0000-0000-000000000004", "type": "wall",
       "fields": {"begC": [40, 0], "endC": [45, 0]}},
      {"guid": "00000000-0000-0000-0000-000000000005", "type": "wall",
       "fields": {"begC": [0, 20], "endC": [10, 20], "arcAngle": 1.0, "thickness": 0.4, "offset": 0.2}}]})");
    HostWallRelation relation{};
    // Wall 1 is 0.3 thick with offset 0.15, so its sides lie 0.15 either side of y 0. Wall 2
    // stands on x 10 with faces at 9.85 and 10.15, which is where sides A and B end.
    ASSERT_EQ(HostGetElementRelations(GS::Guid("00000000-0000-0000-0000-000000000001"), 0, &relation), NoError);
    EXPECT_EQ(relation.kind, HostWallRelation_Outline);
    EXPECT_EQ(relation.shape, HostWallSides_Straight);
    const HostCoord* c = *relation.coords;
    EXPECT_NEAR(c[1].y, 0.15, 1e-12);   // side A begins left of the reference line
    EXPECT_NEAR(c[2].x, 9.85, 1e-12);   // and ends on the inner face of the L corner
    EXPECT_NEAR(c[3].y, -0.15, 1e-12);  // side B right of it
    EXPECT_NEAR(c[4].x, 10.15, 1e-12);  // on the outer face
    // The L corner wall and the T wall are both listed, with kinds 2 and 3. Wall 4, thirty units
    // away, is not.
    ASSERT_EQ(relation.nConnBeg, 2);
    EXPECT_EQ((*relation.connBeg)[0].guid, GS::Guid("00000000-0000-0000-0000-000000000002"));
    EXPECT_EQ((*relation.connBeg)[0].kind, 2);
    EXPECT_EQ((*relation.connBeg)[1].guid, GS::Guid("00000000-0000-0000-0000-000000000003"));
    EXPECT_EQ((*relation.connBeg)[1].kind, 3);
    EXPECT_EQ(relation.nConnSide, 0);
    // Disposing frees the relation's handles and nulls them.
    HostDisposeWallRelation(&relation);
    EXPECT_EQ(relation.coords, nullptr);

    ASSERT_EQ(HostGetElementRelations(GS::Guid("00000000-0000-0000-0000-000000000005"), 0, &relation), NoError);
    EXPECT_EQ(relation.shape, HostWallSides_Arc);
    // The arc records cover both sides; the second starts at coordinate 3, the first point of side
    // B.
    ASSERT_EQ(BMhGetSize(reinterpret_cast<GSConstHandle>(relation.parcs)), 32);
    EXPECT_EQ((*relation.parcs)[1].begIndex, 3);
    EXPECT_EQ((*relation.parcs)[1].arcAngle, 1.0);
    // Both sides are concentric with the reference arc, 0.4 apart.
    Geometry::GenArc sideA = Geometry::SetGenArc((*relation.coords)[1], (*relation.coords)[2], 1.0);
    Geometry::GenArc sideB = Geometry::SetGenArc((*relation.coords)[3], (*relation.coords)[4], 1.0);
    EXPECT_NEAR(sideB.r - sideA.r, 0.4, 1e-9);
    EXPECT_NEAR(Geometry::Dist(sideA.origo, sideB.origo), 0.0, 1e-9);
    EXPECT_EQ(relation.nConnBeg + relation.nConnSide, 0);
    HostDisposeWallRelation(&relation);

    EXPECT_EQ(HostGetElementRelations(GS::Guid::Generate(), 0, &relation), APIERR_BADID);
    // Only the next allocation fails. The call answers APIERR_MEMFULL and leaves coords null, and
    // the ledger check in TearDown shows whether anything allocated before the failure was kept.
    GS::MemoryLedger::FailNextAllocations(1);
    EXPECT_EQ(HostGetElementRelations(GS::Guid("00000000-0000-0000-0000-000000000001"), 0, &relation), APIERR_MEMFULL);
    EXPECT_EQ(relation.coords, nullptr);
}

}  // namespace
}  // namespace projecttest
