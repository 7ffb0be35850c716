// The roll-down modal dialog: its own OK and Cancel, tab pages on its two panels, actions
// addressed by tab title or resource id, and the final state of every page.
#include <memory>

#include "UD/RollDownDialog.hpp"
#include "fixture/DialogTest.hpp"
#include "fixture/EventLog.hpp"
#include "fixture/SyntheticResources.hpp"

namespace dialogtest {
namespace {

// Each page gets its own EventLog, so a test can compare one page's opened, changed and closed
// events apart from the other pages' events.
class Page : public DG::TabPage {
public:
    Page(const DG::TabControl& control, short resId) : DG::TabPage(control, SyntheticResources(), resId)
    {
        // log is already built here, because members are initialized before the constructor body
        // runs.
        Attach(log);
    }
    EventLog log;
};

class RollDown : public DialogTest {
protected:
    UD::RollDownModalDialog dialog{"OK", 60, "Cancel", 60};
    // These are held by pointer so TearDown can destroy the controls and then the pages while the
    // fixture's dialog still exists.
    std::unique_ptr<Page> first, second, tree;
    std::unique_ptr<DG::CheckBox> alpha;
    std::unique_ptr<DG::PopUp> choice;

    // Two titled tabs on the first panel, one page on the second.
    void SetUp() override
    {
        UD::RollDownSurface* surface = dialog.GetRollDownSurface();
        ASSERT_NE(surface, nullptr);
        UD::RollDownPanel* panel = surface->GetPanel(0);
        ASSERT_NE(panel, nullptr);
        // AddTabPage returns the new tab's index. Each page is made right after its tab is added,
        // and the first test expects tab 1 to hold second.
        EXPECT_EQ(panel->AddTabPage("Scene Settings"), 0);
        first = std::make_unique<Page>(panel->GetTabControl(), PageOne);
        EXPECT_EQ(panel->AddTabPage("Basic Settings"), 1);
        second = std::make_unique<Page>(panel->GetTabControl(), PageTwo);
        panel->SetTabPageFlag(1, 1);
        // Passing panel 0 gives the surface a second panel, and the tree page is built on it next.
        // No tab is added to that panel, so that page keeps its own title.
        surface->AddPanel(panel);
        tree = std::make_unique<Page>(surface->GetPanel(1)->GetTabControl(), TreePage);
        surface->GetPanel(1)->SetFlag(1);
        // Both controls log into their page's log, so their events fall between that page's opened
        // and closed lines.
        alpha = std::make_unique<DG::CheckBox>(*first, 1);
        alpha->Attach(first->log);
        choice = std::make_unique<DG::PopUp>(*second, 1);
        choice->Attach(second->log);
        // The closed root's title is later compared verbatim, with the inner quotes included.
        dialog.SetTitle("Scenova -> Import:\"chair.fbx\"");
    }

    void TearDown() override
    {
        // The controls go first, since each was built on a page.
        alpha.reset();
        choice.reset();
        first.reset();
        second.reset();
        tree.reset();
    }
};

TEST_F(RollDown, HoldsItsPanelsAndTabs)
{
    UD::RollDownSurface* surface = dialog.GetRollDownSurface();
    EXPECT_EQ(surface->GetPanelCount(), 2);
    EXPECT_EQ(surface->GetPanel(2), nullptr);
    EXPECT_TRUE(surface->IsPanelAdded(surface->GetPanel(0)));
    EXPECT_FALSE(surface->IsPanelAdded(surface->GetPanel(1)));
    UD::RollDownPanel* panel = surface->GetPanel(0);
    EXPECT_EQ(panel->GetTabPageCount(), 2);
    EXPECT_EQ(panel->GetTabPage(1), second.get());
    EXPECT_EQ(panel->GetTabPageTitle(0).ToUtf8(), "Scene Settings");
    EXPECT_EQ(panel->GetTabPageFlag(1), 1);
    EXPECT_EQ(surface->GetPanel(1)->GetFlag(), 1);
    EXPECT_EQ(first->GetTabTitle().ToUtf8(), "Scene Settings");
    EXPECT_EQ(tree->GetTabTitle().ToUtf8(), "Tree Page");  // a page without a titled tab keeps its own
    EXPECT_TRUE(dialog.IsValid());
    EXPECT_NE(first->GetId(), dialog.GetId());
    EXPECT_EQ(DG::RootDialogOf(first->GetId()), dialog.GetId());
    EXPECT_EQ(DG::TabPagesOf(dialog.GetId()), (std::vector<short>{first->GetId(), second->GetId(), tree->GetId()}));
    // Two tabs already exist, so this fills the panel up to MaxTabs, and the next add must fail
    // with -1.
    for (Int32 i = 2; i < UD::RollDownPanel::MaxTabs; ++i)
        panel->AddTabPage("more");
    EXPECT_EQ(panel->AddTabPage("one too many"), -1);
}

TEST_F(RollDown, PagesTakeActionsByTabTitleOrResourceIdAndOkAccepts)
{
    // The first and third actions find their page by tab title and the second finds its page by
    // resource id. An OK addressed from a page still closes the whole dialog as accepted.
    Script({{{"do", "clickItem"}, {"tab", "Scene Settings"}, {"item", 1}},
            {{"do", "typeText"}, {"dialog", PageOne}, {"item", 2}, {"text", "two"}},
            {{"do", "chooseEntry"}, {"tab", "Basic Settings"}, {"item", 1}, {"text", "B"}},
            {{"do", "ok"}, {"tab", "Basic Settings"}}});
    EXPECT_TRUE(dialog.Invoke());
    EXPECT_TRUE(Faults().empty()) << Faults().front();
    EXPECT_EQ(first->log.events, (std::vector<std::string>{"opened 120", "check 1", "closed 120 accepted"}));
    EXPECT_EQ(second->log.events, (std::vector<std::string>{"opened 121", "popup 1 from 1", "closed 121 accepted"}));

    // Item 2 has no control object in the fixture, yet its typed text is kept in the page's closed
    // state.
    const DG::DialogState* page = Records().LastClosedTab("Scene Settings");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->FindItem(2)->text.ToUtf8(), "two");
    EXPECT_EQ(page->FindItem(1)->value, 1.0);
    const DG::DialogState* root = Records().LastClosed(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->title.ToUtf8(), "Scenova -> Import:\"chair.fbx\"");
    EXPECT_EQ(root->result, DG::ModalDialog::Accept);
}

TEST_F(RollDown, ItsCancelButtonAndNoAnswerBothCancel)
{
    // The second action names no tab or dialog, so it clicks item 2 of the root. The first Invoke
    // ends there, answered by the user. The second Invoke is closed without a user answer and also
    // returns false.
    Script({{{"do", "clickItem"}, {"tab", "Basic Settings"}, {"item", 2}}, {{"do", "clickItem"}, {"item", 2}}});
    EXPECT_FALSE(dialog.Invoke());
    EXPECT_TRUE(Faults().empty());
    EXPECT_TRUE(Records().LastClosed(0)->closedByUserAnswer);
    EXPECT_FALSE(dialog.Invoke());
    EXPECT_FALSE(Records().LastClosed(0)->closedByUserAnswer);
}

TEST_F(RollDown, AResizeReachesEveryPage)
{
    // The resize is addressed to the tree page, yet the first page logs the same resize as its
    // second event, right after opened.
    Script({{{"do", "resizeDialog"}, {"tab", "Tree Page"}, {"dh", 30}, {"dv", 40}}});
    dialog.Invoke();
    EXPECT_EQ(tree->log.events, (std::vector<std::string>{"opened 122", "resized 122 by 30,40", "closed 122"}));
    EXPECT_EQ(first->log.events[1], "resized 120 by 30,40");
}

}  // namespace
}  // namespace dialogtest
