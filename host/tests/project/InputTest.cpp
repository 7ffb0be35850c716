// Point and polygon input from the scripted user, neig filters and the neig conversions.
#include <cstring>
#include <stdexcept>

#include "ProjectFixture.hpp"
#include "GSRoot/MemoryLedger.hpp"

namespace projecttest {
namespace {

// Fixed GUIDs, so the cases can name elements and compare the neig each click returns.
constexpr const char* RoofGuid = "00000000-0000-0000-0000-0000000000A1";
constexpr const char* WallGuid = "00000000-0000-0000-0000-0000000000B1";
constexpr const char* WindowGuid = "00000000-0000-0000-0000-0000000000B2";
constexpr const char* ObjectGuid = "00000000-0000-0000-0000-0000000000C1";
// A polyline whose second side is a half circle around (44, 0), radius 2, through (44, 2).
constexpr const char* ArcLineGuid = "00000000-0000-0000-0000-0000000000D1";

// Each test loads a 10 × 6 roof outline, a wall from (20,0) to (30,0), a 1.2-wide window 4 along
// that wall, an object at (50,50) and a polyline with a half-circle arc.
class Input : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        LoadProject(std::string(R"({"elements": [
            {"guid": ")") + RoofGuid + R"(", "type": "roof",
             "memo": {"coords": [[0, 0], [10, 0], [10, 6], [0, 6], [0, 0]]}},
            {"guid": ")" + WallGuid + R"(", "type": "wall",
             "fields": {"begC": [20, 0], "endC": [30, 0], "thickness": 0.3, "offset": 0.15}},
            {"guid": ")" + WindowGuid + R"(", "type": "window",
             "fields": {"owner": ")" + WallGuid + R"(", "objLoc": 4.0, "width": 1.2}},
            {"guid": ")" + ObjectGuid + R"(", "type": "object", "fields": {"pos": [50, 50]}},
            {"guid": ")" + ArcLineGuid + R"(", "type": "polyline",
             "memo": {"coords": [[40, 0], [42, 0], [46, 0]],
                      "arcs": [{"from": 2, "to": 3, "angle": -3.141592653589793}]}}]})");
    }

    // The prompt is copied into the point's fixed buffer before the request, so it must fit that
    // buffer.
    GSErrCode Click(HostGetPointType* point, const char* prompt = "Click!")
    {
        std::strcpy(point->prompt, prompt);
        return HostGetPoint(point);
    }
};

// A click within the hit tolerance of an edge or vertex lands on it.
TEST_F(Input, ClicksNameWhatTheyHitAndLandOnIt)
{
    struct Case {
        const char* name;
        nlohmann::json action;
        Int32 neigID;
        const char* guid;  // null: nothing
        Int32 index;
        HostCoord3D pos;
    };
    // Roof edges are numbered from 1: edge 1 is (0,0)–(10,0) and edge 3 is the top side at y = 6.
    // A named element clicked away from its edges gives index 0. The window spans x 23.4 to 24.6
    // on the wall, so 24.2 hits the window, not the wall. Snapping: 1 mm and 9 mm offsets land on
    // the side, a point about 5 mm from the corner lands on the vertex (10,6), 20 mm gets no hit,
    // and the wall side at y 0.155 lands on 0.15.
    const std::vector<Case> cases = {
        {"roof edge found under the point", {{"point", {5.0, 0.0}}}, HostNeig_RoofEdge, RoofGuid, 1, {5, 0, 0}},
        {"the third side", {{"point", {5.0, 6.0}}}, HostNeig_RoofEdge, RoofGuid, 3, {5, 6, 0}},
        {"named element and point", {{"point", {10.0, 3.0}}, {"element", RoofGuid}}, HostNeig_RoofEdge, RoofGuid, 2, {10, 3, 0}},
        {"named element off its edges", {{"point", {5.0, 3.0}}, {"element", RoofGuid}}, HostNeig_RoofEdge, RoofGuid, 0, {5, 3, 0}},
        {"neig and index given", {{"point", {1.0, 1.0}}, {"element", RoofGuid}, {"neig", "roof"}, {"index", 4}},
         HostNeig_Roof, RoofGuid, 4, {1, 1, 0}},
        {"empty space", {{"point", {100.0, 100.0, 2.5}}}, HostNeig_None, nullptr, 0, {100, 100, 2.5}},
        {"window before its wall", {{"point", {24.2, 0.0}}}, HostNeig_Window, WindowGuid, 0, {24.2, 0, 0}},
        {"wall body", {{"point", {21.0, 0.1}}}, HostNeig_Wall, WallGuid, 0, {21, 0.1, 0}},
        {"element without a point", {{"element", ObjectGuid}}, HostNeig_Object, ObjectGuid, 0, {50, 50, 0}},
        {"1 mm beside the eave", {{"point", {5.0, -0.001, 1.0}}}, HostNeig_RoofEdge, RoofGuid, 1, {5, 0, 1}},
        {"inside, 9 mm off a side", {{"point", {9.991, 3.0}}}, HostNeig_RoofEdge, RoofGuid, 2, {10, 3, 0}},
        {"near a corner: the vertex", {{"point", {10.004, 5.997}}}, HostNeig_RoofEdge, RoofGuid, 2, {10, 6, 0}},
        {"named element, beside its edge", {{"point", {3.0, 6.005}}, {"element", RoofGuid}}, HostNeig_RoofEdge,
         RoofGuid, 3, {3, 6, 0}},
        {"beyond the tolerance: no hit", {{"point", {5.0, -0.02}}}, HostNeig_None, nullptr, 0, {5, -0.02, 0}},
        {"beside the opening's line", {{"point", {24.0, 0.004}}}, HostNeig_Window, WindowGuid, 0, {24, 0, 0}},
        {"wall side", {{"point", {27.0, 0.155}}}, HostNeig_Wall, WallGuid, 0, {27, 0.15, 0}},
        {"beside the object's hotspot", {{"point", {50.006, 49.995}}}, HostNeig_Object, ObjectGuid, 0, {50, 50, 0}},
        {"beside the arc", {{"point", {44.0, 2.008}}}, HostNeig_PolyLine, ArcLineGuid, 2, {44, 2, 0}},
    };
    for (const Case& c : cases) {
        nlohmann::json action = c.action;
        action["do"] = "click";
        // The scripted action is queued before the request, and the request takes it.
        host->User().Push(action);
        HostGetPointType point{};
        ASSERT_EQ(Click(&point), NoError) << c.name;
        EXPECT_EQ(point.neig.neigID, c.neigID) << c.name;
        EXPECT_EQ(point.neig.guid, c.guid == nullptr ? GS::Guid() : GS::Guid(c.guid)) << c.name;
        EXPECT_EQ(point.neig.inIndex, c.index) << c.name;
        EXPECT_NEAR(point.pos.x, c.pos.x, 1e-12) << c.name;
        EXPECT_NEAR(point.pos.y, c.pos.y, 1e-12) << c.name;
        // z is compared exactly: each expected z is the clicked one, or 0 when none is given.
        EXPECT_EQ(point.pos.z, c.pos.z) << c.name;
        // Each click adds an input record, and it must hold the same landed point and index that
        // the caller got.
        const sim::project::InputRecord& record = sim::project::Project(*host).Inputs().back();
        EXPECT_EQ(record.point.x, point.pos.x) << c.name;
        EXPECT_EQ(record.point.y, point.pos.y) << c.name;
        EXPECT_EQ(record.neig.inIndex, point.neig.inIndex) << c.name;
    }
    EXPECT_TRUE(host->User().Faults().empty());
    // One record per case, with the prompt that Click passed.
    ASSERT_EQ(sim::project::Project(*host).Inputs().size(), cases.size());
    EXPECT_EQ(sim::project::Project(*host).Inputs()[0].prompt, "Click!");
}

TEST_F(Input, EscapeMissingAnswerAndFaults)
{
    HostGetPointType point{};
    // An empty script answers cancel.
    EXPECT_EQ(Click(&point), APIERR_CANCEL);  // nothing scripted
    host->User().Push({{"do", "click"}, {"escape", true}});
    EXPECT_EQ(Click(&point), APIERR_CANCEL);
    host->User().Push({{"do", "menu"}});  // the user went on to a command: cancelled, no fault
    EXPECT_EQ(Click(&point), APIERR_CANCEL);
    EXPECT_TRUE(host->User().Faults().empty());
    host->User().Clear();
    // A click whose point is no point is refused when it is queued.
    EXPECT_THROW(host->User().Push({{"do", "click"}, {"point", "here"}}), std::invalid_argument);
    // The refused click was never queued, so this request finds nothing and cancels.
    EXPECT_EQ(Click(&point), APIERR_CANCEL);
    // A click naming an element that does not exist cancels and is recorded as the one fault.
    host->User().Push({{"do", "click"}, {"element", GS::Guid::Generate().ToString()}});
    EXPECT_EQ(Click(&point), APIERR_CANCEL);
    EXPECT_EQ(host->User().Faults().size(), 1u);
}

TEST_F(Input, NeigFilterLetsOnlyItsNeigsBeHit)
{
    HostGetPointType point{};
    // The filter starts empty and then takes only roof edges; neig 500 is refused. changeFilter
    // makes the request use this filter.
    ASSERT_EQ(HostInitNeigFilter(&point.filter, HostNeigFilter_None), NoError);
    ASSERT_EQ(HostSetNeigFilter(&point.filter, HostNeig_RoofEdge), NoError);
    EXPECT_EQ(HostSetNeigFilter(&point.filter, 500), APIERR_BADPARS);
    point.changeFilter = true;
    host->User().Push({{"do", "click"}, {"point", {5.0, 0.0}}});
    host->User().Push({{"do", "click"}, {"point", {21.0, 0.0}}});
    host->User().Push({{"do", "click"}, {"element", ObjectGuid}});
    ASSERT_EQ(Click(&point), NoError);
    EXPECT_EQ(point.neig.neigID, HostNeig_RoofEdge);
    ASSERT_EQ(Click(&point), NoError);
    // (21,0) lies in the wall body, which a roof-edge filter does not let through.
    EXPECT_EQ(point.neig.neigID, HostNeig_None);  // the wall is filtered out
    ASSERT_EQ(Click(&point), NoError);
    EXPECT_EQ(point.neig.neigID, HostNeig_None);
    EXPECT_EQ(point.pos.x, 50.0);  // the point stays
}

TEST_F(Input, PolygonsOpenClosedAndWithArcs)
{
    struct Case {
        const char* name;
        nlohmann::json action;
        std::vector<HostCoord> vertices;
        Int32 arcs;
        bool open;
    };
    // Vertices begin with the start coordinate (1,1) and then the clicked points; a closed polygon
    // repeats the first vertex at the end. An arc is given by the vertices it joins and its angle.
    const std::vector<Case> cases = {
        {"open line", {{"points", {{4.0, 0.0}, {4.0, 3.0}}}}, {{1, 1}, {4, 0}, {4, 3}}, 0, true},
        {"closed triangle", {{"points", {{4.0, 0.0}, {4.0, 3.0}}}, {"closed", true}}, {{1, 1}, {4, 0}, {4, 3}, {1, 1}}, 0, false},
        {"with an arc", {{"points", {{4.0, 0.0}}}, {"arcs", {{{"from", 1}, {"to", 2}, {"angle", 0.5}}}}}, {{1, 1}, {4, 0}}, 1, true},
    };
    for (const Case& c : cases) {
        nlohmann::json action = c.action;
        action["do"] = "polygon";
        host->User().Push(action);
        HostGetPolyType poly{};
        std::strcpy(poly.prompt, "Next points");
        poly.startCoord = {1, 1, 2.0};
        poly.method = 3;
        ASSERT_EQ(HostGetPolygonInput(&poly), NoError) << c.name;
        ASSERT_EQ(poly.nCoords, static_cast<Int32>(c.vertices.size())) << c.name;
        // The coordinate handle is 1-based: n + 1 entries of 16 bytes, with entry 0 left unused,
        // so the vertices are read from i + 1.
        ASSERT_EQ(BMhGetSize(reinterpret_cast<GSConstHandle>(poly.coords)), (poly.nCoords + 1) * 16);
        for (size_t i = 0; i < c.vertices.size(); ++i) {
            EXPECT_EQ((*poly.coords)[i + 1].x, c.vertices[i].x) << c.name;
            EXPECT_EQ((*poly.coords)[i + 1].y, c.vertices[i].y) << c.name;
            // Each vertex takes the start coordinate's z of 2.0.
            EXPECT_EQ((*poly.zCoords)[i + 1], 2.0) << c.name;
        }
        EXPECT_EQ(poly.nArcs, c.arcs) << c.name;
        EXPECT_EQ(poly.parcs != nullptr, c.arcs > 0) << c.name;
        EXPECT_EQ(poly.polylineWas, c.open) << c.name;
        // The returned handles belong to the caller and are released for every case.
        BMhKill(reinterpret_cast<GSHandle*>(&poly.coords));
        BMhKill(reinterpret_cast<GSHandle*>(&poly.parcs));
        BMhKill(reinterpret_cast<GSHandle*>(&poly.zCoords));
    }
    HostGetPolyType poly{};
    EXPECT_EQ(HostGetPolygonInput(&poly), APIERR_CANCEL);
    // An arc to vertex 5 when there are only two vertices cancels the request and adds a fault.
    host->User().Push({{"do", "polygon"}, {"points", {{1.0, 1.0}}}, {"arcs", {{{"from", 1}, {"to", 5}, {"angle", 1.0}}}}});
    EXPECT_EQ(HostGetPolygonInput(&poly), APIERR_CANCEL);
    EXPECT_EQ(host->User().Faults().size(), 1u);
    host->User().Push({{"do", "polygon"}, {"points", {{1.0, 1.0}}}});
    // With the first allocation failing, the request answers MEMFULL and returns no coordinate
    // handle.
    GS::MemoryLedger::FailNextAllocations(1);
    EXPECT_EQ(HostGetPolygonInput(&poly), APIERR_MEMFULL);
    EXPECT_EQ(poly.coords, nullptr);
}

TEST_F(Input, NeigsToElementTypesAndPoints)
{
    struct TypeCase {
        Int32 neig;
        GSErrCode err;
        Int32 type;
    };
    // Each neig maps to its element type; neig 999 is refused and the output stays at -1.
    const std::vector<TypeCase> types = {
        {HostNeig_None, NoError, 0},          {HostNeig_RoofEdge, NoError, HostRoofID},
        {HostNeig_Window, NoError, HostWindowID}, {HostNeig_Door, NoError, HostDoorID},
        {HostNeig_PolyLine, NoError, HostPolyLineID}, {HostNeig_Object, NoError, HostObjectID},
        {999, APIERR_BADPARS, -1},
    };
    for (const TypeCase& c : types) {
        Int32 type = -1;
        EXPECT_EQ(HostNeigToElemType(&c.neig, &type), c.err) << c.neig;
        EXPECT_EQ(type, c.type) << c.neig;
    }
    HostNeig neig{};
    neig.neigID = HostNeig_Window;
    neig.guid = GS::Guid(WindowGuid);
    HostCoord3D end{};
    // Index 0 of a window neig is its start on the wall, 20 + 4 - 0.6 = 23.4, and index 1 is its
    // end at 24.6; index 2 is refused.
    ASSERT_EQ(HostNeigToCoord(&neig, &end), NoError);
    EXPECT_NEAR(end.x, 23.4, 1e-9);
    neig.inIndex = 1;
    ASSERT_EQ(HostNeigToCoord(&neig, &end), NoError);
    EXPECT_NEAR(end.x, 24.6, 1e-9);
    neig.inIndex = 2;
    EXPECT_EQ(HostNeigToCoord(&neig, &end), APIERR_BADPARS);
    neig.neigID = HostNeig_Door;  // not what the element is
    neig.inIndex = 0;
    EXPECT_EQ(HostNeigToCoord(&neig, &end), APIERR_BADPARS);
    neig.neigID = HostNeig_Roof;
    neig.guid = GS::Guid(RoofGuid);
    // A roof neig with index 3 gives the third outline vertex, (10,6).
    neig.inIndex = 3;
    ASSERT_EQ(HostNeigToCoord(&neig, &end), NoError);
    EXPECT_EQ(end.x, 10.0);
    EXPECT_EQ(end.y, 6.0);
}

}  // namespace
}  // namespace projecttest
