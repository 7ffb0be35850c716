// A run that fails ends with 1, and the last line of standard error says why: the error alert's
// text, the dialog left unanswered and what it asked, the script's fault (which comes after what it
// led to). A dialog is named by the resource id a script writes, never by a number of the host's
// own, nor 0 for a dialog of tab pages made without a resource of its own.
#include <gtest/gtest.h>

#include "CasePrinting.hpp"
#include "HostsimUser.hpp"

namespace clitest {
namespace {

using qbtest::PrintTo;

struct FailureCase {
    const char* what;
    bool cubeImportedBefore;  // a plain import of the cube ran first
    std::string script;       // empty: none
    std::string scene;        // empty: the cube; else the text of an OBJ file
    std::string lastLine;     // what the last line of standard error begins with
};

const FailureCase failureCases[] = {
    {"SecondPlainImport", true, "", "",
     "hostsim: the import saved no library part: dialog 3505 \"Scenova - Library Part Exists\" was left "
     "unanswered and cancelled (it asked: \"Library part with the same name already exists! Rename or "
     "Overwrite? (In case you choose overwrite, it will update the part instances too!)\")"},
    {"ErrorAlert", false, "", "o Wire\nv 0 0 0\nv 1 0 0\nv 1 1 0\nl 1 2 3 1\n",
     "hostsim: the import ended with the error \"No mesh could be imported from the file."},
    {"AnswerNoRequestTook", false, R"([{"do": "ok", "dialog": 3505}])", "",
     "hostsim: script fault: no request of the add-on took the scripted answer {\"dialog\":3505,\"do\":\"ok\"}"},
    {"DialogByItsResourceId", false, R"([{"do": "clickItem", "dialog": 3500, "item": 99}])", "",
     "hostsim: script fault: {\"dialog\":3500,\"do\":\"clickItem\",\"item\":99}: dialog 3500 \"Scene Settings\" "
     "has no item 99"},
    // The import dialog, which the alert's answer left unanswered, before the fault that did so.
    {"AlertAnsweredWhereTheImportDialogComes", false, R"([{"do": "alert", "button": 1}])", "",
     "hostsim: script fault: no request of the add-on took the scripted answer {\"button\":1,\"do\":\"alert\"}"},
};

class HostsimFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(HostsimFailures, EndWithOneAndTheReasonLast)
{
    const FailureCase& c = GetParam();
    HostsimUser user;
    if (c.cubeImportedBefore) {
        const qbtest::ProgramResult before = user.Run("import " + Quoted(Cube()));
        ASSERT_EQ(before.exitCode, 0) << before.output;
    }
    const fs::path scene = c.scene.empty() ? Cube() : qbtest::WriteFile(user.Folder() / "scene.obj", c.scene);
    std::string arguments = "import " + Quoted(scene);
    if (!c.script.empty())
        arguments += " --script " + Quoted(qbtest::WriteFile(user.Folder() / "script.json", c.script));
    const SeparateOutput run = user.RunApart(arguments);
    EXPECT_EQ(run.result.exitCode, 1) << run.errors << run.result.output;
    EXPECT_EQ(LastLine(run.errors).rfind(c.lastLine, 0), 0u) << run.errors;
    EXPECT_EQ(run.errors.find("(resource"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("dialog 0 "), std::string::npos) << run.errors;
    EXPECT_EQ(run.result.output.find("] 0 \""), std::string::npos) << run.result.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostsimFailures, testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.what); });

// The import dialog that the alert's answer above left unanswered is named as a script names it.
TEST(HostsimFailuresOfAnImport, NameTheImportDialogByItsFirstPage)
{
    HostsimUser user;
    const fs::path script = qbtest::WriteFile(user.Folder() / "script.json", R"([{"do": "alert", "button": 1}])");
    const SeparateOutput run = user.RunApart("import " + Quoted(Cube()) + " --script " + Quoted(script));
    EXPECT_NE(run.errors.find("hostsim: the import saved no library part: dialog 3500 \"Scenova -> Import:\"cube.obj\"\" "
                              "was left unanswered and cancelled\n"),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.result.output.find("[dialog] 3500 \"Scenova -> Import:\"cube.obj\"\" opened\n"), std::string::npos)
        << run.result.output;
}

// What is left of a script when a run of an add-on ends: an answer no request took is a fault, the
// last line on standard error; an optional one is passed over, and the run ends well. A warning
// (here preferences that cannot be saved) comes before the reason, never after it.
struct LeftOverCase {
    const char* what;
    const char* lastAction;
    int exitCode;
    const char* lastLine;  // of standard error
    const char* shown;     // a line of standard output
};

const LeftOverCase leftOverCases[] = {
    {"AnswerNoRequestTook", R"({"do": "alert", "button": 1})", 1,
     "hostsim: script fault: no request of the add-on took the scripted answer {\"button\":1,\"do\":\"alert\"}",
     "[script fault] no request of the add-on took the scripted answer {\"button\":1,\"do\":\"alert\"}\n"},
    {"OptionalAnswer", R"({"do": "alert", "button": 1, "optional": true})", 0,
     "hostsim: warning: the preferences of Host Test Add-On cannot be saved: @/a-file/prefs: the folder cannot be made: "
     "Not a directory",
     "[script] passed over, its request did not come: {\"button\":1,\"do\":\"alert\",\"optional\":true}\n"},
};

class HostsimLeftOver : public testing::TestWithParam<LeftOverCase> {};

TEST_P(HostsimLeftOver, AnswersAreAFaultLastOptionalOnesPassedOver)
{
    const LeftOverCase& c = GetParam();
    HostsimUser user;
    const fs::path file = qbtest::WriteFile(user.Folder() / "a-file", "not a folder\n");
    const fs::path script = qbtest::WriteFile(user.Folder() / "script.json",
                                              std::string(R"([{"do": "menu", "item": 1}, )") + c.lastAction + "]");
    const SeparateOutput run = user.RunApart("run " + Quoted(qbtest::TestAddOnPath("HostTestAddOn")) + " --script " +
                                             Quoted(script) + " --prefs " + Quoted(file / "prefs"));
    EXPECT_EQ(run.result.exitCode, c.exitCode) << run.errors;
    EXPECT_EQ(LastLine(run.errors), InFolder(c.lastLine, user.Folder())) << run.errors;
    EXPECT_EQ(run.errors.rfind("hostsim: warning: the preferences of Host Test Add-On cannot be saved: ", 0), 0u)
        << run.errors;
    EXPECT_NE(run.result.output.find(c.shown), std::string::npos) << run.result.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostsimLeftOver, testing::ValuesIn(leftOverCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace clitest
