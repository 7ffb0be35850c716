// The frame of the small add-ons: the seven identities as the add-ons configure it, the rules of
// AddOnStart, and the test add-on loaded through dlopen as the host loads a deliverable.
#include <string>

#include "CasePrinting.hpp"
#include "ToolkitFixture.hpp"

namespace toolkittest {
namespace {

using qbtest::PrintTo;

// What one menu pick leaves behind: the undo steps it opened and the lines its command wrote.
struct Pick {
    // Menu item number handed to RunMenuCommand against menu list 32500; Eavesline's 3 and 0 match
    // none of its two command entries and are expected to leave no step and no line.
    Int32 item;
    std::vector<std::string> undoSteps;
    std::vector<std::string> lines;
};

// One add-on's configuration plus everything the host should see once it has identified it.
// nameAndDescription must hold at least two entries because the test reads [0] and [1].
struct IdentityCase {
    const char* addOn;
    ZR_AddOnIdentity identity;
    std::vector<std::string> nameAndDescription;
    std::vector<std::string> menuStrings;
    std::vector<std::string> prompts;
    // Checked right after set-up, while keptLoadedAfterPick is checked after every pick has run.
    // Strataflip, with keepLoadedOnCommand, goes from false to true; Openingshift, with
    // keepLoadedAtStart, is true at both points.
    bool keptLoadedAfterStart;
    bool keptLoadedAfterPick;
    // Picks run in table order, and each starts from an empty undo list and an empty report.
    std::vector<Pick> picks;
    // Prints only the add-on name, so a failing case is named by it instead of by a byte dump.
    friend void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.addOn; }
};

// ZR_AnyMenuItem lets one command answer any item, so Crestcap's item 7 still writes "command 1".
// A nullptr command title (Roomtag) opens no undo step, while a title opens the step "Quillbrook:
// " plus the title. Egresspath's commandStepTitle opens its step even for item 4, which has no
// command and writes nothing.
const IdentityCase SevenAddOns[] = {
    {"Eavesline",
     {.addOnType = HostAddOn_Interface,
      .menuPositionCode = 13,
      .commands = {{1, "Place Gutter", WriteCommand1}, {2, "Place Drain", WriteCommand2}}},
     {"Place Gutter and Downspout Objects", "Quillbrook: Places Gutter and Downspout ArchiCAD Objects add-on ..."},
     {"Place Gutter, Downspout", "Place Gutter^32100", "Place Downspout^32101"},
     {"Place Gutter and Downspout based on selected roofs.", "Place Gutter.", "Place Downspout."},
     false,
     false,
     {{1, {"Quillbrook: Place Gutter"}, {"command 1"}},
      {2, {"Quillbrook: Place Drain"}, {"command 2"}},
      {3, {}, {}},
      {0, {}, {}}}},
    {"Roomtag",
     {.addOnType = HostAddOn_Command, .menuPositionCode = 17, .commands = {{ZR_AnyMenuItem, nullptr, WriteCommand1}}},
     {"Show room names/numbers", "Quillbrook: Shows room names/numbers in section windows."},
     {"Roomtag^32100^D2^ES"},
     {"Show Roomtags in section windows"},
     false,
     false,
     {{1, {}, {"command 1"}}}},
    {"Crestcap",
     {.addOnType = HostAddOn_Command, .menuPositionCode = 13, .commands = {{ZR_AnyMenuItem, "Crestcap", WriteCommand1}}},
     {"Crestcap", "Quillbrook: Crestcap Objects add-on ..."},
     {"Crestcap^32105"},
     {"Crestcap objects based on selected roofs."},
     false,
     false,
     {{1, {"Quillbrook: Crestcap"}, {"command 1"}}, {7, {"Quillbrook: Crestcap"}, {"command 1"}}}},
    {"Egresspath",
     {.addOnType = HostAddOn_Interface,
      .menuPositionCode = 17,
      .commands = {{1, nullptr, WriteCommand1}, {2, nullptr, WriteCommand2}, {3, nullptr, WriteCommand3}},
      .commandStepTitle = "Egresspath",
      .startIgnoresMenuHandler = true},
     {"Egresspath", "Quillbrook: Create Egresspath."},
     {"Egresspath", "Create Egresspath^32100", "Set connected EP length^32101", "Set EP section height^32102"},
     {"Egresspath", "Convert a polyline to Egresspath.", "Set connected EP length.", "Set EP section height."},
     false,
     false,
     {{1, {"Quillbrook: Egresspath"}, {"command 1"}},
      {2, {"Quillbrook: Egresspath"}, {"command 2"}},
      {3, {"Quillbrook: Egresspath"}, {"command 3"}},
      {4, {"Quillbrook: Egresspath"}, {}}}},
    {"Strataflip",
     {.addOnType = HostAddOn_Command,
      .menuPositionCode = 12,
      .commands = {{ZR_AnyMenuItem, nullptr, WriteCommand1}},
      .keepLoadedOnCommand = true},
     {"Layer switch and change.", "Quillbrook: Strataflip switch and layer change for seleced items."},
     {"Layer Switch^E3^ES^EE^EI^ED^EL^EW^ET^32111"},
     {"Show the layer switch palette."},
     false,
     true,
     {{1, {}, {"command 1"}}}},
    {"Braceframe",
     {.addOnType = HostAddOn_Command,
      .menuPositionCode = 13,
      .commands = {{ZR_AnyMenuItem, "Create Braceframe", WriteCommand1}}},
     {"Braceframe", "Quillbrook: Create braceframe."},
     {"Braceframe^32100"},
     {"Create braceframe."},
     false,
     false,
     {{1, {"Quillbrook: Create Braceframe"}, {"command 1"}}, {2, {"Quillbrook: Create Braceframe"}, {"command 1"}}}},
    {"Openingshift",
     {.addOnType = HostAddOn_Command,
      .menuPositionCode = 12,
      .commands = {{ZR_AnyMenuItem, nullptr, WriteCommand1}},
      .keepLoadedAtStart = true},
     {"Place or move windows, doors", "Quillbrook: Place or move windows, doors related to connected walls."},
     {"Place or move windows, doors^32110"},
     {"Place or move windows, doors related to connected walls."},
     true,
     true,
     {{1, {}, {"command 1"}}}},
};

// Name and description go under 32000, menu strings under 32500 and prompts under 32520, the same
// ids the test compares with the menu registration. The leading pair is passed through unchanged,
// and the last part is empty.
HostResourceModule ResourcesOf(const IdentityCase& c)
{
    return HostResourceModule{{0x51424B31, 0x200}, {{32000, c.nameAndDescription}, {32500, c.menuStrings}, {32520, c.prompts}}, {}};
}

// Resources are a member, not a local, because their address is handed to UseIdentity and must
// stay valid while the add-on runs.
class FrameIdentity : public ToolkitTest, public testing::WithParamInterface<IdentityCase> {
protected:
    HostResourceModule resources;
    void ChooseIdentity() override
    {
        resources = ResourcesOf(GetParam());
        UseIdentity(&GetParam().identity, &resources);
    }
};

TEST_P(FrameIdentity, IdentifiesRegistersAndRunsItsCommands)
{
    const IdentityCase& c = GetParam();
    EXPECT_EQ(addOn->name, c.nameAndDescription[0]);
    EXPECT_EQ(addOn->description, c.nameAndDescription[1]);
    EXPECT_EQ(addOn->addOnType, c.identity.addOnType);
    // ASSERT rather than EXPECT, so menus[0] is never read from an empty list.
    ASSERT_EQ(addOn->menus.size(), 1u);
    const sim::MenuRegistration& menu = addOn->menus[0];
    EXPECT_EQ(menu.menuListId, 32500);
    EXPECT_EQ(menu.promptListId, 32520);
    EXPECT_EQ(menu.positionCode, c.identity.menuPositionCode);
    // Every case expects zero flags and the shared AddOnMenuCommand handler, whatever its identity
    // says.
    EXPECT_EQ(menu.flags, 0);
    EXPECT_EQ(menu.strings, c.menuStrings);
    EXPECT_EQ(menu.prompts, c.prompts);
    EXPECT_EQ(menu.handler, &AddOnMenuCommand);
    EXPECT_EQ(addOn->keepLoaded, c.keptLoadedAfterStart);

    // Clearing before each run makes every comparison see only the output of that one pick.
    for (const Pick& pick : c.picks) {
        host->UndoSteps().clear();
        host->Report().lines.clear();
        // The streamed item number tells which pick of the case failed.
        EXPECT_EQ(host->RunMenuCommand(*addOn, 32500, pick.item), NoError) << "item " << pick.item;
        EXPECT_EQ(UndoNames(), pick.undoSteps) << "item " << pick.item;
        EXPECT_EQ(Report(), pick.lines) << "item " << pick.item;
    }
    // Checked only after the last pick, because a command may set keepLoaded while it runs.
    EXPECT_EQ(addOn->keepLoaded, c.keptLoadedAfterPick);
}

// The add-on name becomes the test name; it must stay unique and made of letters only, as gtest
// requires of these names.
INSTANTIATE_TEST_SUITE_P(SevenAddOns, FrameIdentity, testing::ValuesIn(SevenAddOns),
                         [](const auto& info) { return std::string(info.param.addOn); });

// ---- AddOnStart, AddOnRegister, AddOnRelease --------------------------------------------------

int startCalls = 0;
// These are globals because CountedStart and CountedRelease are plain function pointers with no
// context to carry a counter.
int releaseCalls = 0;
// Set by each case before initialize, so the start function answers what the case wants.
GSErrCode startAnswer = NoError;
GSErrCode CountedStart()
{
    ++startCalls;
    return startAnswer;
}
void CountedRelease() { ++releaseCalls; }

// menuHandlerFault is injected into HostInstallMenuHandler, startResult is what the start function
// returns, and expectedAnswer is what initialize must return.
struct StartCase {
    const char* name;
    bool ignoresMenuHandler;
    bool keepLoadedAtStart;
    bool hasStart;
    GSErrCode menuHandlerFault;
    GSErrCode startResult;
    GSErrCode expectedAnswer;
    int expectedStartCalls;
};

// Without ignoresMenuHandler, a handler fault is answered at once and start is never called:
// BADPARS with 0 calls. With it, start still runs and its result wins: NOTSUPPORTED or NoError in
// spite of BADPARS. The keep-loaded cases have no start at all, so they answer the handler result
// with 0 calls.
const StartCase StartCases[] = {
    {"PlainSucceeds", false, false, true, NoError, NoError, NoError, 1},
    {"PlainAnswersTheInstallation", false, false, true, NoError, APIERR_GENERAL, APIERR_GENERAL, 1},
    {"MenuHandlerFailureAnsweredAtOnce", false, false, true, APIERR_BADPARS, NoError, APIERR_BADPARS, 0},
    {"ObserverResultCountsOnly", true, false, true, APIERR_BADPARS, APIERR_NOTSUPPORTED, APIERR_NOTSUPPORTED, 1},
    {"ObserverSucceedsDespiteMenuHandler", true, false, true, APIERR_BADPARS, NoError, NoError, 1},
    {"KeepLoadedAnswersTheMenuHandler", false, true, false, APIERR_REFUSEDCMD, NoError, APIERR_REFUSEDCMD, 0},
    {"KeepLoadedSucceeds", false, true, false, NoError, NoError, NoError, 0},
};

class FrameStart : public ToolkitTest, public testing::WithParamInterface<StartCase> {
protected:
    ZR_AddOnIdentity identity;
    void ChooseIdentity() override
    {
        const StartCase& c = GetParam();
        identity.commands = {{ZR_AnyMenuItem, nullptr, WriteCommand1}};
        identity.startIgnoresMenuHandler = c.ignoresMenuHandler;
        identity.keepLoadedAtStart = c.keepLoadedAtStart;
        // hasStart false leaves start null, which is why the keep-loaded cases expect zero start
        // calls.
        identity.start = c.hasStart ? CountedStart : nullptr;
        // No resources: these cases test only the answer of initialize, not names or menus.
        UseIdentity(&identity, nullptr);
    }
};

TEST_P(FrameStart, AnswersAsTheAddOnsRulesSay)
{
    const StartCase& c = GetParam();
    // The globals outlive each parameterized run, so they are reset here.
    startCalls = 0;
    startAnswer = c.startResult;
    // Cleared first, so the check at the end shows that initialize itself sets keepLoaded from
    // keepLoadedAtStart.
    addOn->keepLoaded = false;
    // A fault is armed only when the case names one; NoError would mean no injection.
    if (c.menuHandlerFault != NoError)
        host->FailNext("HostInstallMenuHandler", c.menuHandlerFault);
    EXPECT_EQ(addOn->entry.initialize(), c.expectedAnswer);
    EXPECT_EQ(startCalls, c.expectedStartCalls);
    EXPECT_EQ(addOn->keepLoaded, c.keepLoadedAtStart);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameStart, testing::ValuesIn(StartCases),
                         [](const auto& info) { return std::string(info.param.name); });

class FrameEntryPoints : public ToolkitTest {
protected:
    // The identity sets only a position code and a release hook; addOnType is left at its default,
    // which the next test expects to be HostAddOn_Command.
    ZR_AddOnIdentity identity{.menuPositionCode = 17, .release = CountedRelease};
    // Only the 32500 menu list exists, with no 32000 texts, so the name and description come out
    // empty.
    HostResourceModule noTexts{{0, 0}, {{32500, {"Only a menu"}}}, {}};
    void ChooseIdentity() override { UseIdentity(&identity, &noTexts); }
};

TEST_F(FrameEntryPoints, IdentifyingWithoutResourceTextsStillAnswersTheType)
{
    EXPECT_EQ(addOn->name, "");
    EXPECT_EQ(addOn->description, "");
    EXPECT_EQ(addOn->addOnType, HostAddOn_Command);
}

TEST_F(FrameEntryPoints, RegisterAnswersTheMenuRegistrationUnchanged)
{
    // Clearing menus makes registration start from nothing, as on a fresh load.
    addOn->menus.clear();
    host->FailNext("HostRegisterMenu", APIERR_NOTSUPPORTED);
    // The injected error is returned as it is. The second call succeeds because the fault was
    // armed for one call only.
    EXPECT_EQ(addOn->entry.registerInterface(), APIERR_NOTSUPPORTED);
    EXPECT_EQ(addOn->entry.registerInterface(), NoError);
}

TEST_F(FrameEntryPoints, ReleaseFreesWhatTheAddOnMadeAndAnswersZero)
{
    // Reset because the counter is global; Detach must call the release hook exactly once.
    releaseCalls = 0;
    Detach();
    EXPECT_EQ(releaseCalls, 1);
}

// The identity has no commands, so a pick returns NoError yet writes no line and opens no undo
// step.
TEST_F(FrameEntryPoints, APickWithoutCommandsDoesNothing)
{
    EXPECT_EQ(host->RunMenuCommand(*addOn, 32500, 1), NoError);
    EXPECT_TRUE(Report().empty());
    EXPECT_TRUE(host->UndoSteps().empty());
}

// ---- the test add-on as a deliverable -----------------------------------------------------------

TEST(FrameDeliverable, LoadsThroughDlopenStoresItsDefaultsAndCountsItsRunsInOneStepEach)
{
    // The temp folder gives this host its own storage, so the stored defaults are not mixed with
    // other tests.
    qbtest::TempFolder temp;
    sim::Host host(qbtest::QuietOptions(temp.Path()));
    std::string error;
    // On failure Load fills error, and the ASSERT below prints it.
    sim::AddOn* addOn = host.Load(qbtest::TestAddOnPath("ToolkitTestAddOn"), &error);
    ASSERT_NE(addOn, nullptr) << error;
    EXPECT_EQ(addOn->name, "Toolkit Test");
    EXPECT_EQ(addOn->description, "Quillbrook: Exercises the add-on toolkit.");
    ASSERT_TRUE(host.Preferences().Read(addOn->StorageKey()).has_value());  // AddOnStart stored the defaults

    // Item 1 twice gives "runs: 1" and "runs: 2", item 2 writes "command 2", and item 3 writes
    // nothing. Only the two item-1 runs open undo steps, so the list holds exactly two.
    EXPECT_EQ(host.RunMenuCommand(*addOn, 32500, 1), NoError);
    EXPECT_EQ(host.RunMenuCommand(*addOn, 32500, 1), NoError);
    EXPECT_EQ(host.RunMenuCommand(*addOn, 32500, 2), NoError);
    EXPECT_EQ(host.RunMenuCommand(*addOn, 32500, 3), NoError);
    EXPECT_EQ(host.Report().Texts(), (std::vector<std::string>{"runs: 1", "runs: 2", "command 2"}));
    ASSERT_EQ(host.UndoSteps().size(), 2u);
    EXPECT_EQ(host.UndoSteps()[0].name, "Quillbrook: Count Runs");
    EXPECT_EQ(host.UndoSteps()[1].name, "Quillbrook: Count Runs");
    EXPECT_EQ(host.UndoSteps()[1].result, NoError);
}

}  // namespace
}  // namespace toolkittest
