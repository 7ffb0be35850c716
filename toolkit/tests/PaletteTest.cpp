// The palette base with the toggle command and control callback of a palette add-on: the menu
// check mark, the host's hide and show messages, the close request and the release.
#include "CasePrinting.hpp"
#include "ToolkitFixture.hpp"
#include "ZR_Palette.hpp"
#include "dialogs/PaletteWindows.hpp"

namespace toolkittest {
namespace {

using qbtest::PrintTo;

// Both the window registered and the referenceId that PaletteControl expects.
constexpr short PaletteId = 32505;
// Passed on when the window is registered and checked on the registered window.
constexpr Int32 WindowFlags = 1015;
// %d receives the error code returned by the host.
const char* const RefusedFormat = "ZR_Palette::PanelOpened: ACAPI_RegisterModelessWindow failed: %d";

class TestPalette : public ZR_Palette {
public:
    TestPalette() : ZR_Palette(PaletteId, GS::Guid("{9597C98D-95BD-48d9-9999-C2297834807B}")) {}
};

// Created by the first toggle, read by the control callback and deleted and cleared by the
// release; nullptr while there is no palette.
ZR_Palette* thePalette = nullptr;

// Forwards the host's message and the window's reference id to the shared handler, which answers
// NoError for other ids, unknown messages and a missing palette.
GSErrCode PaletteControl(Int32 referenceId, HostPaletteMessage message, std::intptr_t)
{
    return ZR_HandlePaletteMessage(thePalette, referenceId, message);
}

// The factory runs only while no palette exists; later toggles show or hide the same object.
void TogglePalette()
{
    ZR_TogglePalette(thePalette, [] { return new TestPalette; }, PaletteControl, WindowFlags, RefusedFormat);
}

// The close request is sent before the object is deleted, and the pointer is cleared so a second
// release does nothing and TearDown finds nullptr.
void ReleasePalette()
{
    if (thePalette != nullptr) {
        thePalette->SendCloseRequest();
        delete thePalette;
        thePalette = nullptr;
    }
}

class PaletteAddOn : public ToolkitTest {
protected:
    // A single command on any menu item toggles the palette, the add-on stays loaded after a
    // command and ReleasePalette runs when it is released.
    ZR_AddOnIdentity identity{.commands = {{ZR_AnyMenuItem, nullptr, TogglePalette}},
                              .keepLoadedOnCommand = true,
                              .release = ReleasePalette};
    void ChooseIdentity() override { UseIdentity(&identity, nullptr); }
    // The base TearDown runs the release, so the palette must be gone afterwards.
    void TearDown() override
    {
        ToolkitTest::TearDown();
        EXPECT_EQ(thePalette, nullptr) << "the release left the palette";
    }

    // Item 1 of menu 32500, the same item whose check mark Checked reads.
    void Toggle() { ASSERT_EQ(host->RunMenuCommand(*addOn, 32500, 1), NoError); }
    void Message(const char* message, Int32 palette = PaletteId)
    {
        // Queues one scripted user step that sends the message to the palette window, then runs
        // it.
        host->User().Push({{"do", "paletteMessage"}, {"message", message}, {"palette", palette}});
        host->RunScript();
    }
    // The check mark of menu item 1.
    bool Checked() { return (addOn->menus[0].itemFlags[1] & HostMenuItem_Checked) != 0; }
    bool Visible() const { return thePalette != nullptr && thePalette->IsVisible(); }
};

TEST_F(PaletteAddOn, ToggleMakesRegistersShowsAndClosesWithTheCheckMark)
{
    Toggle();
    ASSERT_NE(thePalette, nullptr);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(Checked());
    EXPECT_TRUE(thePalette->IsProcessingEvents());
    EXPECT_EQ(thePalette->GetShowFlags(), 0x8000);
    const sim::ModelessWindow* window = host->Get<sim::PaletteWindows>().Find(PaletteId);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->controlFlags, WindowFlags);
    EXPECT_TRUE(addOn->keepLoaded);

    ZR_Palette* first = thePalette;
    Toggle();
    EXPECT_EQ(thePalette, first);  // closing only hides
    EXPECT_FALSE(Visible());
    // A toggle that hides counts as a close by the user.
    EXPECT_TRUE(thePalette->ClosedByUser());
    EXPECT_FALSE(thePalette->IsProcessingEvents());
    EXPECT_FALSE(Checked());

    Toggle();
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(Checked());
    EXPECT_EQ(host->Get<sim::PaletteWindows>().Windows().size(), 1u);  // registered once
    EXPECT_TRUE(Report().empty());
}

// A palette's state after a series of the user's toggles and the host's messages.
struct MessageCase {
    const char* name;
    std::vector<std::string> steps;  // "toggle" or a message name
    bool visible;
    bool closedByUser;
};

class PaletteMessages : public PaletteAddOn, public testing::WithParamInterface<MessageCase> {};

// Each step is either a toggle from the menu or a message from the host, applied in order; the
// check mark must always follow visibility.
TEST_P(PaletteMessages, LeaveThePaletteAsTheHostExpects)
{
    for (const std::string& step : GetParam().steps) {
        if (step == "toggle")
            Toggle();
        else
            Message(step.c_str());
    }
    EXPECT_EQ(Visible(), GetParam().visible);
    // Every case starts with a toggle, so the palette exists here.
    EXPECT_EQ(thePalette->ClosedByUser(), GetParam().closedByUser);
    EXPECT_EQ(Checked(), GetParam().visible);
    EXPECT_TRUE(host->User().Faults().empty());
}

// hideBegin clears the close flag of an open palette, so hideEnd only reopens a palette the user
// did not close.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteMessages,
    testing::Values(MessageCase{"HideBeginHidesAnOpenPalette", {"toggle", "hideBegin"}, false, false},
                    MessageCase{"HideEndShowsItAgain", {"toggle", "hideBegin", "hideEnd"}, true, false},
                    MessageCase{"HideBeginOnAClosedPaletteDoesNothing", {"toggle", "toggle", "hideBegin"}, false, true},
                    MessageCase{"HideEndDoesNotReopenAClosedPalette", {"toggle", "toggle", "hideBegin", "hideEnd"},
                                false, true},
                    MessageCase{"CloseMessageClosesAsTheUserDoes", {"toggle", "close"}, false, true},
                    MessageCase{"HideEndAfterCloseLeavesItClosed", {"toggle", "close", "hideEnd"}, false, true},
                    MessageCase{"ReopenedKeepsClosedByUserUntilHideBegin", {"toggle", "close", "toggle"}, true, true},
                    MessageCase{"HideBeginAfterReopeningForgetsTheClose",
                                {"toggle", "close", "toggle", "hideBegin"}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaletteAddOn, MessagesForAnotherWindowOrBeforeThePaletteExistsAreIgnored)
{
    // Before the first toggle there is no palette, and the message is ignored.
    EXPECT_EQ(PaletteControl(PaletteId, HostPalette_Close, 0), NoError);  // no palette yet
    Toggle();
    EXPECT_EQ(PaletteControl(32507, HostPalette_Close, 0), NoError);
    EXPECT_EQ(PaletteControl(32507, HostPalette_HideBegin, 0), NoError);
    // A message value outside the named ones changes nothing.
    EXPECT_EQ(PaletteControl(PaletteId, static_cast<HostPaletteMessage>(9), 0), NoError);
    EXPECT_TRUE(Visible());
    EXPECT_FALSE(thePalette->ClosedByUser());
}

TEST_F(PaletteAddOn, RefusedWindowIsAlertedAndThePaletteOpensAllTheSame)
{
    // The registration fails once; the alert carries the host's code, and the palette still shows
    // with its check mark.
    host->FailNext("ACAPI_RegisterModelessWindow", APIERR_REFUSEDCMD);
    Toggle();
    ASSERT_EQ(host->Report().lines.size(), 1u);
    EXPECT_EQ(host->Report().lines[0].text, "ZR_Palette::PanelOpened: ACAPI_RegisterModelessWindow failed: -2130312312");
    EXPECT_TRUE(host->Report().lines[0].withAlert);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(Checked());
}

TEST_F(PaletteAddOn, ReleaseClosesUnregistersAndDeletesThePalette)
{
    Toggle();
    // Detaching the add-on runs ReleasePalette.
    Detach();
    EXPECT_EQ(thePalette, nullptr);
    EXPECT_TRUE(host->Get<sim::PaletteWindows>().Windows().empty());
}

TEST_F(PaletteAddOn, ReleaseWhenTheHostRefusesToUnregisterStillDeletesThePalette)
{
    Toggle();
    // Even when unregistering fails, the palette is deleted and no line is reported.
    host->FailNext("HostUnregisterModelessWindow", APIERR_WINDNOTEXIST);
    Detach();
    EXPECT_EQ(thePalette, nullptr);
    EXPECT_EQ(host->CallCount("HostUnregisterModelessWindow"), 1);
    EXPECT_TRUE(host->Report().lines.empty());
}

}  // namespace
}  // namespace toolkittest
