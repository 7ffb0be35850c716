// Reading and writing items by number, and the enable and visibility cycle of a page.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "BoundTestDialog.hpp"
#include "DG/DGFunctions.h"
#include "ScenovaTestHost.hpp"
#include "prefs/ItemStates.hpp"

// The dialog library's state setters, watched: each call is logged, then passed on.
std::vector<std::string> touchedItems;

template <typename Real>
Real realFunction(const char* mangledName)
{
    return reinterpret_cast<Real>(dlsym(RTLD_NEXT, mangledName));
}

// Shares the library setter's signature and mangled name, so calls from the code under test land
// here. The real setter is looked up once, on the first call, and kept in a static. std::to_string
// turns the bool into 0 or 1, which gives log entries such as "enable 5 0".
void DGSetItemEnable(short dialId, short item, bool enable)
{
    static auto real = realFunction<void (*)(short, short, bool)>("_Z15DGSetItemEnablessb");
    touchedItems.push_back("enable " + std::to_string(item) + " " + std::to_string(enable));
    real(dialId, item, enable);
}

// Works like the enable hook, logging "visible <item> <0|1>" before passing the call on.
void DGSetItemVisible(short dialId, short item, bool visible)
{
    static auto real = realFunction<void (*)(short, short, bool)>("_Z16DGSetItemVisiblessb");
    touchedItems.push_back("visible " + std::to_string(item) + " " + std::to_string(visible));
    real(dialId, item, visible);
}

namespace {

using namespace boundtest;

// Members are built in declaration order, so the dialog exists before the store and the page take
// the address of its holder.
class ItemStates : public testing::Test {
protected:
    scenovatest::attachedHost attached;
    boundDialog dialog;
    boundStore store{&dialog.holder};
    ui_simplifyClass page{&dialog.holder};
    short id() const { return dialog.GetId(); }
    const prefsItem* keyItem(Int16 key) { return store.findPrefsItem(key, "test"); }

    // Walks items 1 to the dialog's item count inclusive, so the list is in ascending item order
    // and is empty when every item is enabled.
    std::vector<short> disabledItems()
    {
        std::vector<short> items;
        for (short i = 1; i <= DGGetDialogItemCount(id()); ++i)
            if (!DGIsItemEnabled(id(), i))
                items.push_back(i);
        return items;
    }
    // Same walk as disabledItems, collecting hidden items instead.
    std::vector<short> hiddenItems()
    {
        std::vector<short> items;
        for (short i = 1; i <= DGGetDialogItemCount(id()); ++i)
            if (!DGIsItemVisible(id(), i))
                items.push_back(i);
        return items;
    }
};

TEST_F(ItemStates, ReadsAndWritesItemsOfItsOwnOrAnotherDialog)
{
    EXPECT_EQ(page.dialogId(), id());
    page.setItemLong(Angle, 42);
    Int32 value = 0;
    page.getItemLong(Angle, value);
    EXPECT_EQ(value, 42);
    // A non-ASCII UTF-8 text has to come back byte for byte.
    page.setItemText(Folder, "Gr\xC3\xBC\xC3\x9F" "e");
    std::string text;
    page.getItemText(Folder, text);
    EXPECT_EQ(text, "Gr\xC3\xBC\xC3\x9F" "e");

    boundDialog other;
    // The third argument points the call at another dialog's holder, and the page's own dialog
    // keeps 42.
    page.setItemLong(Angle, 7, &other.holder);
    EXPECT_EQ(DGGetItemValLong(other.GetId(), Angle), 7);
    EXPECT_EQ(DGGetItemValLong(id(), Angle), 42);
    EXPECT_EQ(page.dialogId(&other.holder), other.GetId());
}

TEST_F(ItemStates, HideEnableAndDisableTakeARangeOrOneItem)
{
    // One argument acts on that item alone, while two give an inclusive range, so 6 to 8 disables
    // three items.
    page.hideItems(6);
    EXPECT_EQ(hiddenItems(), (std::vector<short>{6}));
    page.disableItems(6, 8);
    EXPECT_EQ(disabledItems(), (std::vector<short>{6, 7, 8}));
    page.enableItems(7);
    EXPECT_EQ(disabledItems(), (std::vector<short>{6, 8}));
}

TEST_F(ItemStates, MoveItemsByTheDistanceOfTwoReferenceItems)
{
    DGRect before = DGGetItemRect(id(), Date);
    page.moveItems(Check, Check, Date);  // same reference: nothing moves
    EXPECT_EQ(DGGetItemRect(id(), Date), before);
    page.moveItems(Check, Choice, Date, Group);  // two rows of 22 down
    EXPECT_EQ(DGGetItemRect(id(), Date).top, before.top + 44);
    EXPECT_EQ(DGGetItemRect(id(), Date).left, before.left);
    // Every listed item moves by the same offset, so Group stays 22 below Date.
    EXPECT_EQ(DGGetItemRect(id(), Group).top, DGGetItemRect(id(), Date).top + 22);
    // Shown is not passed to moveItems and is checked against Date's old top.
    EXPECT_EQ(DGGetItemRect(id(), Shown).top, before.top - 22);
}

TEST_F(ItemStates, UnmarkedCycleEnablesAndShowsEveryItem)
{
    page.disableItems(2, 9);
    page.hideItems(20, 25);
    // Capture records one state per item, so the size equals CancelButton, the last item number.
    page.captureItemStates();
    EXPECT_EQ(page.itemStates().size(), static_cast<size_t>(CancelButton));
    // With no marks, apply enables and shows every item and then empties the captured states.
    page.applyItemStates();
    EXPECT_TRUE(disabledItems().empty());
    EXPECT_TRUE(hiddenItems().empty());
    EXPECT_TRUE(page.itemStates().empty());
}

TEST_F(ItemStates, MarksCoverTheKeysLabelAndItemsAfter)
{
    struct row {
        const char* what;
        std::function<void(ui_simplifyClass&)> mark;
        std::vector<short> disabled;
        std::vector<short> hidden;
    };
    // Marking a key also covers its label before it and its items after, such as a spin. A span
    // covers every item from the first key to the second. Null marks nothing, and a range past the
    // last item stops at the dialog's end.
    const std::vector<row> rows = {
        {"a key with a label", [&](auto& p) { p.markDisabled(keyItem(angleKey)); }, {AngleLabel, Angle}, {}},
        {"a key without a label", [&](auto& p) { p.markDisabled(keyItem(checkKey)); }, {Check}, {}},
        {"an edit with its spin", [&](auto& p) { p.markHidden(keyItem(smallKey)); }, {}, {Small, SmallSpin}},
        {"a span of two keys", [&](auto& p) { p.markDisabled(keyItem(choiceKey), keyItem(folderKey)); },
         {ChoiceLabel, Choice, AngleLabel, Angle, Scale, FolderLabel, Folder}, {}},
        {"no key", [&](auto& p) { p.markDisabled(nullptr); }, {}, {}},
        {"a range of items", [&](auto& p) { p.markHiddenRange(Group, RatioLabel); }, {}, {Group, RatioLabel}},
        {"one item", [&](auto& p) { p.markHiddenRange(Tint); }, {}, {Tint}},
        {"items past the dialog", [&](auto& p) { p.markHiddenRange(27, 40); }, {}, {PerSlot, CancelButton}},
        {"both on one item",
         [&](auto& p) {
             p.markHidden(keyItem(scaleKey));
             p.markDisabled(keyItem(scaleKey));
         },
         {Scale}, {Scale}},
    };
    // Each row captures afresh before marking, and apply resets unmarked items to enabled and
    // visible, so no row inherits the states of the one before.
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        page.captureItemStates();
        r.mark(page);
        page.applyItemStates();
        EXPECT_EQ(disabledItems(), r.disabled);
        EXPECT_EQ(hiddenItems(), r.hidden);
    }
}

TEST_F(ItemStates, OnlyItemsWhoseStateChangesAreTouched)
{
    page.captureItemStates();
    page.markDisabled(keyItem(angleKey));
    page.markHidden(keyItem(checkKey));
    // The log is cleared after marking so that it holds only apply's calls. The expected order
    // shows visibility changes are made before enable changes.
    touchedItems.clear();
    page.applyItemStates();
    EXPECT_EQ(touchedItems, (std::vector<std::string>{"visible 2 0", "enable 5 0", "enable 6 0"}));

    touchedItems.clear();  // the same marks again: nothing to do
    page.captureItemStates();
    page.markDisabled(keyItem(angleKey));
    page.markHidden(keyItem(checkKey));
    page.applyItemStates();
    EXPECT_TRUE(touchedItems.empty());

    // touchedItems is still empty from the second pass. Apply with no marks now calls the setters
    // only for items 2, 5 and 6.
    page.captureItemStates();  // the rules no longer hold: only those items come back
    page.applyItemStates();
    EXPECT_EQ(touchedItems, (std::vector<std::string>{"visible 2 1", "enable 5 1", "enable 6 1"}));
}

}  // namespace
