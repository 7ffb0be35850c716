// List boxes: tab fields, rows with texts, icons and values; selection and clicks by the user.
#include "fixture/DialogTest.hpp"
#include "fixture/EveryKindDialog.hpp"

namespace dialogtest {
namespace {

class ListBox : public DialogTest {
protected:
    EveryKindDialog dialog;
    // dialog must stay declared above this reference: members are built in declaration order, so
    // list binds to a list box that already exists.
    DG::ListBox& list = dialog.list;

    // Three columns as the layer palette lays them out, three rows.
    void SetUp() override
    {
        // A fatal failure inside SetUp skips the test body, so no test runs against a list that
        // lacks its three fields.
        ASSERT_TRUE(list.SetTabFieldCount(3));
        list.SetTabFieldProperties(1, 0, 30, DG::ListBox::Center, DG::ListBox::NoTruncate);
        // Field 1 ends at 30 and field 2 starts at 31, while fields 2 and 3 share position 61; the
        // first test reads both of those ends back.
        list.SetTabFieldProperties(2, 31, 61, DG::ListBox::Center, DG::ListBox::NoTruncate);
        list.SetTabFieldProperties(3, 61, 221, DG::ListBox::Left, DG::ListBox::NoTruncate);
        for (const char* name : {"ArchiCAD Layer", "Walls", "Zones"}) {
            // BottomItem addresses the row just appended, so each pass fills a new last row.
            list.AppendItem();
            list.SetTabItemIcon(DG::ListBox::BottomItem, 1, 32103);
            list.SetTabItemIcon(DG::ListBox::BottomItem, 2, 32101);
            list.SetTabItemText(DG::ListBox::BottomItem, 3, name);
            // The count already includes the new row, which gives the values 10, 20 and 30.
            list.SetItemValue(DG::ListBox::BottomItem, list.GetItemCount() * 10);
        }
    }

    // Drops the first and last logged events, which around an Invoke are the dialog's opening and
    // closing; at least two events must have been logged.
    std::vector<std::string> Events()
    {
        const auto& events = dialog.log.events;
        return std::vector<std::string>(events.begin() + 1, events.end() - 1);
    }
};

TEST_F(ListBox, HoldsRowsAndColumnsAsTheProgramSetThem)
{
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetTabFieldCount(), 3);
    EXPECT_EQ(list.GetTabFieldEndPosition(2), 61);
    EXPECT_EQ(list.GetTabFieldBeginPosition(3), 61);
    EXPECT_EQ(list.GetTabItemText(2, 3).ToUtf8(), "Walls");
    EXPECT_EQ(list.GetTabItemIcon(3, 2), 32101);
    EXPECT_EQ(list.GetItemValue(3), 30);
    // A blank row goes in before row 1, so the first row's text moves to row 2 and is read there.
    list.InsertItem(1);
    EXPECT_EQ(list.GetTabItemText(2, 3).ToUtf8(), "ArchiCAD Layer");
    list.DeleteItem(1);
    list.SelectItem(2);
    list.SelectItem(3);  // one row at a time
    EXPECT_EQ(list.GetSelectedItem(), 3);
    EXPECT_EQ(list.GetSelectedCount(), 1);
    EXPECT_FALSE(list.SetTabFieldCount(0));
    list.DeleteItem(DG::ListBox::AllItems);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_TRUE(Faults().empty());
    // No Invoke ran, so the program's own calls logged nothing.
    EXPECT_TRUE(dialog.log.events.empty());
}

TEST_F(ListBox, AClickSelectsTheRowThenReportsWhereItWas)
{
    Script({{{"do", "clickList"}, {"item", List}, {"row", 2}, {"column", 1}},
            {{"do", "clickList"}, {"item", List}, {"row", 2}, {"x", 100}},
            {{"do", "selectList"}, {"item", List}, {"row", 3}}});
    dialog.Invoke();
    // A click by column is reported at that column's centre, (0 + 30) / 2 = 15; the second click
    // lands on the already selected row 2 and adds no selection event.
    EXPECT_EQ(Events(), (std::vector<std::string>{"list selection 22", "list click 22 row 2 x 15",
                                                  "list click 22 row 2 x 100", "list selection 22"}));
    EXPECT_EQ(list.GetSelectedItem(), 3);
    EXPECT_TRUE(Faults().empty());
}

TEST_F(ListBox, RefusesRowsAndColumnsItDoesNotHave)
{
    Script({{{"do", "selectList"}, {"item", List}, {"row", 4}},
            {{"do", "clickList"}, {"item", List}, {"row", 1}, {"column", 4}},
            {{"do", "selectList"}, {"item", List}, {"rows", {1, 2}}}});
    dialog.Invoke();
    // Each refused action is a fault and raises no event.
    EXPECT_EQ(Events(), std::vector<std::string>{});
    ASSERT_EQ(Faults().size(), 3u);
    EXPECT_NE(Faults()[0].find("has no row 4"), std::string::npos);
    EXPECT_NE(Faults()[1].find("no column 4"), std::string::npos);
    EXPECT_NE(Faults()[2].find("one row at a time"), std::string::npos);
}

}  // namespace
}  // namespace dialogtest
