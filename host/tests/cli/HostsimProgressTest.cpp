// On a terminal hostsim draws the process window as it goes: its title alone until the add-on names
// a phase, then the phase with its bar, never an empty bar first.
#include <gtest/gtest.h>

#include "HostsimUser.hpp"

namespace clitest {
namespace {

TEST(HostsimProgress, OnATerminalTheTitleComesBeforeAnyBar)
{
    if (std::system("command -v script >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no `script` to give hostsim a terminal";
    HostsimUser user;
    const fs::path script = qbtest::WriteFile(user.Folder() / "script.json", R"([{"do": "menu", "item": 4}])");
    const fs::path command = qbtest::WriteFile(
        user.Folder() / "run.sh",
        user.Command("run " + Quoted(qbtest::TestAddOnPath("HostTestAddOn")) + " --script " + Quoted(script)) + "\n");
    const qbtest::ProgramResult run =
        qbtest::RunProgram("script -qec " + Quoted("sh " + command.string()) + " /dev/null", user.Folder());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string clear = "\r\033[K";
    const size_t title = run.output.find(clear + "Testing");
    const size_t phase = run.output.find(clear + "Phase one [");
    ASSERT_NE(title, std::string::npos) << run.output;
    ASSERT_NE(phase, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(clear), title) << "something was drawn before the title: " << run.output;
    ASSERT_LT(title, phase) << run.output;
    EXPECT_EQ(run.output.substr(title, phase - title).find(" ["), std::string::npos) << "a bar before the phase: "
                                                                                       << run.output;
    EXPECT_EQ(run.output.find("] 0/0"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace clitest
