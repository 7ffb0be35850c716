// The settings dialog with the host's object settings, and the items that fill themselves: the
// font pop-up, the value pop-up of a parameter and the user control.
#include "CasePrinting.hpp"
#include "HostAPI/UserControls.h"
#include "ZR_DlgObjectSettingController.hpp"
#include "ZR_PopUps.hpp"
#include "dialogs/DialogRecords.hpp"
#include "support/ProjectSupport.hpp"

namespace toolkittest {
namespace {

using qbtest::PrintTo;

// addOnDataToObject pushes width into the gutterWidth parameter; saveObjectSettingDlgChanges reads
// it back after the host's dialog and counts how often that happens.
class SettingsGutter : public ZR_Object {
public:
    explicit SettingsGutter(Int32 libIndex) : ZR_Object(libIndex, TestGutterId) {}
    ~SettingsGutter() = default;
    GSErrCode addOnDataToObject(ZR_Params& params) override { return params.SetRealValue("gutterWidth", width); }
    GSErrCode calculatedDataToParams(ZR_Params&) override { return NoError; }
    GSErrCode saveObjectSettingDlgChanges() override
    {
        ++saves;
        // A negative index means gutterWidth is absent from params; width then keeps its old
        // value.
        const Int32 index = ZR_FindParamIndex(params, "gutterWidth");
        // params is a handle; dereferencing it gives the libPartParameter array that the index
        // points into.
        if (index >= 0)
            width = reinterpret_cast<const libPartParameter*>(*params)[index].value.real;
        return NoError;
    }
    // 0.15 is the widthAfter of every case that never changes the width.
    double width = 0.15;
    int saves = 0;
};

// The scripts address the dialog by this id.
constexpr short SettingsId = 32540;

// Item 3 is passed to the base controller and is the item ClickSettings clicks to run the host's
// object settings; items 4 to 7 are the font pop-up, the layer control, the profile pop-up and the
// width edit.
class GutterSettings : public ZR_DlgObjectSettingController {
public:
    GutterSettings(SettingsGutter* gutter, Int32 libIndex)
        : ZR_DlgObjectSettingController(SettingsId, 3, gutter),
          gutter(gutter),
          fonts(*this, 4),
          layer(*this, 5, SettingsId, HostUserControl_Layer),
          profiles(*this, 6, libIndex, "profile"),
          width(*this, 7)
    {
        // Attached in the constructor and detached in the destructor, so the dialog only receives
        // item events while it exists.
        AttachToAllItems(*this);
    }
    ~GutterSettings() override { DetachFromAllItems(*this); }

    // Each opening writes the items once, so every case starts at writes = 1.
    void PanelOpened(const DG::PanelOpenEvent&) override { WriteItems(); }
    void PanelClosed(const DG::PanelCloseEvent&) override {}
    // Copies the edit back into the gutter and keeps the chosen font index; reads counts the
    // calls.
    void ReadItems() override
    {
        ++reads;
        gutter->width = width.GetValue();
        font = fonts.GetSelectedFont();
    }
    void WriteItems() override
    {
        ++writes;
        width.SetValue(gutter->width);
    }

    SettingsGutter* gutter;
    ZR_PopUpFont fonts;
    ZR_UserControl layer;
    ZR_PopUpParamValueStr profiles;
    DG::RealEdit width;
    int reads = 0;
    int writes = 0;
    Int16 font = 0;
};

// Pop-up items are numbered from 1, so the loop runs from 1 to GetItemCount inclusive.
std::vector<std::string> EntriesOf(const DG::PopUp& popUp)
{
    std::vector<std::string> entries;
    for (short i = 1; i <= popUp.GetItemCount(); ++i)
        entries.push_back(popUp.GetItemText(i).ToUtf8());
    return entries;
}

class DialogItems : public ProjectToolkitTest {
protected:
    void SetUp() override
    {
        ProjectToolkitTest::SetUp();
        gutterIndex = LibIndexOf(*host, TestGutterId);
        // Font 1, Arial, is already in the state. Appending nullopt leaves index 2 as a deleted
        // slot between it and fonts 3 and 4.
        auto& fonts = State().Attributes(HostFontID).entries;
        fonts.push_back(std::nullopt);  // font 2 was deleted
        fonts.push_back(Font(3, "Courier New"));
        fonts.push_back(Font(4, "Times"));
    }
    // Fills both the record header and the entry's own name, so both lookups find the same text.
    static sim::project::AttributeEntry Font(Int16 index, const char* name)
    {
        sim::project::AttributeEntry font;
        font.record.header.typeID = HostFontID;
        font.record.header.index = index;
        // strcpy into the fixed header buffer is sound here only because the names passed in are
        // short.
        std::strcpy(font.record.header.name, name);
        font.name = name;
        return font;
    }
    Int32 gutterIndex = 0;
};

TEST_F(DialogItems, FontPopUpListsExistingFontsAndKeepsTheirIndices)
{
    SettingsGutter gutter(gutterIndex);
    GutterSettings dialog(&gutter, gutterIndex);
    EXPECT_EQ(EntriesOf(dialog.fonts), (std::vector<std::string>{"Arial", "Courier New", "Times"}));
    struct Case {
        short item;
        Int16 font;
    };
    // Items 1, 2 and 3 map to fonts 1, 3 and 4, skipping deleted font 2; item 4 lies past the list
    // and item 0 before it, and both give 0.
    for (const Case& c : {Case{1, 1}, Case{2, 3}, Case{3, 4}, Case{4, 0}, Case{0, 0}})
        EXPECT_EQ(dialog.fonts.FontIndexOf(c.item), c.font) << "item " << c.item;
    EXPECT_EQ(dialog.fonts.ItemOfFont(3), 2);
    EXPECT_EQ(dialog.fonts.ItemOfFont(2), 0);  // deleted: not listed
    dialog.fonts.SelectFont(4);
    EXPECT_EQ(dialog.fonts.GetSelectedItem(), 3);
    EXPECT_EQ(dialog.fonts.GetSelectedFont(), 4);
    // Selecting the unlisted font 2 leaves font 1, the first entry, selected rather than the
    // earlier 4.
    dialog.fonts.SelectFont(2);
    EXPECT_EQ(dialog.fonts.GetSelectedFont(), 1);
    // A deleted font is skipped without a report line.
    EXPECT_TRUE(Report().empty());
}

TEST_F(DialogItems, FontPopUpFailuresLeaveItShorterOrEmpty)
{
    SettingsGutter gutter(gutterIndex);
    // A NoError fault lets one call pass, so the real fault lands on a later read. Font 2's read
    // fails with GENERAL; the list is unchanged because font 2 is not listed anyway, but the
    // failure is reported.
    host->FailNext("ACAPI_Attribute_Get", NoError);
    host->FailNext("ACAPI_Attribute_Get", APIERR_GENERAL);  // font 2's read fails otherwise than deleted
    {
        GutterSettings dialog(&gutter, gutterIndex);
        EXPECT_EQ(EntriesOf(dialog.fonts), (std::vector<std::string>{"Arial", "Courier New", "Times"}));
    }
    host->FailNext("ACAPI_Attribute_Get", NoError);
    host->FailNext("ACAPI_Attribute_Get", NoError);
    // Font 3 failing drops it, so item 2 now maps to font 4.
    host->FailNext("ACAPI_Attribute_Get", APIERR_BADINDEX);  // font 3
    {
        GutterSettings dialog(&gutter, gutterIndex);
        EXPECT_EQ(EntriesOf(dialog.fonts), (std::vector<std::string>{"Arial", "Times"}));
        EXPECT_EQ(dialog.fonts.FontIndexOf(2), 4);
    }
    // When the count itself fails the pop-up stays empty, and this failure alone gets an "Error
    // in" line with an alert.
    host->FailNext("ACAPI_Attribute_GetNum", APIERR_BADID);
    {
        GutterSettings dialog(&gutter, gutterIndex);
        EXPECT_TRUE(EntriesOf(dialog.fonts).empty());
    }
    EXPECT_EQ(Report(), (std::vector<std::string>{"ACAPI_Attribute_Get : -2130313215", "ACAPI_Attribute_Get : -2130313114",
                                                  "Error in ACAPI_Attribute_GetNum : -2130313115"}));
    EXPECT_TRUE(host->Report().lines.back().withAlert);
}

TEST_F(DialogItems, ValuePopUpListsTheParametersValuesOrStaysEmpty)
{
    SettingsGutter gutter(gutterIndex);
    {
        GutterSettings dialog(&gutter, gutterIndex);
        EXPECT_EQ(EntriesOf(dialog.profiles), (std::vector<std::string>{"Flat", "Round", "Angled"}));
        EXPECT_EQ(dialog.profiles.Error(), NoError);
    }
    // A failed value-list request leaves the pop-up empty, and Error() keeps the code.
    host->FailNext("HostUtilityRequest:GPVL", APIERR_GENERAL);
    {
        GutterSettings dialog(&gutter, gutterIndex);
        EXPECT_TRUE(EntriesOf(dialog.profiles).empty());
        EXPECT_EQ(dialog.profiles.Error(), APIERR_GENERAL);
    }
    {
        // Library index 9999 fails when the parameters are opened, which gives the second report
        // line.
        GutterSettings dialog(&gutter, 9999);
        EXPECT_TRUE(EntriesOf(dialog.profiles).empty());
    }
    EXPECT_EQ(Report(), (std::vector<std::string>{"ZR_PopUpParamValueStr::ZR_PopUpParamValueStr() error : -2130313215",
                                                  "ZR_Params::OpenParametersID() error : -2130313114, libInd: 9999"}));
    // Whatever path the pop-up took, no edit is left open and none was closed without being
    // opened.
    EXPECT_FALSE(Edits().IsOpen());
    EXPECT_EQ(Edits().StrayCloseCount(), 0);
}

TEST_F(DialogItems, UserControlIsBoundToTheHostsPicker)
{
    SettingsGutter gutter(gutterIndex);
    GutterSettings dialog(&gutter, gutterIndex);
    EXPECT_EQ(dialog.layer.Error(), NoError);
    const DG::DialogState* state = DG::FindDialog(dialog.GetId());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->FindItem(5)->userControlType, HostUserControl_Layer);

    // Without a dialog id and control type the control still reports NoError; a wrong dialog id
    // (12345) gives BADPARS.
    ZR_UserControl unbound(dialog, 5);
    EXPECT_EQ(unbound.Error(), NoError);
    ZR_UserControl wrongDialog(dialog, 5, 12345, HostUserControl_Pen);
    EXPECT_EQ(wrongDialog.Error(), APIERR_BADPARS);
}

// ---- the settings button and the host's object settings dialog ---------------------------------

struct SettingsCase {
    const char* name;
    std::vector<nlohmann::json> script;
    std::function<void(sim::Host&)> fault;
    short result;
    double widthAfter;
    // Cases that never reach the host's OK expect 1.
    int writes;  // WriteItems calls: one when the dialog opens, one more after the host's OK
    int saves;
    std::vector<std::string> lines;
    bool alert;
};

// Item 3 runs the host's object settings and item 2 closes the dialog with result 2.
const nlohmann::json ClickSettings{{"do", "clickItem"}, {"dialog", SettingsId}, {"item", 3}};
const nlohmann::json OkSettings{{"do", "ok"}, {"dialog", SettingsId}};
const nlohmann::json CancelSettings{{"do", "clickItem"}, {"dialog", SettingsId}, {"item", 2}};

// An OK in the object settings with gutterWidth 0.4 saves once, writes the items twice and leaves
// width 0.4. Cancel there is silent and the dialog stays open until item 2. Either injected
// failure gives two report lines and an alert. setItem 0.3 followed by OK reaches the gutter
// through ReadItems alone.
const SettingsCase SettingsCases[] = {
    {"ObjectSettingsOkReturnsIntoObjectAndItems",
     {ClickSettings, {{"do", "objectSettings"}, {"parameters", {{"gutterWidth", 0.4}}}}, OkSettings},
     [](sim::Host&) {}, 1, 0.4, 2, 1, {}, false},
    {"ObjectSettingsCancelIsSilentAndTheDialogStaysOpen",
     {ClickSettings, {{"do", "objectSettings"}, {"button", "Cancel"}}, CancelSettings}, [](sim::Host&) {}, 2, 0.15, 1,
     0, {}, false},
    {"ObjectSettingsFailureIsReportedAndAlerted", {ClickSettings, OkSettings},
     [](sim::Host& h) { h.FailNext("HostInterfaceRequest:OBJS", APIERR_GENERAL); }, 1, 0.15, 1, 0,
     {"ZR_DlgObjectSettingController::openObjectSettingDlg :APIIo_ObjectSettingsID error: -2130313215",
      "Open Object Setting Dialog error! See Info->Report for more details."},
     true},
    {"DefaultsRefused", {ClickSettings, OkSettings},
     [](sim::Host& h) { h.FailNext("ACAPI_Element_ChangeDefaults", APIERR_BADPARS); }, 1, 0.15, 1, 0,
     {"ZR_DlgObjectSettingController::changeDefaultParametersForObjectSettingDialog :ACAPI_Element_ChangeDefaults "
      "error: -2130313112",
      "Open Object Setting Dialog error! See Info->Report for more details."},
     true},
    {"OkWithoutTheHostsDialog", {{{"do", "setItem"}, {"dialog", SettingsId}, {"item", 7}, {"value", 0.3}}, OkSettings},
     [](sim::Host&) {}, 1, 0.3, 1, 0, {}, false},
};

class ObjectSettingsButton : public DialogItems, public testing::WithParamInterface<SettingsCase> {};

TEST_P(ObjectSettingsButton, RunsTheHostsDialogAndKeepsTheAddOnsDialogOpen)
{
    const SettingsCase& c = GetParam();
    SettingsGutter gutter(gutterIndex);
    // Set to 0 here and checked after the dialog, so the host's dialog must leave the element's
    // floor index as it was.
    gutter.Element().header.floorInd = 0;
    for (const nlohmann::json& action : c.script)
        host->User().Push(action);
    // Armed after the script is queued and before the dialog runs.
    c.fault(*host);
    {
        GutterSettings dialog(&gutter, gutterIndex);
        dialog.Invoke();
        EXPECT_EQ(dialog.Result(), c.result);
        EXPECT_EQ(dialog.writes, c.writes);
        // One read when the dialog ends with OK, plus one when the script starts with the settings
        // click. The first case gives 1+1=2, the cancel case 0+1=1, and OkWithoutTheHostsDialog
        // 1+0=1.
        EXPECT_EQ(dialog.reads, (c.result == 1 ? 1 : 0) + (c.script[0] == ClickSettings ? 1 : 0));
    }
    EXPECT_DOUBLE_EQ(gutter.width, c.widthAfter);
    EXPECT_EQ(gutter.saves, c.saves);
    EXPECT_EQ(gutter.Element().header.floorInd, 0);
    EXPECT_EQ(Report(), c.lines);
    EXPECT_EQ(!host->Alerts().empty(), c.alert);
    EXPECT_TRUE(host->User().Faults().empty()) << host->User().Faults()[0];
    // The whole script must have been used.
    EXPECT_TRUE(host->User().IsEmpty());
    EXPECT_FALSE(Edits().IsOpen());
    // Every edit opened during the dialog was closed again.
    EXPECT_EQ(Edits().OpenCount(), Edits().CloseCount());
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectSettingsButton, testing::ValuesIn(SettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace toolkittest
