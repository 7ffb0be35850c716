// The modal dialog base and the info dialog with "Do not show this message again.".
#include "CasePrinting.hpp"
#include "ToolkitFixture.hpp"
#include "ZR_DlgNotify.hpp"
#include "dialogs/DialogRecords.hpp"

namespace toolkittest {
namespace {

using qbtest::PrintTo;

// A record whose `flag` is the do-not-show flag of the message.
class InfoPrefs : public TestPrefs {};

// The info dialog as Eavesline and Crestcap derive it.
class SelectInfo : public ZR_DlgNotify {
public:
    // Suppression comes from the stored flag, so a nonzero flag stops the dialog before it opens.
    explicit SelectInfo(InfoPrefs* prefs, ZR_NotifyLayout layout = ZR_NotifyLayout::OkOnly)
        : ZR_DlgNotify(prefs, layout), prefs(prefs)
    {
        suppressed = prefs->block.flag != 0;
    }
    // The box is unchecked on every opening; a tick therefore never carries over from an earlier
    // showing.
    void PanelOpened(const DG::PanelOpenEvent&) override
    {
        text.SetText("Select the gutters, then click the points.");
        checkBox.Uncheck();
    }
    // Runs on OK and on the close box alike, so both store the box state into the record.
    void PanelClosed(const DG::PanelCloseEvent&) override
    {
        suppressed = checkBox.IsChecked();
        prefs->block.flag = suppressed ? 1 : 0;
    }

private:
    InfoPrefs* prefs;
};

struct InfoCase {
    const char* name;
    // Written to stored preferences before the dialog; 1 makes the case suppressed.
    char storedFlag;
    std::vector<sim::Action> script;
    bool shown;
    bool suppressedAfter;
    bool stores;
};

// In the OK-only layout item 3 is the check box.
const sim::Action Tick{{"do", "clickItem"}, {"dialog", 32547}, {"item", 3}};
const sim::Action Ok{{"do", "ok"}, {"dialog", 32547}};
const sim::Action CloseBox{{"do", "cancel"}, {"dialog", 32547}};

class InfoDialog : public ToolkitTest, public testing::WithParamInterface<InfoCase> {};

TEST_P(InfoDialog, ShowsUnlessSuppressedAndStoresTheTick)
{
    const InfoCase& c = GetParam();
    // Preferences are filled under the add-on's key with version 6400, the struct copied byte for
    // byte; InfoPrefs then reads its flag from there.
    TestPrefsBlock stored{};
    stored.head.version = 6400;
    stored.flag = c.storedFlag;
    host->Preferences().Write(addOn->StorageKey(), {6400, 0x5757, std::vector<char>(reinterpret_cast<char*>(&stored),
                                                                                   reinterpret_cast<char*>(&stored + 1))});
    InfoPrefs prefs;
    for (const sim::Action& action : c.script)
        host->User().Push(action);
    {
        SelectInfo info(&prefs);
        info.Show();
        EXPECT_EQ(info.Suppressed(), c.suppressedAfter);
    }
    // A null result means the dialog never opened.
    const DG::DialogState* shown = host->Get<sim::DialogRecords>().LastClosed(32547);
    ASSERT_EQ(shown != nullptr, c.shown);
    if (shown != nullptr) {
        EXPECT_EQ(shown->title.ToUtf8(), "Info...");
        EXPECT_EQ(shown->FindItem(2)->text.ToUtf8(), "Select the gutters, then click the points.");
    }
    // Preferences are written once, and only when the box was ticked.
    EXPECT_EQ(host->CallCount("ACAPI_SetPreferences"), c.stores ? 1 : 0);
    auto held = host->Preferences().Read(addOn->StorageKey());
    ASSERT_TRUE(held.has_value());
    // A tick stores 1; otherwise the stored flag is left as it was.
    EXPECT_EQ(reinterpret_cast<const TestPrefsBlock*>(held->data.data())->flag, c.stores ? 1 : c.storedFlag);
    EXPECT_TRUE(host->User().Faults().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, InfoDialog,
                         testing::Values(InfoCase{"OkWithoutTick", 0, {Ok}, true, false, false},
                                         InfoCase{"TickAndOk", 0, {Tick, Ok}, true, true, true},
                                         InfoCase{"TickAndCloseBox", 0, {Tick, CloseBox}, true, true, true},
                                         InfoCase{"NoAnswerIsTheCloseBox", 0, {}, true, false, false},
                                         InfoCase{"SuppressedIsNeverShown", 1, {Ok}, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InfoDialog, SuppressedDialogLeavesTheScriptAlone)
{
    InfoPrefs prefs;
    prefs.block.flag = 1;
    host->User().Push(Ok);
    SelectInfo info(&prefs);
    info.Show();
    // A suppressed dialog takes no action, so the pushed Ok is still queued; Clear discards it.
    EXPECT_FALSE(host->User().IsEmpty());
    host->User().Clear();
}

// The Egresspath layout: OK and Cancel, the message on item 3 and the check box on item 4; the
// command decides what to do with the result.
class InfoWithCancel : public ToolkitTest {
protected:
    // The third resource part holds the info dialog in its OK/Cancel layout.
    HostResourceModule resources{{0, 0}, {}, {toolkittest::InfoDialog(ZR_NotifyLayout::OkCancel)}};
    void ChooseIdentity() override { UseIdentity(&plainIdentity, &resources); }
};

TEST_F(InfoWithCancel, ItemsSitWhereTheLayoutSaysAndCancelAnswersTwo)
{
    InfoPrefs prefs;
    struct Case {
        std::vector<sim::Action> script;
        short result;
        bool ticked;
    };
    const sim::Action tick4{{"do", "clickItem"}, {"dialog", 32547}, {"item", 4}};
    const sim::Action cancelButton{{"do", "clickItem"}, {"dialog", 32547}, {"item", 2}};
    // prefs is shared by all three runs; the third expects an unticked flag even after the second
    // run stored a tick, because opening unchecks the box and closing writes 0.
    for (const Case& c : {Case{{Ok}, 1, false}, Case{{tick4, cancelButton}, 2, true}, Case{{cancelButton}, 2, false}}) {
        for (const sim::Action& action : c.script)
            host->User().Push(action);
        SelectInfo info(&prefs, ZR_NotifyLayout::OkCancel);
        info.Invoke();
        EXPECT_EQ(info.Result(), c.result);
        EXPECT_EQ(prefs.block.flag != 0, c.ticked);
        const DG::DialogState* shown = host->Get<sim::DialogRecords>().LastClosed(32547);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->FindItem(3)->text.ToUtf8(), "Select the gutters, then click the points.");
    }
    EXPECT_TRUE(host->User().Faults().empty());
}

}  // namespace
}  // namespace toolkittest
