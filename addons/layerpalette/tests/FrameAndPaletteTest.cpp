// Strataflip's frame and palette window: identity and menu, the palette toggle with its check
// mark, the host's close and hide messages, a message for another window, a refused window and
// the release.
#include <algorithm>

#include "CasePrinting.hpp"
#include "StrataflipFixture.hpp"
#include "dialogs/PaletteWindows.hpp"

namespace strataflip_test {
namespace {

using qbtest::PrintTo;

TEST_F(StrataflipTest, IdentifiesRegistersItsMenuAndCatchesTheSelection)
{
    // The add-on registers its texts, one menu command with its prompt, and nothing else.
    ExpectRegistration({"Layer switch and change.",
                        "Quillbrook: Strataflip switch and layer change for seleced items.",
                        HostAddOn_Command,
                        12,
                        {"Layer Switch^E3^ES^EE^EI^ED^EL^EW^ET^32111"},
                        {"Show the layer switch palette."}});
    // A selection-change handler is installed as soon as the add-on loads.
    EXPECT_NE(sim::project::Project(*host).InstallsOf(*addOn).selectionChange, nullptr);
    EXPECT_FALSE(addOn->keepLoaded);
    EXPECT_EQ(Palette(), nullptr);  // nothing is made before the first command

    // The first command builds the palette, and from then on the add-on asks to stay loaded.
    Toggle();
    EXPECT_TRUE(addOn->keepLoaded);
    EXPECT_TRUE(host->UndoSteps().empty());
}

TEST_F(StrataflipTest, ThePaletteIsTheLayerSwitchResource)
{
    Toggle();
    const DG::DialogState* palette = Palette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->title.ToUtf8(), "Layer Switch");
    EXPECT_EQ(palette->width, 160);
    EXPECT_EQ(palette->height, 150);
    struct Expected {
        short item;
        HostItemKind kind;
        DGRect rect;
        Int32 icon;
        const char* tooltip;
    };
    const Expected items[] = {
        {ListItem, HostItemKind::ListBox, {5, 25, 155, 145}, 0, ""},
        {RefreshItem, HostItemKind::Button, {5, 1, 30, 21}, 32105, "Refresh layers list"},
        {ChangeLayerItem, HostItemKind::Button, {35, 1, 68, 21}, 32106, "Change the layer of seleced items"},
        {LayersRadio, HostItemKind::IconPushRadio, {87, 1, 120, 21}, 32107, "Show layers"},
        {CombinationsRadio, HostItemKind::IconPushRadio, {122, 1, 155, 21}, 32108, "Show group of layers"},
    };
    // Each item is checked for its kind, rectangle, icon and tooltip. The list alone has no icon
    // and an empty tooltip.
    for (const Expected& e : items) {
        const DG::ItemState& item = PaletteItem(e.item);
        EXPECT_EQ(item.kind, e.kind) << "item " << e.item;
        EXPECT_EQ(item.rect, e.rect) << "item " << e.item;
        EXPECT_EQ(item.imageId, e.icon) << "item " << e.item;
        EXPECT_EQ(item.tooltip.ToUtf8(), e.tooltip) << "item " << e.item;
    }
    // The two radios share one group, so choosing one clears the other.
    EXPECT_EQ(PaletteItem(LayersRadio).radioGroup, PaletteItem(CombinationsRadio).radioGroup);
}

TEST_F(StrataflipTest, ToggleShowsAndClosesThePaletteWithTheCheckMark)
{
    Toggle();
    EXPECT_TRUE(PaletteVisible());
    EXPECT_TRUE(MenuChecked());
    // The palette is registered with the host as a modeless window under PaletteId.
    const sim::ModelessWindow* window = host->Get<sim::PaletteWindows>().Find(PaletteId);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->controlFlags, 1015);

    Toggle();
    EXPECT_FALSE(PaletteVisible());
    EXPECT_FALSE(MenuChecked());
    Toggle();
    EXPECT_TRUE(PaletteVisible());
    EXPECT_TRUE(MenuChecked());
    // Reopening reuses the one registered window instead of adding a second.
    EXPECT_EQ(host->Get<sim::PaletteWindows>().Windows().size(), 1u);
}

// The palette after the user's toggles and the host's messages.
struct MessageCase {
    const char* name;
    std::vector<std::string> steps;  // "toggle" or a message
    bool visible;
};

class PaletteMessages : public StrataflipTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(PaletteMessages, HideShowAndCloseThePalette)
{
    // Each step is either a menu toggle or a host palette message sent for PaletteId. At the end
    // the menu check mark must match the visibility.
    for (const std::string& step : GetParam().steps) {
        if (step == "toggle")
            Toggle();
        else
            Act({{{"do", "paletteMessage"}, {"message", step}, {"palette", PaletteId}}});
    }
    EXPECT_EQ(PaletteVisible(), GetParam().visible);
    EXPECT_EQ(MenuChecked(), GetParam().visible);
}

// hideEnd brings back only a palette that was open when hideBegin came. A closed palette stays
// closed until the menu opens it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteMessages,
    testing::Values(MessageCase{"CloseClosesIt", {"toggle", "close"}, false},
                    MessageCase{"HideBeginHidesIt", {"toggle", "hideBegin"}, false},
                    MessageCase{"HideEndShowsItAgain", {"toggle", "hideBegin", "hideEnd"}, true},
                    MessageCase{"HideEndLeavesAClosedPaletteClosed", {"toggle", "close", "hideBegin", "hideEnd"}, false},
                    MessageCase{"TheMenuReopensAClosedPalette", {"toggle", "close", "toggle"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrataflipTest, MessagesForAnotherWindowAreIgnored)
{
    Toggle();
    const sim::ModelessWindow* window = host->Get<sim::PaletteWindows>().Find(PaletteId);
    ASSERT_NE(window, nullptr);
    for (HostPaletteMessage message : {HostPalette_Close, HostPalette_HideBegin})
        EXPECT_EQ(host->CallAddOn(*addOn, "control", [&] { return window->callback(32507, message, 0); }), NoError);
    EXPECT_TRUE(PaletteVisible());
    EXPECT_TRUE(MenuChecked());
}

TEST_F(StrataflipTest, ARefusedWindowIsAlertedAndThePaletteOpensAllTheSame)
{
    // The host refuses the window registration once. The failure is alerted with the host's code,
    // and the palette shows anyway.
    host->FailNext("ACAPI_RegisterModelessWindow", APIERR_REFUSEDCMD);
    Toggle();
    EXPECT_EQ(ReportAlerts(),
              std::vector<std::string>{"ZR_Palette::PanelOpened: ACAPI_RegisterModelessWindow failed: -2130312312"});
    EXPECT_TRUE(PaletteVisible());
}

// AddOnRelease, called as the host calls it before unloading (the add-on stays loaded here so
// that what it left installed can be seen).
TEST_F(StrataflipTest, ReleaseRemovesTheSelectionHandlerAndThePalette)
{
    Toggle();
    SelectElements({WallsObject});
    // Release runs while the palette is open and after a selection change, and it answers NoError.
    EXPECT_EQ(host->CallAddOn(*addOn, "AddOnRelease", [&] { return addOn->entry.freeData(); }), NoError);
    EXPECT_EQ(sim::project::Project(*host).InstallsOf(*addOn).selectionChange, nullptr);
    EXPECT_EQ(Palette(), nullptr);
    EXPECT_TRUE(host->Get<sim::PaletteWindows>().Windows().empty());
    // With the palette gone, the menu check mark is cleared.
    EXPECT_FALSE(MenuChecked());
    SelectElements({DoorsObject});  // nobody listens any more
}

// The host refuses to forget the selection handler and the palette window: the release still
// deletes the palette, and what the host goes on sending finds no palette and does nothing.
TEST_F(StrataflipTest, ReleaseWhenTheHostKeepsTheHandlersDeletesThePaletteAllTheSame)
{
    Toggle();
    // Both removals fail once, so the handler stays installed and the window stays registered.
    host->FailNext("HostCatchSelectionChange", APIERR_GENERAL);
    host->FailNext("HostUnregisterModelessWindow", APIERR_WINDNOTEXIST);
    EXPECT_EQ(host->CallAddOn(*addOn, "AddOnRelease", [&] { return addOn->entry.freeData(); }), NoError);
    EXPECT_EQ(Palette(), nullptr);
    // The palette is deleted anyway, and the unregister is not retried.
    EXPECT_EQ(host->CallCount("HostUnregisterModelessWindow"), 1);
    // The selection change and the hide message find no palette and write nothing to the report.
    SelectElements({DoorsObject});
    Act({{{"do", "paletteMessage"}, {"message", "hideBegin"}, {"palette", PaletteId}}});
    EXPECT_TRUE(ReportTexts().empty());
}

// The selection handler cannot be installed: the start answers the host's error, and the palette
// works without following the selection.
TEST_F(StrataflipTest, AStartWithoutTheSelectionHandlerAnswersItsError)
{
    // The add-on is unloaded so that its start can run again with the handler install failing.
    host->Unload(addOn);
    host->FailNext("HostCatchSelectionChange", APIERR_REFUSEDCMD);
    std::string error;
    addOn = host->Load(qbtest::AddOnPath("Strataflip"), &error);
    ASSERT_NE(addOn, nullptr) << error;
    const auto& log = host->Log().lines;
    // The start's answer is read from the host's load log, which records the error code.
    EXPECT_NE(std::find(log.begin(), log.end(), "[load] AddOnStart answered " + std::to_string(APIERR_REFUSEDCMD)),
              log.end());
    EXPECT_EQ(sim::project::Project(*host).InstallsOf(*addOn).selectionChange, nullptr);
    // Without the handler the palette still opens.
    Toggle();
    EXPECT_TRUE(PaletteVisible());
}

TEST_F(StrataflipTest, ReleaseWithoutAPaletteRemovesTheSelectionHandler)
{
    // Release before any Toggle, when no palette exists, still removes the handler.
    EXPECT_EQ(host->CallAddOn(*addOn, "AddOnRelease", [&] { return addOn->entry.freeData(); }), NoError);
    EXPECT_EQ(sim::project::Project(*host).InstallsOf(*addOn).selectionChange, nullptr);
}

}  // namespace
}  // namespace strataflip_test
