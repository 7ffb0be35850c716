// Alerts and the file and folder choosers answered by the script, and cancelled when it has no
// answer.
#include "fixture/DialogTest.hpp"

namespace dialogtest {
namespace {

using AlertsAndChoosers = DialogTest;

TEST_F(AlertsAndChoosers, AlertAnswersTheScriptedButton)
{
    // The scripted button is what DGAlert returns, and the alert is logged as scripted.
    Script({{{"do", "alert"}, {"button", 2}}});
    EXPECT_EQ(DGAlert(-3, "Scenova - WARNING", "Texture file can not be found", "", "Yes", "No", "No to All"), 2);
    ASSERT_EQ(host.Alerts().size(), 1u);
    EXPECT_EQ(host.Alerts()[0].kind, -3);
    EXPECT_EQ(host.Alerts()[0].buttons, (std::vector<std::string>{"Yes", "No", "No to All"}));
    EXPECT_TRUE(host.Alerts()[0].scripted);
}

TEST_F(AlertsAndChoosers, AnUnansweredAlertIsDismissedWithItsLastButton)
{
    // With no answer, each alert returns its last button: 1 with one button, 3 with three. Both
    // count as cancelled by the user, not as faults.
    EXPECT_EQ(DGAlert(DG_ERROR, "Scenova - ERROR", "Failed", "", "OK"), 1);
    EXPECT_EQ(DGAlert(DG_WARNING, "Question", "Which?", "", "Yes", "No", "No to All"), 3);
    EXPECT_TRUE(Faults().empty());
    EXPECT_EQ(host.User().Cancelled().size(), 2u);
}

// The script's reader refuses a button beyond 3 (BadScriptTest); one the alert lacks is a fault.
TEST_F(AlertsAndChoosers, AButtonTheAlertLacksIsAFault)
{
    Script({{{"do", "alert"}, {"button", 3}}});
    // Asked for button 3 of an alert with two buttons, DGAlert still returns the last button, 2,
    // and records the fault.
    EXPECT_EQ(DGAlert(DG_WARNING, "Question", "Which?", "", "Yes", "No"), 2);
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_NE(Faults()[0].find("no button 3"), std::string::npos);
}

TEST_F(AlertsAndChoosers, ChoosersTakeTheScriptedPathOrAreCancelled)
{
    Script({{{"do", "openFile"}, {"path", "/models/chair.fbx"}}, {{"do", "chooseFolder"}, {"path", "/library"}}});
    DGTypePopupItem filter{"Image files", "png;jpg", FourCC("IMG ")};
    IO::Location file;
    // The two answers are taken in order. Later choosers find none, return false and leave their
    // location unchanged, yet all four calls are logged; the filter is logged as
    // "name|extensions|type", and a cancelled one with an empty `chosen`.
    EXPECT_TRUE(DGGetOpenFile(&file, 1, &filter, nullptr, "Replacement for: wood.jpg", 1));
    EXPECT_EQ(file.ToUtf8Path(), "/models/chair.fbx");
    IO::Location start("/start"), folder;
    EXPECT_TRUE(DGBrowseForFolder(&folder, &start, "Select the Custom Import folder", 0, nullptr));
    EXPECT_EQ(folder.ToUtf8Path(), "/library");

    IO::Location untouched("/unchanged");
    EXPECT_FALSE(DGGetOpenFile(&untouched, 1, &filter, nullptr, "Again", 1));
    EXPECT_FALSE(DGBrowseForFolder(&untouched, "Again"));
    EXPECT_EQ(untouched.ToUtf8Path(), "/unchanged");
    ASSERT_EQ(host.Choosers().size(), 4u);
    EXPECT_EQ(host.Choosers()[0].filters, (std::vector<std::string>{"Image files|png;jpg|IMG "}));
    EXPECT_EQ(host.Choosers()[1].title, "Select the Custom Import folder");
    EXPECT_EQ(host.Choosers()[3].chosen, "");
    EXPECT_TRUE(Faults().empty());
}

TEST_F(AlertsAndChoosers, AnAnswerOfAnotherKindIsAFaultAndStays)
{
    Script({{{"do", "chooseFolder"}, {"path", "/library"}}});
    IO::Location file;
    // An answer of the wrong kind fails the file chooser with a fault but stays queued, so the
    // folder chooser below still takes it.
    EXPECT_FALSE(DGGetOpenFile(&file, 0, nullptr, nullptr, "Open", 0));
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_NE(Faults()[0].find("expected a \"openFile\""), std::string::npos);
    IO::Location folder;
    EXPECT_TRUE(DGBrowseForFolder(&folder, "Folder"));
}

}  // namespace
}  // namespace dialogtest
