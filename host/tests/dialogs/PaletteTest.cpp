// A palette of the dialog library on its own: shown, hidden, closed by its close box, acted on
// by the script between commands only while it is shown and processes events.
#include "fixture/DialogTest.hpp"
#include "fixture/EventLog.hpp"
#include "fixture/SyntheticResources.hpp"

namespace dialogtest {
namespace {

class Palette : public DialogTest {
protected:
    DG::Palette palette{SyntheticResources(), PaletteDialog, GS::Guid("{9597C98D-95BD-48d9-9999-C2297834806B}")};
    EventLog log;
    // The items take the palette in their constructors, so they must stay declared after it.
    DG::Button refresh{palette, 1};
    DG::IconPushRadio layers{palette, 3};
    DG::LengthEdit distance{palette, 5};

    void SetUp() override
    {
        // Attaching the log to the palette and to every item puts palette and item events in one
        // list.
        palette.Attach(log);
        log.AttachToAllItems(palette);
    }
};

TEST_F(Palette, ShowsAndHidesWithItsEvents)
{
    EXPECT_FALSE(palette.IsVisible());
    // The Guid text is read back in upper case and without braces.
    EXPECT_EQ(palette.GetGuid().ToString(), "9597C98D-95BD-48D9-9999-C2297834806B");
    palette.Show(0x8000);
    EXPECT_TRUE(palette.IsVisible());
    // The flags passed to Show are read back unchanged.
    EXPECT_EQ(palette.GetShowFlags(), 0x8000);
    palette.Show();  // already shown: nothing
    palette.Hide();
    palette.Hide();
    // Calls that ask for the state the palette is already in log nothing, so two Shows and two
    // Hides give one opened and one closed event.
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened 110", "closed 110"}));
    ASSERT_EQ(Records().Closed().size(), 1u);
    EXPECT_EQ(Records().Closed()[0].kind, HostDialogKind::Palette);
}

TEST_F(Palette, TakesScriptedActionsBetweenCommandsWhileShown)
{
    palette.Show();
    Script({{{"do", "clickItem"}, {"dialog", PaletteDialog}, {"item", 1}},
            {{"do", "setItem"}, {"dialog", PaletteDialog}, {"item", 5}, {"value", -2}},
            {{"do", "resizeDialog"}, {"dialog", PaletteDialog}, {"dh", 0}, {"dv", 50}}});
    // RunScript plays the actions as between commands; the palette takes them only because it was
    // shown first.
    host.RunScript();
    EXPECT_TRUE(Faults().empty()) << Faults().front();
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened 110", "button 1", "resized 110 by 0,50"}));
    EXPECT_EQ(distance.GetValue(), 0.0);  // kept at its minimum: the value did not change
    // A growth of 50 gives height 200, so the palette started 150 high.
    EXPECT_EQ(palette.GetHeight(), 200);
}

TEST_F(Palette, RefusesActionsWhileHiddenOrNotProcessingEvents)
{
    Script({{{"do", "clickItem"}, {"dialog", PaletteDialog}, {"item", 1}}});
    // Before Show the click finds no open dialog; after EndEventProcessing the same click is
    // refused as taking no events.
    host.RunScript();
    palette.Show();
    palette.EndEventProcessing();
    EXPECT_FALSE(palette.IsProcessingEvents());
    Script({{{"do", "clickItem"}, {"dialog", PaletteDialog}, {"item", 1}}});
    host.RunScript();
    ASSERT_EQ(Faults().size(), 2u);
    EXPECT_NE(Faults()[0].find("no dialog 110 is open"), std::string::npos);
    EXPECT_NE(Faults()[1].find("takes no events now"), std::string::npos);
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened 110"}));
}

TEST_F(Palette, ItsCloseBoxHidesItUnlessAnObserverKeepsIt)
{
    palette.Show();
    // While the observer keeps it, the close box only logs a close request; once released,
    // SendCloseRequest both logs the request and hides the palette.
    log.keepOpenOnCloseRequest = true;
    Script({{{"do", "cancel"}, {"dialog", PaletteDialog}}});
    host.RunScript();
    EXPECT_TRUE(palette.IsVisible());
    log.keepOpenOnCloseRequest = false;
    palette.SendCloseRequest();
    EXPECT_FALSE(palette.IsVisible());
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"opened 110", "close requested 110", "close requested 110", "closed 110"}));
}

TEST_F(Palette, ActionsOfAModalDialogDoNotReachAPalette)
{
    palette.Show();
    DG::ModalDialog dialog(SyntheticResources(), InnerDialog);
    // The action targets the palette, so the modal dialog ends unanswered and the action stays
    // queued for RunScript.
    Script({{{"do", "clickItem"}, {"dialog", PaletteDialog}, {"item", 1}}});
    EXPECT_FALSE(dialog.Invoke());  // the user went on to the palette: the dialog is left
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened 110"}));
    host.RunScript();
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened 110", "button 1"}));
    EXPECT_TRUE(Faults().empty());
}

TEST_F(Palette, IsForgottenWithTheModuleOfAnUnloadedAddOn)
{
    palette.Show();
    // Forgetting the module records the palette as closed and not visible and invalidates the
    // object, so later actions find no dialog 110.
    DG::ForgetModule(&SyntheticResources());
    EXPECT_FALSE(palette.IsValid());
    ASSERT_EQ(Records().Closed().size(), 1u);
    EXPECT_FALSE(Records().Closed()[0].visible);
    Script({{{"do", "clickItem"}, {"dialog", PaletteDialog}, {"item", 1}}});
    host.RunScript();
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_NE(Faults()[0].find("no dialog 110 is open"), std::string::npos);
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened 110"}));
}

}  // namespace
}  // namespace dialogtest
