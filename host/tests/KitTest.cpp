// The API kit's rules for a host that lacks functions: each missing slot answers as the host
// interface says and does nothing.
#include <gtest/gtest.h>

#include "QbTesting.hpp"

namespace {

// One row per host function left out: the item run from menu list 32500, the result that run must
// answer, the whole report it must leave, and how many undo steps it must record.
struct MissingCase {
    const char* omitted;
    Int32 menuItem;
    GSErrCode commandResult;
    std::vector<std::string> reportLines;
    int undoSteps;
    // Prints only the omitted name, so a failed row is named by the function it leaves out rather
    // than by its raw bytes.
    friend void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.omitted; }
};

class MissingHostFunction : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingHostFunction, AnswersItsFallbackAndDoesNothing)
{
    const MissingCase& c = GetParam();
    qbtest::TempFolder temp;
    sim::HostOptions options = qbtest::QuietOptions(temp.Path());
    // Exactly one name is omitted per row, so each expectation traces back to that single missing
    // slot.
    options.omittedFunctions = {c.omitted};
    sim::Host host(options);
    std::string error;
    sim::AddOn* addOn = host.Load(qbtest::TestAddOnPath("HostTestAddOn"), &error);
    ASSERT_NE(addOn, nullptr) << error;
    EXPECT_EQ(host.RunMenuCommand(*addOn, 32500, c.menuItem), c.commandResult);
    // The whole report is compared, so a row also fails if the missing function lets extra lines
    // through.
    EXPECT_EQ(host.Report().Texts(), c.reportLines);
    EXPECT_EQ(static_cast<int>(host.UndoSteps().size()), c.undoSteps);
}

// Each instance is named after its omitted function, which is already a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingHostFunction,
    testing::Values(
        // The report line passes silently: the command still succeeds.
        MissingCase{"HostWriteReport", 1, NoError, {}, 1},
        MissingCase{"HostRunUndoable", 1, APIERR_NOTSUPPORTED, {"test add-on: hello"}, 0},
        MissingCase{"ACAPI_SetPreferences", 1, APIERR_NOTSUPPORTED, {"test add-on: hello", "inside the step"}, 1},
        MissingCase{"ACAPI_GetPreferences_Platform", 5, NoError,
                    {"prefs err -2130312313 version 0 size 0 sign 0000 data "}, 0},
        // No process window: the command runs on without one.
        MissingCase{"HostInterfaceRequest", 4, NoError, {}, 0}),
    [](const auto& info) { return std::string(info.param.omitted); });

TEST(MissingHostFunction, MenuRegistrationMissingLeavesNoMenu)
{
    qbtest::TempFolder temp;
    sim::HostOptions options = qbtest::QuietOptions(temp.Path());
    // Registering the menu and installing its handler are both left out; the add-on must still
    // load, with no menu, and a run of item 1 answers APIERR_BADPARS.
    options.omittedFunctions = {"HostRegisterMenu", "HostInstallMenuHandler"};
    sim::Host host(options);
    std::string error;
    sim::AddOn* addOn = host.Load(qbtest::TestAddOnPath("HostTestAddOn"), &error);
    ASSERT_NE(addOn, nullptr) << error;
    EXPECT_TRUE(addOn->menus.empty());
    EXPECT_EQ(host.RunMenuCommand(*addOn, 32500, 1), APIERR_BADPARS);
}

}  // namespace
