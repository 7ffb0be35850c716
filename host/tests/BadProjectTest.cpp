// Project files with numbers outside their field's range, points beyond any building, arcs of
// more than one turn and polygons without their fewest vertices: hostsim refuses each with exit 2
// and the field's place, and never ends by a signal.
#include <gtest/gtest.h>

#include <fstream>

#include "CasePrinting.hpp"
#include "HostsimRun.hpp"
#include "QbTesting.hpp"

namespace {

using qbtest::PrintTo;

// One refused project: name becomes the test's name, and project is the whole text written to
// project.json.
struct BadProject {
    const char* name;
    const char* project;
    std::vector<const char*> named;  // what the message must hold, in order
};

// The guid of the single polyline in the edit test. NegativeLinkFlags spells out the same text
// inline.
const char* const Guid1 = "9E1F3A60-1A2B-4C3D-8E4F-000000000001";

// Each row puts one value outside its range, or one shape below its fewest vertices, into an
// otherwise minimal project. The expected places count from 1, as in elements [1] for the first
// element. Numbers appear as the message prints them, such as 1e+300 for 1e300.
const BadProject badProjects[] = {
    {"StoryIndexBeyond16Bits", R"({"stories": [{"index": 0}, {"index": 65536}]})", {"stories", "[2]", "\"index\"", "65536"}},
    {"StoryIndexFar", R"({"stories": [{"index": 1e10}]})", {"stories", "[1]", "\"index\""}},
    {"StoryLevelBeyondAnyBuilding", R"({"stories": [{"index": 0, "level": 1e300}]})", {"stories", "\"level\""}},
    {"CurrentStoryFar", R"({"currentStory": 1e10})", {"currentStory"}},
    {"ElementStoryBeyond16Bits", R"({"elements": [{"type": "wall", "story": 65536}]})", {"elements", "[1]", "story", "65536"}},
    {"WallEndBeyondAnyBuilding", R"({"elements": [{"type": "wall", "fields": {"endC": [1e300, 0]}}]})", {"elements", "endC", "1e+300"}},
    {"WallSweepOfManyTurns", R"({"elements": [{"type": "wall", "fields": {"arcAngle": 2e9}}]})", {"arcAngle", "one turn"}},
    {"ZoneVertexBeyondAnyBuilding",
     R"({"elements": [{"type": "zone", "memo": {"coords": [[0, 0], [1e300, 0], [1, 1], [0, 0]]}}]})",
     {"elements", "[1]", "coords[2]"}},
    {"ZoneArcOfManyTurns",
     R"({"elements": [{"type": "zone", "memo": {"coords": [[0, 0], [4, 0], [4, 4], [0, 0]], "arcs": [{"from": 1, "to": 2, "angle": 2e9}]}}]})",
     {"elements", "arcs[1]", "one turn"}},
    {"ZoneOfTwoPoints", R"({"elements": [{"type": "zone", "memo": {"coords": [[0, 0], [4, 0]]}}]})", {"elements", "memo does not fit"}},
    {"ZoneWithAContourOfTwoPoints",
     R"({"elements": [{"type": "zone", "memo": {"coords": [[0, 0], [4, 0], [4, 4], [0, 0], [1, 1], [2, 1]], "ends": [4, 6]}}]})",
     {"elements", "memo does not fit"}},
    {"PolylineOfOnePoint", R"({"elements": [{"type": "polyline", "memo": {"coords": [[0, 0]]}}]})", {"elements", "memo does not fit"}},
    {"VertexIdBeyond32Bits",
     R"({"elements": [{"type": "polyline", "memo": {"coords": [[0, 0], [1, 0]], "vertexIds": [1, 4294967296]}}]})",
     {"vertexIds[2]"}},
    {"SectionPointBeyondAnyBuilding",
     R"({"elements": [{"type": "section", "memo": {"sectionLine": [[0, 0], [0, -1e300]]}}]})", {"sectionLine[2]"}},
    {"TextRunPenBeyond16Bits",
     R"({"elements": [{"type": "text", "memo": {"text": "ab", "paragraphs": [{"range": 2, "runs": [{"range": 2, "pen": 70000}]}]}}]})",
     {"paragraphs[1]", "runs[1]", "\"pen\""}},
    {"UserDataVersionFar",
     R"({"elements": [{"type": "wall", "userData": {"x": {"version": 1e10, "data": ""}}}]})", {"\"version\""}},
    {"ElementTypeBeyond32Bits", R"({"elements": [{"type": 4294967297}]})", {"elements", "[1]", "4294967297"}},
    {"LayerIndexFar", R"({"layers": [{"index": 1e10, "name": "L"}]})", {"layers", "\"index\""}},
    {"MaterialShineBeyond16Bits", R"({"materials": [{"index": 1, "name": "M", "shine": 70000}]})", {"materials", "\"shine\""}},
    {"CombinationLayerBeyond16Bits",
     R"({"layerCombinations": [{"index": 1, "name": "C", "layers": [{"layer": 40000}]}]})", {"layerCombinations", "40000"}},
    {"NegativeLinkFlags",
     R"({"elements": [{"guid": "9E1F3A60-1A2B-4C3D-8E4F-000000000001", "type": "wall"}],
         "links": [{"from": "9E1F3A60-1A2B-4C3D-8E4F-000000000001", "to": "9E1F3A60-1A2B-4C3D-8E4F-000000000001", "flags": -1}]})",
     {"links", "[1]", "\"flags\""}},
    {"DefaultsLengthBeyondAnyBuilding", R"({"defaults": {"wall": {"thickness": 1e300}}})", {"defaults", "thickness"}},
};

class BadProjects : public testing::TestWithParam<BadProject> {};

// Runs hostsim on each bad project with the test add-on and no script, then checks how it was
// refused.
TEST_P(BadProjects, AreRefusedWithExitTwoAndTheFieldsPlace)
{
    qbtest::TempFolder temp;
    const BadProject& c = GetParam();
    auto project = qbtest::WriteFile(temp / "project.json", c.project);
    auto result = RunHostsim("run " + qbtest::TestAddOnPath("HostTestAddOn").string() + " --project " + project.string(),
                             temp.Path());
    // A signal would mean the bad value crashed the host instead of being refused, so this is
    // checked before the exit code.
    EXPECT_FALSE(result.signalled) << result.output;
    EXPECT_EQ(result.exitCode, 2) << result.output;
    // The search starts at the file name's prefix, so the named pieces must come after it. Each
    // later find starts where the previous piece was found, so pieces out of order fail. Once one
    // piece is missing, at stays npos and every later piece is reported missing too.
    size_t at = result.output.find("project.json: ");
    EXPECT_NE(at, std::string::npos) << result.output;
    for (const char* part : c.named) {
        at = result.output.find(part, at);
        EXPECT_NE(at, std::string::npos) << part << " in " << result.output;
    }
}

// Test names come from the rows' names, which must stay unique and use only letters, digits and
// underscores for GoogleTest to accept them.
INSTANTIATE_TEST_SUITE_P(Fields, BadProjects, testing::ValuesIn(badProjects),
                         [](const auto& info) { return std::string(info.param.name); });

// The same kinds of value through the user's edits: a fault of the action, and the project keeps
// what it had.
TEST(BadProjects, EditsOutsideTheRangesAreScriptFaults)
{
    qbtest::TempFolder temp;
    // The test starts from a valid project that holds one polyline with two points.
    auto project = qbtest::WriteFile(temp / "project.json", std::string(R"({"elements": [{"guid": ")") + Guid1 +
                                                                 R"(", "type": "polyline", "memo": {"coords": [[0, 0], [1, 0]]}}]})");
    // Each of the three actions fails on one value. The first moves the polyline's second vertex
    // to 1e300. The second places a zone whose arc angle of 7 the test expects to be refused as
    // more than one turn. The third moves the polyline by 1e300.
    auto script = qbtest::WriteFile(
        temp / "script.json",
        std::string(R"([{"do": "editElement", "element": ")") + Guid1 + R"(", "memo": {"coords": [[0, 0], [1e300, 0]]}},
                        {"do": "placeElement", "type": "zone", "memo": {"coords": [[0, 0], [1, 0], [1, 1], [0, 0]],
                         "arcs": [{"from": 1, "to": 2, "angle": 7}]}},
                        {"do": "moveElement", "element": ")" + Guid1 + R"(", "by": [1e300, 0]}])");
    auto out = temp / "out.json";
    // --out makes hostsim write the final project to out.json, which the checks below read back.
    auto result = RunHostsim("run " + qbtest::TestAddOnPath("HostTestAddOn").string() + " --project " + project.string() +
                                 " --script " + script.string() + " --out " + out.string(),
                             temp.Path());
    EXPECT_FALSE(result.signalled) << result.output;
    // The exit code is 1, not 2, because the project itself loaded and the faults belong to the
    // script. All three messages are expected, so the run goes on past a failed action.
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("coords[2]"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("one turn"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("\"by\""), std::string::npos) << result.output;
    auto saved = nlohmann::json::parse(std::ifstream(out));
    // A single element means the refused zone placement left nothing behind. Equal coords mean
    // neither the refused edit nor the refused move shifted the polyline.
    ASSERT_EQ(saved.at("elements").size(), 1u);
    EXPECT_EQ(saved.at("elements")[0].at("memo").at("coords"), nlohmann::json::parse("[[0.0, 0.0], [1.0, 0.0]]"));
}

}  // namespace
