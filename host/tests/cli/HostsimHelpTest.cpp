// hostsim's help: -h and --help print it and end with 0; it gives every option the command line
// takes and every kind of script action, each with an example that a script may hold; the README's
// hostsim section names the same. A bad command line is one line that says what is wrong and
// points to the help.
#include <gtest/gtest.h>

#include <set>

#include "CasePrinting.hpp"
#include "CommandLine.hpp"
#include "HelpActions.hpp"
#include "HelpText.hpp"
#include "HostsimUser.hpp"
#include "JsonDocument.hpp"
#include "ReadmeText.hpp"
#include "ScriptActions.hpp"

namespace clitest {
namespace {

using qbtest::PrintTo;

struct HelpCase {
    const char* name;
    const char* arguments;
};

const HelpCase helpCases[] = {
    {"Help", "--help"},
    {"H", "-h"},
    {"AfterTheCommand", "import -h"},
    {"AfterTheSubject", "run Eavesline --help"},
    {"AmongTheOptions", "import cube.obj --script none.json --help --data nowhere"},
};

class HostsimHelp : public testing::TestWithParam<HelpCase> {};

TEST_P(HostsimHelp, PrintsTheHelpAndEndsWithZero)
{
    HostsimUser user;
    qbtest::ProgramResult result = user.Run(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, hostsim::HelpText());
    EXPECT_TRUE(fs::is_empty(user.Home())) << "the help made folders";
}

INSTANTIATE_TEST_SUITE_P(CommandLines, HostsimHelp, testing::ValuesIn(helpCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCommandLine {
    const char* name;
    const char* arguments;
    const char* message;
};

const BadCommandLine badCommandLines[] = {
    {"Nothing", "", "missing command or subject"},
    {"NoSubject", "import", "missing command or subject"},
    {"UnknownCommand", "convert cube.obj", "unknown command convert"},
    {"UnknownOption", "import cube.obj --libary lib", "unknown option --libary"},
    {"OptionWithoutValue", "import cube.obj --script", "--script needs a value"},
    {"UnansweredNeitherOkNorCancel", "import cube.obj --unanswered yes", "--unanswered takes ok or cancel"},
};

class HostsimBadCommandLine : public testing::TestWithParam<BadCommandLine> {};

TEST_P(HostsimBadCommandLine, IsOneLineThatPointsToTheHelp)
{
    HostsimUser user;
    const SeparateOutput run = user.RunApart(GetParam().arguments);
    EXPECT_EQ(run.result.exitCode, 2) << run.errors;
    EXPECT_EQ(run.errors, "hostsim: " + std::string(GetParam().message) + "; hostsim --help tells more\n");
    EXPECT_EQ(run.result.output, "");
}

INSTANTIATE_TEST_SUITE_P(CommandLines, HostsimBadCommandLine, testing::ValuesIn(badCommandLines),
                         [](const auto& info) { return std::string(info.param.name); });

// Each option and each action kind has an entry of its own: a line that begins with it.
bool HasEntry(const std::string& help, const std::string& name)
{
    return help.find("\n  " + name + " ") != std::string::npos;
}

TEST(HostsimHelpText, GivesEveryOptionTheCommandLineTakes)
{
    const std::string help = hostsim::HelpText();
    for (const std::string& option : hostsim::KnownOptions())
        EXPECT_TRUE(HasEntry(help, option)) << option;
    for (const std::string& option : hostsim::KnownOptions())
        EXPECT_NE(hostsim::UsageText().find(option), std::string::npos) << option;
}

TEST(HostsimHelpText, GivesEveryScriptActionWithAnExampleAScriptMayHold)
{
    const std::string help = hostsim::HelpText();
    std::set<std::string> exampled;
    for (const nlohmann::json& action : ActionsIn(help)) {
        EXPECT_EQ(sim::CheckScriptAction(action), "") << action.dump();
        exampled.insert(action.value("do", std::string()));
    }
    for (const std::string& kind : sim::ScriptActionKinds()) {
        EXPECT_TRUE(HasEntry(help, kind)) << kind;
        EXPECT_EQ(exampled.count(kind), 1u) << "no example of " << kind;
    }
}

TEST(HostsimHelpText, TheReadmeNamesEveryOptionAndActionKind)
{
    const std::string section = ReadmeSection("## hostsim");
    ASSERT_FALSE(section.empty());
    for (const std::string& option : hostsim::KnownOptions())
        EXPECT_NE(section.find(option + " "), std::string::npos) << option;
    for (const std::string& kind : sim::ScriptActionKinds())
        EXPECT_NE(section.find("`" + kind + "`"), std::string::npos) << kind;
    EXPECT_NE(section.find("hostsim --help"), std::string::npos);
}

// What the help says in short, the README says too: how deep a project or script may nest, and
// the exit code of a stopped run.
TEST(HostsimHelpText, TheHelpAndTheReadmeGiveTheDepthLimitAndTheExitCodeOfAStop)
{
    const std::string depth = "nested more than " + std::to_string(sim::MaxJsonDepth) + " ";
    for (const std::string& text : {hostsim::HelpText(), ReadmeSection("## hostsim")}) {
        EXPECT_NE(text.find(depth), std::string::npos) << depth;
        EXPECT_NE(text.find("128 + the signal"), std::string::npos);
        EXPECT_NE(text.find("hostsim: interrupted"), std::string::npos);
    }
}

}  // namespace
}  // namespace clitest
