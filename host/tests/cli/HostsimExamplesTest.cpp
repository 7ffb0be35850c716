// The help's examples run through hostsim do what the help says: the three scripts of an import of
// the bundled cube, each alone and all in the help's order on a fresh home and again, the toggle of
// a clickItem from run to run, and the project actions in a row.
#include <gtest/gtest.h>

#include <set>

#include "CasePrinting.hpp"
#include "HelpActions.hpp"
#include "HelpText.hpp"
#include "HostsimUser.hpp"

namespace clitest {
namespace {

using qbtest::PrintTo;

struct ExampleCase {
    const char* name;
    size_t example;         // in hostsim::ScriptExamples()
    bool partAlreadyThere;  // an import of the cube ran before
    const char* part;       // the name of the part saved
    const char* shown;      // a line of the output that shows the answer
};

const ExampleCase exampleCases[] = {
    {"AnswerLibraryPartExists", 0, true, "cube",
     "[dialog] 3505 \"Scenova - Library Part Exists\" closed with item 1\n"},
    {"PassTheAnswerOverOnAFirstImport", 0, false, "cube",
     "[script] passed over, its request did not come: {\"dialog\":3505,\"do\":\"ok\",\"optional\":true}\n"},
    {"TickForceTriangulation", 1, false, "cube", "    5 check box \"Force Triangulation\" on\n"},
    {"RenameThePart", 2, false, "Box", "    2 text edit \"Box\"\n"},
};

class HostsimScriptExamples : public testing::TestWithParam<ExampleCase> {};

TEST_P(HostsimScriptExamples, DoWhatTheHelpSays)
{
    const ExampleCase& c = GetParam();
    std::set<size_t> examplesWithACase;
    for (const ExampleCase& each : exampleCases)
        examplesWithACase.insert(each.example);
    ASSERT_EQ(examplesWithACase.size(), hostsim::ScriptExamples().size()) << "an example of the help without a case";
    ASSERT_LT(c.example, hostsim::ScriptExamples().size());
    const hostsim::ScriptExample& example = hostsim::ScriptExamples()[c.example];
    ASSERT_NE(hostsim::HelpText().find(std::string("\n      ") + example.script + "\n"), std::string::npos);
    HostsimUser user;
    if (c.partAlreadyThere) {
        qbtest::ProgramResult before = user.Run("import " + Quoted(Cube()));
        ASSERT_EQ(before.exitCode, 0) << before.output;
    }
    const fs::path script = qbtest::WriteFile(user.Folder() / "script.json", example.script);
    qbtest::ProgramResult result = user.Run("import " + Quoted(Cube()) + " --script " + Quoted(script));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(c.shown), std::string::npos) << c.shown << "\n" << result.output;
    const fs::path part = LineAfter(result.output, "[library] saved part " + std::string(c.part) + " in ");
    ASSERT_FALSE(part.empty()) << result.output;
    EXPECT_TRUE(fs::is_regular_file(part / "libpartdata.xml")) << part;
}

INSTANTIATE_TEST_SUITE_P(Examples, HostsimScriptExamples, testing::ValuesIn(exampleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// As a user tries them: one after another, in the help's order, on a fresh home, and then all again.
TEST(HostsimScriptExamplesInARow, EachEndsWithZeroOnAFreshHomeAndAgain)
{
    HostsimUser user;
    for (int round = 1; round <= 2; ++round) {
        for (size_t example = 0; example < hostsim::ScriptExamples().size(); ++example) {
            const fs::path script =
                qbtest::WriteFile(user.Folder() / "script.json", hostsim::ScriptExamples()[example].script);
            const qbtest::ProgramResult result = user.Run("import " + Quoted(Cube()) + " --script " + Quoted(script));
            EXPECT_EQ(result.exitCode, 0) << "round " << round << ", example " << example + 1 << "\n" << result.output;
        }
    }
}

// Dialog settings are kept in the preferences folder: the same clickItem script turns Force
// Triangulation on in one run and back off in the next.
TEST(HostsimDialogSettings, AClickItemTogglesTheStoredSettingFromRunToRun)
{
    HostsimUser user;
    const fs::path script =
        qbtest::WriteFile(user.Folder() / "script.json", R"([{"do": "clickItem", "dialog": 3500, "item": 5}])");
    for (const char* state : {"on", "off"}) {
        const fs::path library = user.Folder() / (std::string("library-") + state);
        qbtest::ProgramResult result =
            user.Run("import " + Quoted(Cube()) + " --script " + Quoted(script) + " --library " + Quoted(library));
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("    5 check box \"Force Triangulation\" " + std::string(state) + "\n"),
                  std::string::npos)
            << state << "\n" << result.output;
    }
}

// The help's examples of what the user does to the project, in the help's order, run as one
// script without a fault.
TEST(HostsimProjectExamples, RunInARowWithoutAFault)
{
    const std::set<std::string> projectKinds = {"placeElement", "editElement", "moveElement", "deleteElement",
                                                "select", "projectEvent", "openWindow"};
    nlohmann::json actions = nlohmann::json::array();
    for (const nlohmann::json& action : ActionsIn(hostsim::HelpText()))
        if (projectKinds.count(action.at("do").get<std::string>()) != 0)
            actions.push_back(action);
    ASSERT_EQ(actions.size(), projectKinds.size()) << actions.dump();
    HostsimUser user;
    const fs::path script = qbtest::WriteFile(user.Folder() / "script.json", actions.dump());
    qbtest::ProgramResult result = user.Run("run " + Quoted(qbtest::TestAddOnPath("HostTestAddOn")) + " --script " +
                                            Quoted(script) + " --data " + Quoted(user.Folder() / "data"));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[script fault]"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace clitest
