// The selection and what the host tells the add-ons: project events, selection changes, new
// elements and observed elements, only for what the user does.
#include "ProjectFixture.hpp"

namespace projecttest {
namespace {

// Every handler appends one line here. The handlers are plain functions, so they all share this
// vector, and SetUp empties it before each test.
std::vector<std::string> heard;

GSErrCode SideViewHandler(UInt32 event, Int32 param)
{
    // The event and its parameter go in as numbers. The script's sideviewRebuilt action with param
    // 3 is expected below as "event 33554432 3".
    heard.push_back("event " + std::to_string(event) + " " + std::to_string(param));
    return NoError;
}

GSErrCode OtherHandler(UInt32 event, Int32)
{
    heard.push_back("other " + std::to_string(event));
    return NoError;
}

GSErrCode SelectionHandler(const HostNeig* neig)
{
    // An emptied selection arrives with a null guid, so the guid is appended only when present;
    // that case is expected as "selection 0".
    heard.push_back("selection " + std::to_string(neig->neigID) + (neig->guid.IsNull() ? "" : " " + neig->guid.ToString()));
    return NoError;
}

GSErrCode ElementHandler(const HostNotifyElement* notification)
{
    // The notification kind and the element type are recorded as numbers, and the expected lists
    // compare them as text.
    heard.push_back("element " + std::to_string(notification->notifID) + " type " +
                    std::to_string(notification->elemHead.typeID));
    return NoError;
}

class Notifications : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        // Cleared after the base SetUp, so entries from an earlier test never count here.
        heard.clear();
    }
};

TEST_F(Notifications, SelectionReadAsNeigsAndDeselected)
{
    HostSelectionInfo info{};
    GSHandle neigs = nullptr;
    // With nothing selected the call fails with APIERR_NOSEL, reports HostSelEmpty and leaves the
    // neig handle null, so there is nothing to free.
    EXPECT_EQ(HostGetSelection(&info, &neigs, true, true, 0), APIERR_NOSEL);
    EXPECT_EQ(info.typeID, HostSelEmpty);
    EXPECT_EQ(neigs, nullptr);

    GS::Guid a = MakePolyline({{0, 0}, {1, 0}});
    GS::Guid b = MakePolyline({{0, 1}, {1, 1}});
    HostNeig pick[2] = {};
    pick[0].guid = b;
    pick[1].guid = a;
    ASSERT_EQ(HostSelectElements(pick, 2, true), NoError);
    ASSERT_EQ(HostGetSelection(&info, &neigs, true, true, 0), NoError);
    EXPECT_EQ(info.typeID, HostSelElems);
    EXPECT_EQ(info.sel_nElem, 2);
    // Two neigs fill 80 bytes, 40 per record. The first entry is b because b was picked first.
    ASSERT_EQ(BMhGetSize(neigs), 80);
    auto* list = reinterpret_cast<HostNeig*>(*neigs);
    EXPECT_EQ(list[0].guid, b);
    EXPECT_EQ(list[0].neigID, HostNeig_PolyLine);
    // The marquee handle is filled even for an element selection and belongs to the caller. Both
    // kills below are needed, or the ledger check in TearDown reports leaked handles.
    EXPECT_NE(info.marquee, nullptr);
    BMhKill(reinterpret_cast<GSHandle*>(&info.marquee));
    BMhKill(&neigs);

    ASSERT_EQ(HostSelectElements(&pick[0], 1, false), NoError);  // takes one off
    // With false the listed guids are removed: dropping b leaves only a.
    EXPECT_EQ(State().selection, (std::vector<GS::Guid>{a}));
    ASSERT_EQ(HostSelectElements(nullptr, 0, false), NoError);  // deselects everything
    EXPECT_TRUE(State().selection.empty());
    // A null list with a nonzero count is refused with APIERR_BADPARS.
    EXPECT_EQ(HostSelectElements(nullptr, 1, true), APIERR_BADPARS);
}

TEST_F(Notifications, OnlyEditableLeavesLockedLayersOut)
{
    // The only element sits on layer 2, the locked one, and is already selected when the project
    // loads.
    LoadProject(R"({"layers": [{"name": "ArchiCAD Layer"}, {"name": "Locked", "locked": true}],
        "elements": [{"guid": "00000000-0000-0000-0000-000000000001", "type": "object", "layer": 2}],
        "selection": ["00000000-0000-0000-0000-000000000001"]})");
    HostSelectionInfo info{};
    GSHandle neigs = nullptr;
    // With the third argument true only editable elements count, so the locked element leaves the
    // selection empty. With false it is reported, but sel_nElemEdit stays 0.
    EXPECT_EQ(HostGetSelection(&info, &neigs, true, true, 0), APIERR_NOSEL);
    ASSERT_EQ(HostGetSelection(&info, &neigs, false, true, 0), NoError);
    EXPECT_EQ(info.sel_nElemEdit, 0);
    BMhKill(reinterpret_cast<GSHandle*>(&info.marquee));
    BMhKill(&neigs);
}

TEST_F(Notifications, ProjectEventsReachTheHandlersWhoseMaskHasThem)
{
    // The probe takes both sideview events. Become then switches the kit to the other add-on, so
    // that handler is installed under its own name, and switches back to the probe before the
    // script runs.
    ASSERT_EQ(HostCatchProjectEvent(HostNotify_SideviewCreated | HostNotify_SideviewRebuilt, SideViewHandler), NoError);
    sim::AddOn& other = AttachProbe("other");
    Become(other);
    ASSERT_EQ(HostCatchProjectEvent(HostNotify_Open, OtherHandler), NoError);
    Become(*probe);
    // A raw number is accepted in place of an event name: 0x01000000 reaches SideViewHandler with
    // parameter 0, so it lies within that handler's mask. "open" reaches only the other add-on.
    Run({{{"do", "projectEvent"}, {"event", "sideviewRebuilt"}, {"param", 3}},
         {{"do", "projectEvent"}, {"event", "open"}},
         {{"do", "projectEvent"}, {"event", 0x01000000}}});
    EXPECT_EQ(heard, (std::vector<std::string>{"event 33554432 3", "other 4", "event 16777216 0"}));

    heard.clear();
    // Mask 0 with a null handler removes the probe's handler. The other add-on listens only for
    // open, so the created-sideview event reaches no one, and an event nobody hears is not a user
    // fault.
    ASSERT_EQ(HostCatchProjectEvent(0, nullptr), NoError);  // uninstalled
    Run({{{"do", "projectEvent"}, {"event", "sideviewCreated"}}});
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(host->User().Faults().empty());
}

TEST_F(Notifications, SelectionChangesOfTheUserOnly)
{
    GS::Guid a = MakePolyline({{0, 0}, {1, 0}});
    ASSERT_EQ(HostCatchSelectionChange(SelectionHandler), NoError);
    HostNeig pick{};
    pick.guid = a;
    // A selection the add-on makes itself is not reported back to it. Only the two script
    // selections below reach the handler, and the second one empties the selection.
    ASSERT_EQ(HostSelectElements(&pick, 1, true), NoError);  // the add-on's own: not told
    EXPECT_TRUE(heard.empty());
    Run({{{"do", "select"}, {"elements", {a.ToString()}}}, {{"do", "select"}, {"elements", nlohmann::json::array()}}});
    EXPECT_EQ(heard, (std::vector<std::string>{"selection 23 " + a.ToString(), "selection 0"}));
}

TEST_F(Notifications, NewElementsAndObservedEditsOfTheUser)
{
    // New elements are caught for the window type only, so the door the script places leaves no
    // entry.
    HostToolBoxItem windows{HostWindowID, 0, {}};
    ASSERT_EQ(HostCatchNewElement(&windows, ElementHandler), NoError);
    ASSERT_EQ(HostInstallElementObserver(ElementHandler), NoError);
    GS::Guid route = MakePolyline({{0, 0}, {4, 0}});  // the add-on's own creation: not told
    GS::Guid plain = MakePolyline({{0, 2}, {4, 2}});
    HostElementHeader head{};
    head.guid = route;
    // Only route is observed, so the user's edit of plain changes it without telling anyone.
    ASSERT_EQ(HostAttachElementObserver(&head, 0), NoError);

    // The add-on's own change of an observed element: not told.
    HostElementRecord element;
    element.header.guid = route;
    ACAPI_Element_Get(&element, 0);
    HostElementRecord mask;
    // Marks the pen field in the mask record, so the change call copies only that field from
    // element.
    mask.raw[offsetof(HostPolyLineRecord, pen)] = 1;
    element.polyLine.pen = 4;
    ASSERT_EQ(ACAPI_Element_Change(&element, &mask, nullptr, 0, true), NoError);
    EXPECT_TRUE(heard.empty());

    Run({{{"do", "placeElement"}, {"type", "door"}},
         {{"do", "placeElement"}, {"type", "window"}, {"fields", {{"width", 1.2}}}},
         {{"do", "editElement"}, {"element", route.ToString()}, {"fields", {{"pen", 2}}}},
         {{"do", "editElement"}, {"element", plain.ToString()}, {"fields", {{"pen", 2}}}},
         {{"do", "moveElement"}, {"element", route.ToString()}, {"by", {1.0, 0.5}}},
         {{"do", "deleteElement"}, {"element", route.ToString()}}});
    // The four entries come from the window placement, then from the edit, the move and the
    // deletion of route. The door and the edit of plain add nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"element 1 type 4", "element 4 type 20", "element 4 type 20",
                                               "element 3 type 20"}));
    EXPECT_TRUE(host->User().Faults().empty());
    EXPECT_EQ(State().Find(route), nullptr);
    // The edit of plain still took effect; it was only not reported.
    EXPECT_EQ(State().Find(plain)->record.polyLine.pen, 2);
}

TEST_F(Notifications, MovingShiftsEveryPlanPoint)
{
    GS::Guid route = MakePolyline({{0, 0}, {4, 0}});
    Run({{{"do", "moveElement"}, {"element", route.ToString()}, {"by", {1.0, 2.0}}}});
    // Entry 0 of coords is PolygonMemo's placeholder, so coords[1] is the first point. (0, 0)
    // moved by (1, 2) gives x 1, and coords[2], which was (4, 0), gets y 2.
    const auto& coords = State().Find(route)->memo.coords;
    EXPECT_EQ(coords[1].x, 1.0);
    EXPECT_EQ(coords[2].y, 2.0);
}

TEST_F(Notifications, EditedPolygonsKeepTheIdsOfVerticesThatStay)
{
    GS::Guid route = MakePolyline({{0, 0}, {4, 0}, {4, 4}});  // ids 1, 2, 3
    struct Case {
        nlohmann::json memo;
        std::vector<UInt32> ids;  // entry 0 first
    };
    // The cases run in order on the same polyline, each starting from the ids the previous one
    // left. A vertex keeps its id where the earlier polygon had one at the same coordinates, a new
    // vertex takes the next unused id, and entry 0 holds the highest id so far. The inserted (2,
    // 0) gets 4, giving 4, 1, 4, 2, 3. The removal then keeps 1 and 3, with entry 0 still 4.
    const std::vector<Case> cases = {
        {{{"coords", {{0, 0}, {2, 0}, {4, 0}, {4, 4}}}}, {4, 1, 4, 2, 3}},   // a vertex inserted
        {{{"coords", {{0, 0}, {4, 4}}}}, {4, 1, 3}},                         // one removed
        {{{"coords", {{0, 0}, {5, 5}}}}, {5, 1, 5}},                         // one moved
        {{{"coords", {{0, 0}, {1, 1}}}, {"vertexIds", {7, 9}}}, {9, 7, 9}}, // ids given
    };
    for (const Case& c : cases) {
        Run({{{"do", "editElement"}, {"element", route.ToString()}, {"memo", c.memo}}});
        // The memo dump names the failing case.
        EXPECT_EQ(State().Find(route)->memo.vertexIds, c.ids) << c.memo.dump();
    }
    EXPECT_TRUE(host->User().Faults().empty());
}

TEST_F(Notifications, MalformedUserActionsAreFaultsAndChangeNothing)
{
    // Each bad action is recorded as a user fault rather than thrown, and the run goes on to the
    // next action.
    Run({{{"do", "editElement"}, {"element", GS::Guid::Generate().ToString()}},
         {{"do", "placeElement"}, {"type", "spaceship"}},
         {{"do", "placeElement"}, {"type", "polyline"}},  // a polyline needs its points
         {{"do", "projectEvent"}, {"event", "tea time"}},
         {{"do", "openWindow"}, {"window", GS::Guid::Generate().ToString()}}});
    // Five actions give five faults, and the empty element list shows neither bad placement
    // created anything.
    EXPECT_EQ(host->User().Faults().size(), 5u);
    EXPECT_TRUE(State().elements.empty());
}

TEST_F(Notifications, UnloadedAddOnsAreToldNothing)
{
    sim::AddOn& other = AttachProbe("other");
    Become(other);
    ASSERT_EQ(HostCatchProjectEvent(HostNotify_AllEvents, OtherHandler), NoError);
    Become(*probe);
    // After unloading, the other add-on's all-events handler no longer runs. The probe has none
    // installed, so the open event is heard by nobody.
    host->Unload(&other);
    Run({{{"do", "projectEvent"}, {"event", "open"}}});
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace projecttest
