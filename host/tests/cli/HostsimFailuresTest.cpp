// A run that fails ends with 1, and the last line of standard error says why: the error alert's
// text, the dialog left unanswered and what it asked, the script's fault. A dialog is named by the
// resource id a script writes, never by a number of the host's own.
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
}

INSTANTIATE_TEST_SUITE_P(Cases, HostsimFailures, testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A run of an add-on whose script has an answer no request takes says so on standard error too.
TEST(HostsimFailuresOfARun, AScriptFaultIsTheLastLine)
{
    HostsimUser user;
    const fs::path script = qbtest::WriteFile(user.Folder() / "script.json", R"([{"do": "alert", "button": 1}])");
    const SeparateOutput run =
        user.RunApart("run " + Quoted(qbtest::TestAddOnPath("HostTestAddOn")) + " --script " + Quoted(script));
    EXPECT_EQ(run.result.exitCode, 1) << run.errors;
    EXPECT_EQ(LastLine(run.errors),
              "hostsim: script fault: no request of the add-on took the scripted answer {\"button\":1,\"do\":\"alert\"}")
        << run.errors;
    EXPECT_NE(run.result.output.find("[script fault] no request of the add-on took"), std::string::npos)
        << run.result.output;
}

}  // namespace
}  // namespace clitest
