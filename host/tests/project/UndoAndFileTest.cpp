// One undo step takes back everything a command did; the project file round trip and its faults.
#include <cstring>
#include <fstream>
#include <functional>
#include <utility>

#include "ProjectFile.hpp"
#include "ProjectFixture.hpp"

namespace projecttest {
namespace {

class UndoAndFile : public ProjectTest {};

TEST_F(UndoAndFile, OneUndoStepTakesBackTheWholeCommand)
{
    GS::Guid before = MakePolyline({{0, 0}, {1, 0}});
    // Everything inside the closure is one undo step: two polylines created and linked, user data
    // set on before, a material created, and before deleted.
    ASSERT_EQ(HostRunUndoable("Quillbrook: Egresspath", [&] {
                  GS::Guid route = MakePolyline({{0, 0}, {5, 0}});
                  GS::Guid text = MakePolyline({{5, 0}, {6, 0}});
                  HostLinkElements(route, text, 0x37545152);
                  HostElementHeader head{};
                  head.guid = before;
                  HostElementUserData data{};
                  data.dataHdl = BMhAllClear(4);
                  ACAPI_Element_SetUserData(&head, &data);
                  // The handle stays the caller's; without this kill the ledger in TearDown
                  // reports a leak.
                  BMhKill(&data.dataHdl);
                  HostAttribute material{};
                  material.header.typeID = HostMaterialID;
                  std::strcpy(material.header.name, "Glass");
                  HostCreateAttribute(&material, nullptr);
                  HostDeleteElements(&head, 1);
                  // The explicit type makes the closure return GSErrCode.
                  return GSErrCode(NoError);
              }),
              NoError);
    // The two new polylines remain and before is gone.
    EXPECT_EQ(State().elements.size(), 2u);
    EXPECT_EQ(State().AttributeCount(HostMaterialID), 1);
    // One undo brings back before without the user data set inside the step, and removes the new
    // polylines, their link and the material.
    ASSERT_TRUE(host->Undo());
    EXPECT_EQ(State().elements.size(), 1u);
    ASSERT_NE(State().Find(before), nullptr);
    EXPECT_TRUE(State().Find(before)->userData.empty());
    EXPECT_TRUE(State().links.empty());
    EXPECT_EQ(State().AttributeCount(HostMaterialID), 0);
}

// A project with a section for each area the loader reads, plus "notes", which no area reads. The
// text's "roomless" field is one a text does not have: the round trip removes it before loading,
// and the broken-file test expects it to be refused.
constexpr const char* Project = R"({
  "stories": [{"index": 0, "level": 0.0, "name": "Ground"}, {"index": 1, "level": 3.0, "name": "First"}],
  "currentStory": 1,
  "layers": [{"index": 1, "name": "ArchiCAD Layer"}, {"index": 3, "name": "Roof", "hidden": true}],
  "layerCombinations": [{"name": "All", "layers": [{"layer": 3, "locked": true}]}],
  "fonts": [{"index": 2, "name": "Courier"}],
  "materials": [{"name": "Brick", "diffusePc": 80, "surfaceRGB": [0.8, 0.3, 0.2], "texture": "/t/brick.jpg"}],
  "defaults": {"text": {"size": 3.5, "font": 2}},
  "elements": [
    {"guid": "00000000-0000-0000-0000-000000000001", "type": "polyline", "story": 1, "layer": 3,
     "fields": {"pen": 4, "arrowType": 14, "endArrow": true},
     "memo": {"coords": [[0, 0], [4, 0], [4, 3]], "arcs": [{"from": 2, "to": 3, "angle": 0.5}], "vertexIds": [7, 8, 9]},
     "userData": {"probe": {"version": 1, "platform": 22359, "flags": 0, "data": "00ff10"}},
     "observedBy": ["probe"]},
    {"guid": "00000000-0000-0000-0000-000000000002", "type": "text", "variation": "SVBL",
     "fields": {"loc": [4, 3], "roomless": 0}, "memo": {"text": "7.00"}}
  ],
  "links": [{"from": "00000000-0000-0000-0000-000000000001", "to": "00000000-0000-0000-0000-000000000002", "flags": 928272722}],
  "selection": ["00000000-0000-0000-0000-000000000001"],
  "currentWindow": "floorPlan",
  "notes": {"kept": "as it was"}
})";

TEST_F(UndoAndFile, ProjectFileRoundTrip)
{
    nlohmann::json project = nlohmann::json::parse(Project);
    // Without this the load would fail with has no field "roomless".
    project["elements"][1]["fields"].erase("roomless");
    sim::LoadProject(*host, project);
    const sim::project::StoredElement* route = State().Find(GS::Guid("00000000-0000-0000-0000-000000000001"));
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->record.polyLine.pen, 4);
    EXPECT_EQ(route->record.polyLine.poly.nCoords, 3);
    EXPECT_EQ(route->record.polyLine.poly.nArcs, 1);
    // The file's three ids come back behind entry 0, which holds the highest, 9.
    EXPECT_EQ(route->memo.vertexIds, (std::vector<UInt32>{9, 7, 8, 9}));
    // User data is stored as hex text: "00ff10" is the three bytes 0, 0xFF and 0x10.
    EXPECT_EQ(route->userData.at("probe").data, (std::vector<char>{0, char(0xFF), 0x10}));
    EXPECT_EQ(State().currentStory, 1);
    // Layers 1 and 3 give a count of 3, with index 2 left empty.
    EXPECT_EQ(State().AttributeCount(HostLayerID), 3);
    EXPECT_EQ(State().FindAttribute(HostLayerID, 2), nullptr);
    EXPECT_EQ(State().defaults.at(HostTextID).record.text.size, 3.5);

    // The probe's user data is its own.
    HostElementHeader head{};
    head.guid = route->Guid();
    HostElementUserData data{};
    // Succeeds because the data is stored under "probe", the add-on the kit is acting as. The
    // returned handle is the caller's to free.
    ASSERT_EQ(ACAPI_Element_GetUserData(&head, &data, 0), NoError);
    BMhKill(&data.dataHdl);

    nlohmann::json saved = sim::SaveProject(*host);
    EXPECT_EQ(saved["notes"], project["notes"]);  // a section no area reads is kept
    sim::Host second(qbtest::QuietOptions(temp.Path()));
    sim::LoadProject(second, saved);
    // Loading the saved JSON into a second host and saving again gives the same JSON, so saving
    // loses nothing that loading reads.
    EXPECT_EQ(sim::SaveProject(second), saved);
    const auto& again = sim::project::Project(second).State();
    const auto* text = again.Find(GS::Guid("00000000-0000-0000-0000-000000000002"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->record.header.variationID, FourCC("SVBL"));
    EXPECT_EQ(*text->memo.text, "7.00");
    EXPECT_EQ(again.links.size(), 1u);
    // The text's whole record matches the first host's over 3072 bytes, not only the named fields.
    EXPECT_EQ(std::memcmp(text->record.raw, State().Find(text->Guid())->record.raw, 3072), 0);
}

TEST_F(UndoAndFile, BrokenProjectFilesSayWhatIsWrong)
{
    struct Case {
        std::string json;
        std::string message;
    };
    const std::vector<Case> cases = {
        {R"({"elements": [{"type": "spaceship"}]})", "not an element type"},
        {R"({"elements": [{"type": "text", "guid": "00000000-0000-0000-0000-000000000002", "fields": {"roomless": 0}}]})",
         "has no field \"roomless\""},
        {R"({"elements": [{"type": "polyline", "memo": {"coords": [[0, 0]]}}]})", "memo does not fit"},
        {R"({"elements": [{"type": "zone", "fields": {"roomNo": "a number much longer than thirty-one characters"}, "memo": {"coords": [[0,0],[1,0],[1,1]]}}]})",
         "longer than 31"},
        {R"({"stories": [{"index": 0}, {"index": 2}]})", "consecutive"},
        {R"({"layers": [{"index": 2, "name": "B"}, {"index": 1, "name": "A"}]})", "indices must rise"},
        {R"({"currentWindow": "00000000-0000-0000-0000-000000000009"})", "no section line"},
        {R"({"links": [{"from": "nonsense", "to": "00000000-0000-0000-0000-000000000009"}]})", "not a guid"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh host, so a half-read project never affects the next case.
        sim::Host fresh(qbtest::QuietOptions(temp.Path()));
        try {
            sim::LoadProject(fresh, nlohmann::json::parse(c.json));
            ADD_FAILURE() << "loaded: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A file holding truncated JSON is refused too, through the overload that reads a file.
    auto file = qbtest::WriteFile(temp / "broken.json", "{\"elements\": [");
    EXPECT_THROW(sim::LoadProject(*host, file), std::runtime_error);
}

TEST_F(UndoAndFile, ASectionLineGoesWithItsWindow)
{
    // Deleting the section line whose window is current, by the user or by an add-on, leaves the
    // floor plan current and takes the drawings of the window along: the project saves and loads
    // again. (The user's case was found by fuzzing the project loader with actions.)
    constexpr const char* SectionGuid = "00000000-0000-0000-0000-00000000000A";
    constexpr const char* SectionProject = R"({
      "layers": [{"index": 1, "name": "A"}],
      "elements": [
        {"guid": "00000000-0000-0000-0000-00000000000A", "type": "section", "layer": 1,
         "memo": {"sectionLine": [[-1, 2], [8, 2]]}},
        {"guid": "00000000-0000-0000-0000-00000000000B", "type": "text", "layer": 1,
         "window": "00000000-0000-0000-0000-00000000000A", "memo": {"text": "in the section"}},
        {"guid": "00000000-0000-0000-0000-00000000000C", "type": "text", "layer": 1, "memo": {"text": "on the plan"}}
      ],
      "currentWindow": "00000000-0000-0000-0000-00000000000A"
    })";
    const GS::Guid section(SectionGuid);
    // Both ways of deleting run the same checks, and SCOPED_TRACE labels each pass.
    const std::vector<std::pair<const char*, std::function<void()>>> deletions = {
        {"by the user", [&] { Run(nlohmann::json::array({{{"do", "deleteElement"}, {"element", SectionGuid}}})); }},
        {"by an add-on",
         [&] {
             HostElementHeader head{};
             head.guid = section;
             // A failing ASSERT here returns only from this lambda, so the checks after
             // deleteSection still run.
             ASSERT_EQ(HostDeleteElements(&head, 1), NoError);
         }},
    };
    for (const auto& [how, deleteSection] : deletions) {
        SCOPED_TRACE(how);
        // A new host for each pass, so the second deletion starts from the unchanged project. The
        // probe is attached again because the earlier one was attached to the replaced host.
        host = std::make_unique<sim::Host>(qbtest::QuietOptions(temp.Path()));
        probe = &AttachProbe("probe");
        LoadProject(SectionProject);
        // The project opens in the section's window, as its currentWindow says.
        ASSERT_EQ(State().currentDatabase.type, HostSectionDatabase);
        deleteSection();
        EXPECT_EQ(State().Find(section), nullptr);
        // Text B, drawn in the section's window, goes with it; text C on the plan stays.
        EXPECT_EQ(State().Find(GS::Guid("00000000-0000-0000-0000-00000000000B")), nullptr);
        EXPECT_NE(State().Find(GS::Guid("00000000-0000-0000-0000-00000000000C")), nullptr);
        EXPECT_EQ(State().currentDatabase.type, HostFloorPlanDatabase);
        const nlohmann::json saved = sim::SaveProject(*host);
        sim::Host again(qbtest::QuietOptions(temp.Path()));
        // Loading refuses a currentWindow that names no section line, as the broken-file cases
        // show, so this fails if the deleted section were still saved as current.
        EXPECT_NO_THROW(sim::LoadProject(again, saved)) << saved.dump();
    }
}

}  // namespace
}  // namespace projecttest
