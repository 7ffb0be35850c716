// The current selection and the project-event handlers with their one dispatcher.
#include "ZR_ProjectEventHandlerProc.hpp"
#include "ZR_SelectionGet.hpp"
#include "support/ProjectSupport.hpp"

namespace toolkittest {
namespace {

using Selection = ProjectToolkitTest;

// Get() fills Count() and Neig() in the host's selection order, second before first here, and
// destroying the holder deselects everything without writing a report line.
TEST_F(Selection, ReadsTheSelectedElementsAndDeselectsWhenDropped)
{
    const GS::Guid first = MakePolyline({{0, 0}, {1, 0}});
    const GS::Guid second = MakePolyline({{0, 1}, {1, 1}});
    Run({{{"do", "select"}, {"elements", {second.ToString(), first.ToString()}}}});
    {
        ZR_SelectionGet selection;
        // Before Get() is called, the holder reports APIERR_NOSEL as its error rather than
        // NoError.
        EXPECT_EQ(selection.Error(), APIERR_NOSEL);
        EXPECT_EQ(selection.Get(), NoError);
        ASSERT_EQ(selection.Count(), 2);
        EXPECT_EQ(selection.Neig(0).guid, second);
        EXPECT_EQ(selection.Neig(1).guid, first);
        // A selection made from an element list leaves the info's marquee null.
        EXPECT_EQ(selection.Info().marquee, nullptr);
    }
    // The scope that just closed destroyed the holder, and its destructor cleared the host
    // selection.
    EXPECT_TRUE(State().selection.empty());
    EXPECT_TRUE(Report().empty());
}

// An empty selection reads as NoError with count 0, and a holder whose Get() was never called
// still deselects when destroyed.
TEST_F(Selection, EmptySelectionIsNoErrorAndAnUnreadHolderStillDeselects)
{
    {
        ZR_SelectionGet selection;
        EXPECT_EQ(selection.Get(), NoError);
        EXPECT_EQ(selection.Count(), 0);
    }
    const GS::Guid line = MakePolyline({{0, 0}, {1, 0}});
    Run({{{"do", "select"}, {"elements", {line.ToString()}}}});
    { ZR_SelectionGet unread; }
    EXPECT_TRUE(State().selection.empty());
    EXPECT_TRUE(Report().empty());
}

TEST_F(Selection, HostFailureIsReportedByName)
{
    const GS::Guid line = MakePolyline({{0, 0}, {1, 0}});
    Run({{{"do", "select"}, {"elements", {line.ToString()}}}});
    ZR_SelectionGet selection;
    // FailNext makes only the next HostGetSelection call fail with the given code.
    host->FailNext("HostGetSelection", APIERR_MEMFULL);
    EXPECT_EQ(selection.Get(), APIERR_MEMFULL);
    // After the failure Count() stays 0, and the report line names the code through
    // ZR_ApiErrorName followed by its signed value.
    EXPECT_EQ(selection.Count(), 0);
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "Error during the get selection process (ZR_SelectionGet): APIERR_MEMFULL (-2130313214)"}));
}

// When the host refuses the deselection the destructor asks for, the element stays selected and no
// report line is written.
TEST_F(Selection, ADeselectionTheHostRefusesLeavesTheSelectionSilently)
{
    const GS::Guid line = MakePolyline({{0, 0}, {1, 0}});
    Run({{{"do", "select"}, {"elements", {line.ToString()}}}});
    {
        ZR_SelectionGet selection;
        EXPECT_EQ(selection.Get(), NoError);
        // Armed after Get() and inside the scope, so the failure hits the destructor's
        // HostSelectElements call.
        host->FailNext("HostSelectElements", APIERR_REFUSEDCMD);
    }
    ASSERT_EQ(State().selection.size(), 1u);
    EXPECT_EQ(State().selection[0], line);
    EXPECT_TRUE(Report().empty());
}

// ---- project events ---------------------------------------------------------------------------

class RecordingHandler : public ZR_ProjectEventHandlerProc {
public:
    // The mask goes to the base class, where the dispatcher compares it with each raised event
    // code.
    explicit RecordingHandler(UInt32 mask) : ZR_ProjectEventHandlerProc(mask) {}
    ~RecordingHandler() = default;
    // Records each event code the dispatcher delivers, so tests can check which handler received
    // what.
    void Execute(UInt32 eventCode) override { received.push_back(eventCode); }
    std::vector<UInt32> received;
};

class ProjectEvents : public ProjectToolkitTest {
protected:
    // ReleaseAll runs before the base teardown, so the class-wide registrations and the dispatcher
    // installation are cleared while the host still exists and before the test's stack handlers
    // vanish.
    void TearDown() override
    {
        ZR_ProjectEventHandlerProc::ReleaseAll();
        ProjectToolkitTest::TearDown();
    }
    // Reads what the simulated project recorded as installed for this add-on: its event mask and
    // its dispatcher pointer.
    const sim::project::Installs& Installed() { return sim::project::Project(*host).InstallsOf(*addOn); }
    // Raises one project event by running a command in the host that delivers it to the add-on.
    void Raise(UInt32 event) { Run({{{"do", "projectEvent"}, {"event", event}}}); }
};

// Dispatch requires the mask to equal the event: both (0x03000000) holds both bits yet never
// reacts, disabled is skipped, and 0x00000004 matches no handler.
TEST_F(ProjectEvents, OnlyTheHandlerWhoseMaskEqualsTheEventReacts)
{
    RecordingHandler created(0x01000000);
    RecordingHandler rebuilt(0x02000000);
    RecordingHandler both(0x03000000);
    RecordingHandler disabled(0x02000000);
    disabled.enabled = false;
    for (ZR_ProjectEventHandlerProc* handler :
         std::initializer_list<ZR_ProjectEventHandlerProc*>{&created, &rebuilt, &both, &disabled})
        EXPECT_TRUE(ZR_ProjectEventHandlerProc::Register(handler));
    EXPECT_EQ(ZR_ProjectEventHandlerProc::Count(), 4u);
    EXPECT_EQ(Installed().eventMask, 0xFFFFFFFFu);
    // Four registrations install the dispatcher only once, with mask 0xFFFFFFFF, so every event
    // reaches it and the handler masks are checked inside the toolkit.
    EXPECT_EQ(host->CallCount("HostCatchProjectEvent"), 1);  // only the first installs

    Raise(0x02000000);
    Raise(0x01000000);
    Raise(0x02000000);
    Raise(0x00000004);
    EXPECT_EQ(created.received, (std::vector<UInt32>{0x01000000}));
    EXPECT_EQ(rebuilt.received, (std::vector<UInt32>{0x02000000, 0x02000000}));
    EXPECT_TRUE(both.received.empty());
    EXPECT_TRUE(disabled.received.empty());
}

// After ReleaseAll the list is empty and the dispatcher is uninstalled, so first receives nothing;
// a new Register installs again, and only the new handler receives.
TEST_F(ProjectEvents, ReleaseEmptiesTheListAndUninstallsALaterRegisterInstallsAgain)
{
    RecordingHandler first(0x01000000);
    ASSERT_TRUE(ZR_ProjectEventHandlerProc::Register(&first));
    ZR_ProjectEventHandlerProc::ReleaseAll();
    EXPECT_EQ(ZR_ProjectEventHandlerProc::Count(), 0u);
    EXPECT_EQ(Installed().projectEvents, nullptr);
    Raise(0x01000000);
    EXPECT_TRUE(first.received.empty());

    RecordingHandler again(0x01000000);
    ASSERT_TRUE(ZR_ProjectEventHandlerProc::Register(&again));
    EXPECT_NE(Installed().projectEvents, nullptr);
    Raise(0x01000000);
    EXPECT_EQ(again.received.size(), 1u);
    EXPECT_TRUE(first.received.empty());
}

TEST_F(ProjectEvents, FailedInstallationKeepsTheHandlerButNoEventsArrive)
{
    RecordingHandler handler(0x01000000);
    host->FailNext("HostCatchProjectEvent", APIERR_REFUSEDCMD);
    // Register answers false when the host refuses installation, yet the handler stays listed
    // (count 1); with no dispatcher installed, no event reaches it.
    EXPECT_FALSE(ZR_ProjectEventHandlerProc::Register(&handler));
    EXPECT_EQ(ZR_ProjectEventHandlerProc::Count(), 1u);
    Raise(0x01000000);
    EXPECT_TRUE(handler.received.empty());
}

TEST_F(ProjectEvents, TheAddOnsReleaseUninstallsTheDispatcher)
{
    RecordingHandler handler(0x02000000);
    ASSERT_TRUE(ZR_ProjectEventHandlerProc::Register(&handler));
    // Calling the add-on's freeData entry releases every handler and uninstalls the dispatcher, as
    // ReleaseAll does.
    EXPECT_EQ(addOn->entry.freeData(), NoError);
    EXPECT_EQ(ZR_ProjectEventHandlerProc::Count(), 0u);
    EXPECT_EQ(Installed().projectEvents, nullptr);
}

}  // namespace
}  // namespace toolkittest
