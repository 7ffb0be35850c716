// How modal dialogs run: through a callback or as classes, nested, closed by the script, by the
// close box or by the lack of an answer, and when an observer throws.
#include <stdexcept>

#include "CasePrinting.hpp"
#include "fixture/DialogTest.hpp"
#include "fixture/EveryKindDialog.hpp"

namespace dialogtest {
namespace {

using qbtest::PrintTo;

// ---- a dialog run through a callback ----------------------------------------------------------
struct NameData {
    // Copied into text edit 7 at start, and overwritten from it when item 1 is clicked.
    std::string name = "Chair";
    // Mirrors radio item 4; while it is true, RadioRule disables items 6 to 8.
    bool overwrite = true;
    // Dialog id seen in DG_MSG_INIT; if it stays 0, the callback never got that message.
    short openedAs = 0;
    std::vector<std::string> messages;
};

void RadioRule(short dialId, NameData& data)
{
    data.overwrite = DGGetItemValLong(dialId, 4) != 0;
    for (short item = 6; item <= 8; ++item)
        DGSetItemEnable(dialId, item, !data.overwrite);
}

// The cases below show a click on item 2 ending the dialog with result 2, while item 8 returns 0
// and keeps it open after writing the stored name plus "0" into edit 7, which OK then stores as
// "Chair0".
short NameCallback(short message, short dialId, short item, void* userData, std::intptr_t msgData)
{
    auto& data = *static_cast<NameData*>(userData);
    data.messages.push_back(std::to_string(message) + ":" + std::to_string(item));
    switch (message) {
        case DG_MSG_INIT:
            data.openedAs = dialId;
            DGSetItemText(dialId, 7, GS::UniString(data.name));
            // Selecting radio 4 before RadioRule leaves edit 7 disabled from the start:
            // RenameAndOk clicks item 5 before it types, while DisabledEditIsRefused types first
            // and is refused.
            DGSelectRadio(dialId, 4);
            RadioRule(dialId, data);
            return 0;
        case DG_MSG_CHANGE:
            RadioRule(dialId, data);
            return 0;
        case DG_MSG_CLICK:
            // The name is read from edit 7 only on item 1, so text typed before another closing
            // item is not stored.
            if (item == 1)
                data.name = DGGetItemText(dialId, 7).ToUtf8();
            if (item == 8) {
                DGSetItemText(dialId, 7, GS::UniString(data.name + "0"));
                return 0;
            }
            return item;
        case DG_MSG_CLOSE:
            EXPECT_EQ(msgData, item);
            return 0;
        default:
            return 0;
    }
}

// One scripted run: actions queued before the dialog opens, the expected result and stored name,
// whether the close counts as a user answer, and a fault substring that is empty when no fault may
// occur.
struct CallbackCase {
    const char* name;
    std::vector<nlohmann::json> script;
    short result;
    std::string storedName;
    bool answered;
    std::string fault;
};

class CallbackDialogs : public DialogTest, public testing::WithParamInterface<CallbackCase> {};

// fields may carry more keys; "do" and "dialog" are set last and so override any given ones.
nlohmann::json Name(const char* kind, nlohmann::json fields = nlohmann::json::object())
{
    fields["do"] = kind;
    fields["dialog"] = NameDialog;
    return fields;
}

TEST_P(CallbackDialogs, AnswerTheItemThatClosedThem)
{
    const CallbackCase& c = GetParam();
    // DGModalDialog runs until the dialog closes, so every action must be queued before the call.
    for (const nlohmann::json& action : c.script)
        host.User().Push(action);
    NameData data;
    short result = DGModalDialog(&SyntheticResources(), NameDialog, NameCallback, &data);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(data.name, c.storedName);
    // A non-zero id proves DG_MSG_INIT reached the callback.
    EXPECT_NE(data.openedAs, 0);
    EXPECT_EQ(DG::FindDialog(data.openedAs), nullptr);  // gone after the call
    const DG::DialogState* closed = Records().LastClosed(NameDialog);
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->result, c.result);
    EXPECT_EQ(closed->closedByUserAnswer, c.answered);
    if (c.fault.empty()) {
        // front() is only evaluated when the expectation fails, that is, when Faults is not empty.
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    } else {
        ASSERT_EQ(Faults().size(), 1u);
        EXPECT_NE(Faults()[0].find(c.fault), std::string::npos) << Faults()[0];
    }
}

// With nothing queued, the dialog ends as DG_CLOSEBOX but not by a user answer; typing into the
// still disabled edit 7 is a fault, the name stays "Chair", and OK still returns 1.
INSTANTIATE_TEST_SUITE_P(
    ModalFlow, CallbackDialogs,
    testing::Values(
        CallbackCase{"RenameAndOk",
                     {Name("clickItem", {{"item", 5}}), Name("typeText", {{"item", 7}, {"text", "Chair2"}}), Name("ok")},
                     1, "Chair2", true, ""},
        CallbackCase{"ModifyButtonKeepsItOpen",
                     {Name("clickItem", {{"item", 5}}), Name("clickItem", {{"item", 8}}), Name("ok")}, 1, "Chair0",
                     true, ""},
        CallbackCase{"SecondButton", {Name("clickItem", {{"item", 2}})}, 2, "Chair", true, ""},
        CallbackCase{"CloseBox", {Name("cancel")}, DG_CLOSEBOX, "Chair", true, ""},
        CallbackCase{"NoAnswerIsTheCloseBox", {}, DG_CLOSEBOX, "Chair", false, ""},
        CallbackCase{"DisabledEditIsRefused", {Name("typeText", {{"item", 7}, {"text", "x"}}), Name("ok")}, 1,
                     "Chair", true, "text edit 7 of dialog"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, CallbackDialogWithoutResourcesIsAFault)
{
    NameData data;
    EXPECT_EQ(DGModalDialog(nullptr, NameDialog, NameCallback, &data), 0);  // no add-on is running
    EXPECT_EQ(DGModalDialog(&SyntheticResources(), 999, NameCallback, &data), 0);
    ASSERT_EQ(Faults().size(), 2u);
    EXPECT_NE(Faults()[0].find("no resource module"), std::string::npos);
    EXPECT_NE(Faults()[1].find("no dialog resource 999"), std::string::npos);
    EXPECT_TRUE(data.messages.empty());
}

// ---- class dialogs ----------------------------------------------------------------------------
using ModalFlow = DialogTest;

// The alert answer is not meant for this dialog, so Invoke returns false and the fault names the
// dialog by id and title.
TEST_F(ModalFlow, ANextActionOfAnotherKindCancelsTheDialogAsAFault)
{
    EveryKindDialog dialog;
    Script({{{"do", "alert"}, {"button", 1}}});
    EXPECT_FALSE(dialog.Invoke());
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_NE(Faults()[0].find("dialog 100 \"Every Kind\""), std::string::npos) << Faults()[0];
    EXPECT_FALSE(host.User().IsEmpty());  // the alert answer waits for its alert
}

TEST_F(ModalFlow, ANextCommandCancelsTheDialogQuietly)
{
    EveryKindDialog dialog;
    Script({{{"do", "menu"}, {"item", 1}}});
    EXPECT_FALSE(dialog.Invoke());
    EXPECT_TRUE(Faults().empty());
    // A menu command ends the dialog without a fault, and the cancelled action is counted in
    // Cancelled().
    EXPECT_EQ(host.User().Cancelled().size(), 1u);
}

TEST_F(ModalFlow, AnInnerDialogTakesItsOwnActionsAndLeavesTheRestToTheOuter)
{
    EveryKindDialog outer;
    bool innerAccepted = false;
    std::string innerText;
    // Runs inside the outer dialog's event handling, so the inner Invoke nests within the outer
    // one.
    outer.log.onButton = [&](short item) {
        if (item == OkButton) {
            outer.PostCloseRequest(DG::ModalDialog::Accept);
        } else if (item == ApplyButton) {
            DG::ModalDialog inner(SyntheticResources(), InnerDialog);
            EventLog innerLog;
            DG::Button ok(inner, 1);
            DG::TextEdit text(inner, 2);
            ok.Attach(innerLog);
            innerLog.onButton = [&](short) { inner.PostCloseRequest(DG::ModalDialog::Accept); };
            innerAccepted = inner.Invoke();
            // Read after Invoke from the inner objects, which live until the end of this branch.
            innerText = text.GetText().ToUtf8();
        }
    };
    // Trace: the first inner dialog gets the typed text and OK; the second gets nothing, because
    // the next click targets the outer dialog, which leaves the inner without an answer and is
    // then done on the outer.
    Script({{{"do", "clickItem"}, {"dialog", EveryKind}, {"item", ApplyButton}},
            {{"do", "typeText"}, {"dialog", InnerDialog}, {"item", 2}, {"text", "inner"}},
            {{"do", "ok"}, {"dialog", InnerDialog}},
            {{"do", "clickItem"}, {"dialog", EveryKind}, {"item", ApplyButton}},
            {{"do", "clickItem"}, {"dialog", EveryKind}, {"item", Check}},  // the inner one is left
            {{"do", "ok"}, {"dialog", EveryKind}}});
    EXPECT_TRUE(outer.Invoke());
    EXPECT_FALSE(innerAccepted);  // the second inner dialog was left without an answer
    EXPECT_EQ(innerText, "");
    EXPECT_TRUE(outer.check.IsChecked());
    EXPECT_TRUE(Faults().empty()) << Faults().front();
    std::vector<std::string> names;
    for (const DG::DialogState& closed : Records().Closed())
        names.push_back(std::to_string(closed.resourceId) + (closed.result == 1 ? " OK" : " Cancel"));
    EXPECT_EQ(names, (std::vector<std::string>{"140 OK", "140 Cancel", "100 OK"}));
}

TEST_F(ModalFlow, AnActionOnTheOuterDialogWhileAnInnerRunsIsNotDoneThere)
{
    // PanelOpened fires when the inner dialog opens, and the attempted click on the outer dialog
    // returns its refusal text.
    struct TriesTheOuter : DG::PanelObserver {
        short outerId = 0;
        std::string refused;
        void PanelOpened(const DG::PanelOpenEvent&) override { refused = DG::User::Click(outerId, Check); }
    } tries;
    EveryKindDialog outer;
    // The id is available before Invoke, so the observer can be set up first.
    tries.outerId = outer.GetId();
    outer.log.onButton = [&](short item) {
        if (item == ApplyButton) {
            DG::ModalDialog inner(SyntheticResources(), InnerDialog);
            inner.Attach(tries);
            inner.Invoke();
        }
    };
    Script({{{"do", "clickItem"}, {"item", ApplyButton}}});
    outer.Invoke();
    EXPECT_EQ(tries.refused, "dialog 100 \"Every Kind\" is behind another modal dialog");
    EXPECT_FALSE(outer.check.IsChecked());
}

TEST_F(ModalFlow, AnObserverMayKeepTheDialogOpenOnTheCloseBox)
{
    EveryKindDialog dialog;
    // The first close request is logged but leaves the dialog open; the OK that follows then
    // closes it as accepted.
    dialog.log.keepOpenOnCloseRequest = true;
    Script({{{"do", "cancel"}}, {{"do", "ok"}}});
    EXPECT_TRUE(dialog.Invoke());
    EXPECT_EQ(dialog.log.events,
              (std::vector<std::string>{"opened 100", "close requested 100", "button 1", "closed 100 accepted"}));
}

TEST_F(ModalFlow, ResizingRaisesTheResizeOnGrowableDialogsOnly)
{
    EveryKindDialog dialog;
    Script({{{"do", "resizeDialog"}, {"dh", 10}, {"dv", 20}}});
    dialog.Invoke();
    EXPECT_EQ(dialog.log.events, (std::vector<std::string>{"opened 100", "resized 100 by 10,20", "closed 100"}));
    // Growing by 10 gives width 410, so the dialog started 400 wide.
    EXPECT_EQ(Records().LastClosed(EveryKind)->width, 410);

    DG::ModalDialog fixed(SyntheticResources(), InnerDialog);
    Script({{{"do", "resizeDialog"}, {"dialog", InnerDialog}, {"dh", 10}, {"dv", 20}}});
    fixed.Invoke();
    ASSERT_EQ(Faults().size(), 1u);
    // The same action on InnerDialog, which does not grow, is a fault.
    EXPECT_NE(Faults()[0].find("cannot be resized"), std::string::npos);
}

TEST_F(ModalFlow, AnExceptionFromAnObserverLeavesNoDialogRunning)
{
    EveryKindDialog dialog;
    dialog.log.onButton = [](short) { throw std::runtime_error("observer failed"); };
    Script({{{"do", "clickItem"}, {"item", ApplyButton}}});
    // The exception passes through Invoke; afterwards no modal dialog is running and the dialog is
    // hidden.
    EXPECT_THROW(dialog.Invoke(), std::runtime_error);
    EXPECT_EQ(DG::InnermostModalDialog(), 0);
    EXPECT_FALSE(dialog.IsVisible());

    dialog.log.onButton = [&](short) { dialog.PostCloseRequest(DG::ModalDialog::Accept); };
    Script({{{"do", "ok"}}});
    EXPECT_TRUE(dialog.Invoke());  // it runs again
}

TEST_F(ModalFlow, ADialogRunsAgainAfterItClosed)
{
    EveryKindDialog dialog;
    Script({{{"do", "ok"}}});
    EXPECT_TRUE(dialog.Invoke());
    // With an empty script the second run ends unanswered, so it returns false and its closed
    // event lacks "accepted".
    EXPECT_FALSE(dialog.Invoke());
    EXPECT_EQ(dialog.log.events,
              (std::vector<std::string>{"opened 100", "button 1", "closed 100 accepted", "opened 100", "closed 100"}));
    EXPECT_EQ(Records().Closed().size(), 2u);
}

TEST_F(ModalFlow, ActionsOnADialogThatIsNotOpenAreFaults)
{
    EveryKindDialog dialog;  // made, never invoked
    Script({{{"do", "clickItem"}, {"dialog", EveryKind}, {"item", Check}}, {{"do", "ok"}}});
    // RunScript plays the actions while no dialog runs, so neither action finds its target.
    host.RunScript();
    ASSERT_EQ(Faults().size(), 2u);
    EXPECT_NE(Faults()[0].find("no dialog 100 is open"), std::string::npos) << Faults()[0];
    // The "ok" action found no request of the add-on to take it.
    EXPECT_NE(Faults()[1].find("no request of the add-on took"), std::string::npos) << Faults()[1];
    EXPECT_FALSE(dialog.check.IsChecked());
}

}  // namespace
}  // namespace dialogtest
