// Preference items written into dialog items, read back, found from a changed item, and the item
// objects a page observes.
#include <gtest/gtest.h>

#include <cmath>

#include "BoundTestDialog.hpp"
#include "DG/DGFunctions.h"
#include "PrefsTestStores.hpp"
#include "ScenovaTestHost.hpp"
#include "prefs/PrefsDialogBinding.hpp"

namespace {

using namespace boundtest;

// Each test gets a fresh attached host, a dialog and a store bound to the dialog's holder. store
// is declared after dialog, so the holder it points to is built first.
class PrefsDialogBinding : public testing::Test {
protected:
    scenovatest::attachedHost attached;
    boundDialog dialog;
    boundStore store{&dialog.holder};
    short id() const { return dialog.GetId(); }
    // The tests expect this list to be empty. The streamed front() in the failure message runs
    // only when that expectation fails, so it never reads an empty list.
    std::vector<std::string> faults() { return attached.host.User().Faults(); }
    // Dereferences the lookup result at once, so it is only called with keys the store declares;
    // "test" is the caller text passed to the lookup.
    const prefsItem& itemOf(Int16 key) { return *store.findPrefsItem(key, "test"); }
};

TEST_F(PrefsDialogBinding, UiSetWritesEachKindIntoItsItem)
{
    store.set(checkKey, 1);
    store.set(choiceKey, 3);
    store.set(angleKey, 75);
    store.set(scaleKey, 2.5);
    store.set(folderKey, GS::UniString("M\xC3\xB6" "bel \xE6\xA8\xA1\xE5\x9E\x8B \xF0\x9F\x8F\xA0"));
    store.set(modeKey, 3);
    store.set(datesKey, 7);
    store.set(smallKey, -3);
    store.set(colourKey, vector3D::make(0.5, 0.25, 1.0));
    store.set(shownKey, 4.5);
    store.set(dateKey, 9);
    store.set(ratioKey, 0.75);
    // Item 13 in declaration order is the per-element colour shown by the Tint swatch. It is
    // written straight into its data as a floatTriple rather than through set.
    std::get<std::vector<floatTriple>>(store.items()[13].data)[0] = floatTriple{{1.0f, 0.0f, 0.5f}};
    // The keys run contiguously from checkKey to perSlotKey, so this writes every bound item,
    // display items included, and each call must succeed.
    for (Int16 key = checkKey; key <= perSlotKey; ++key)
        EXPECT_TRUE(ui_set(store, key)) << key;

    EXPECT_TRUE(DGGetCheckBoxState(id(), Check));
    EXPECT_EQ(DGGetItemValLong(id(), Choice), 3);
    // Value 3 also shows the popup's matching entry text.
    EXPECT_EQ(DGGetItemText(id(), Choice), GS::UniString("Warnings, Errors"));
    EXPECT_EQ(DGGetItemValLong(id(), Angle), 75);
    EXPECT_EQ(DGGetItemMinLong(id(), Angle), 0);
    EXPECT_EQ(DGGetItemMaxLong(id(), Angle), 180);
    EXPECT_EQ(DGGetItemValDouble(id(), Scale), 2.5);
    EXPECT_EQ(DGGetItemMinDouble(id(), Scale), 0.5);
    EXPECT_EQ(DGGetItemMaxDouble(id(), Scale), 20.0);
    EXPECT_EQ(DGGetItemText(id(), Folder), GS::UniString("M\xC3\xB6" "bel \xE6\xA8\xA1\xE5\x9E\x8B \xF0\x9F\x8F\xA0"));
    // Mode value 3 turns on only ModeFirst + 2: a value v selects ModeFirst + v - 1, as value 2
    // selecting ModeFirst + 1 below also shows.
    for (short radio = ModeFirst; radio <= ModeLast; ++radio)
        EXPECT_EQ(DGGetItemValLong(id(), radio), radio == ModeFirst + 2 ? 1 : 0) << radio;
    // One value fills both date controls of the item.
    EXPECT_EQ(DGGetItemValLong(id(), DateA), 7);
    EXPECT_EQ(DGGetItemValLong(id(), DateB), 7);
    EXPECT_EQ(DGGetItemValLong(id(), Small), -3);
    EXPECT_EQ(DGGetItemMinLong(id(), Small), -5);
    EXPECT_EQ(DGGetItemMaxLong(id(), Small), 50);
    UInt16 r = 0, g = 0, b = 0;
    ASSERT_TRUE(DGUserGetBackgroundColor(id(), Colour, &r, &g, &b));
    // Swatch components are the store's 0..1 components times 65025, truncated: 0.5 gives 32512,
    // 0.25 gives 16256 and 1.0 gives 65025.
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{32512, 16256, 65025}));
    ASSERT_TRUE(DGUserGetBackgroundColor(id(), Tint, &r, &g, &b));
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{65025, 0, 32512}));
    EXPECT_EQ(DGGetItemValDouble(id(), Shown), 4.5);  // display items are written too
    EXPECT_EQ(DGGetItemValLong(id(), Date), 9);
    EXPECT_DOUBLE_EQ(DGGetItemValDouble(id(), Ratio), 0.75);
    // PerSlot shows the element the slot key picks, which still holds its default 10.
    EXPECT_EQ(DGGetItemValLong(id(), PerSlot), 10);
    EXPECT_TRUE(faults().empty()) << faults().front();
}

TEST_F(PrefsDialogBinding, RadioValuesOutsideTheGroupSelectNothing)
{
    store.set(modeKey, 2);
    ui_set(store, modeKey);
    // 5 is past the last radio of the group. ui_set still answers true, but it selects no radio
    // and leaves the earlier one on.
    store.set(modeKey, 5);
    EXPECT_TRUE(ui_set(store, modeKey));
    EXPECT_EQ(DGGetItemValLong(id(), ModeFirst + 1), 1);  // unchanged
}

TEST_F(PrefsDialogBinding, ColourComponentsOutsideZeroToOneStayInTheSwatchsRange)
{
    // Below zero and NaN give 0, and above one gives 65025, so each component is clamped into the
    // swatch range.
    store.set(colourKey, vector3D::make(-0.5, 2.0, std::nan("")));
    ui_set(store, colourKey);
    // Starting from 1 makes a component left unwritten show up.
    UInt16 r = 1, g = 1, b = 1;
    DGUserGetBackgroundColor(id(), Colour, &r, &g, &b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 65025, 0}));
}

TEST_F(PrefsDialogBinding, UiGetReadsEachKindThroughTheSetters)
{
    // Every bound control gets a value other than its default before the read pass.
    DGSetCheckBoxState(id(), Check, true);
    DGSetItemValLong(id(), Choice, 2);
    DGSetItemValLong(id(), Angle, 75);
    DGSetItemValDouble(id(), Scale, 3.25);
    DGSetItemText(id(), Folder, GS::UniString("\xC3\x9Cn\xC3\xAF" "code \xF0\x9F\x8F\xA0"));
    DGSelectRadio(id(), ModeFirst + 2);
    DGSetItemValLong(id(), DateA, 5);
    DGSetItemValLong(id(), DateB, 8);
    DGSetItemValLong(id(), Small, -2);
    DGUserSetBackgroundColor(id(), Colour, 65025, 0, 32512);
    DGSetItemValDouble(id(), Shown, 50.0);
    DGSetItemValDouble(id(), Ratio, 0.25);
    // Every ui_get must succeed, including those for display and button items, which are left
    // unread.
    for (Int16 key = checkKey; key <= perSlotKey; ++key)
        EXPECT_TRUE(ui_get(store, key)) << key;

    EXPECT_EQ(store.getInt(checkKey), 1);
    EXPECT_EQ(store.getInt(choiceKey), 2);
    EXPECT_EQ(store.getInt(angleKey), 75);
    EXPECT_EQ(store.getDouble(scaleKey), 3.25);
    EXPECT_EQ(GS::UniString(store.getString(folderKey)), GS::UniString("\xC3\x9Cn\xC3\xAF" "code \xF0\x9F\x8F\xA0"));
    // With ModeFirst + 2 selected, the stored mode is 3, the reverse of the mapping ui_set uses.
    EXPECT_EQ(store.getInt(modeKey), 3);
    EXPECT_EQ(store.getInt(datesKey), 5);  // sub-item 0: the first date control
    EXPECT_EQ(store.getInt(smallKey), -2);
    const vector3D& colour = std::get<std::vector<vector3D>>(itemOf(colourKey).data)[0];
    EXPECT_DOUBLE_EQ(colour.x, 1.0);
    EXPECT_DOUBLE_EQ(colour.y, 0.0);
    // The swatch is read back as each component over 65025, so 32512 becomes just under one half.
    EXPECT_DOUBLE_EQ(colour.z, 32512.0 / 65025.0);
    EXPECT_EQ(store.getDouble(shownKey), 4.0);  // display items are never read back
    // Compared at float precision, since the stored ratio need not equal 0.25 exactly as a double.
    EXPECT_FLOAT_EQ(static_cast<float>(store.getDouble(ratioKey)), 0.25f);
    // A read marks the item with prefsItemSetFlag. The display item and the browse button are
    // never read, so their flags stay 0.
    EXPECT_EQ(itemOf(checkKey).flags & prefsItemSetFlag, prefsItemSetFlag);
    EXPECT_EQ(itemOf(shownKey).flags, 0);
    EXPECT_EQ(itemOf(browseKey).flags, 0);
    EXPECT_TRUE(faults().empty()) << faults().front();
}

TEST_F(PrefsDialogBinding, UnknownIdsAndElementsOutsideTheItemAnswerFalse)
{
    // An unknown key fails and writes one report line naming the calling function and the id.
    EXPECT_FALSE(ui_set(store, 99));
    EXPECT_FALSE(ui_get(store, 99));
    EXPECT_EQ(attached.reportLines(), (std::vector<std::string>{"Rendaxo plugin internal ERROR ui_set ! Not initialized id:99",
                                                                "Rendaxo plugin internal ERROR ui_get ! Not initialized id:99"}));
    store.set(slotKey, 0);  // the index key selects no element
    // The control gets a value so the test can show that a failing ui_set leaves it alone.
    DGSetItemValLong(id(), PerSlot, 42);
    EXPECT_FALSE(ui_set(store, perSlotKey));
    EXPECT_FALSE(ui_get(store, perSlotKey));
    EXPECT_EQ(DGGetItemValLong(id(), PerSlot), 42);
    // Slot 2 selects element 1, so the read lands there and element 0 keeps its default 10.
    store.set(slotKey, 2);
    EXPECT_TRUE(ui_get(store, perSlotKey));
    EXPECT_EQ(store.getInt(perSlotKey, 1), 42);
    EXPECT_EQ(store.getInt(perSlotKey, 0), 10);
    // The failures from the slot that selects nothing added no report lines.
    EXPECT_EQ(attached.reportLines().size(), 2u);
}

TEST_F(PrefsDialogBinding, ChangedItemIsFoundByItsOwnNumberItsSecondDateOrItsRadio)
{
    DGSetCheckBoxState(id(), Check, true);
    DGSetItemValLong(id(), DateA, 5);
    DGSetItemValLong(id(), DateB, 8);
    DGSelectRadio(id(), ModeFirst + 1);
    DGSetItemValLong(id(), Small, 4);
    // item is the dialog item passed in, owned says whether the store binds it, and key and
    // subItem are what the found item should record.
    struct row {
        short item;
        bool owned;
        Int16 key;
        Int16 subItem;
    };
    const row rows[] = {{Check, true, checkKey, 0},        {ChoiceLabel, false, 0, 0}, {DateB, true, datesKey, 1},
                        {ModeFirst + 3, true, modeKey, 3}, {ModeFirst, true, modeKey, 0}, {SmallSpin, false, 0, 0},
                        {Group, false, 0, 0},              {OkButton, false, 0, 0},   {Small, true, smallKey, 0},
                        {DateA, true, datesKey, 0}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.item);
        // A snapshot of all values shows that an item the store does not bind changes nothing.
        auto before = prefstest::allValues(store);
        // prefsItemChanged answers whether the store owns the item. For an owned item it reads the
        // control and records the matched sub-item: DateB is sub-item 1 of datesKey, and a radio's
        // sub-item is its offset from ModeFirst.
        EXPECT_EQ(prefsItemChanged(store, &dialog.holder, r.item), r.owned);
        if (!r.owned) {
            EXPECT_EQ(prefstest::allValues(store), before);
            continue;
        }
        EXPECT_EQ(itemOf(r.key).subItem, r.subItem);
    }
    EXPECT_EQ(store.getInt(checkKey), 1);
    EXPECT_EQ(store.getInt(datesKey), 5);  // the last change came through the first date
    // Both radio rows store 2, the selected ModeFirst + 1, so the value comes from the group's
    // selection and not from the radio passed in.
    EXPECT_EQ(store.getInt(modeKey), 2);
    EXPECT_EQ(store.getInt(smallKey), 4);
    // A holder with other ids stands for another page, whose items the store does not own even
    // when the item number matches.
    dialogIdHolder otherPage{9400, 9400};
    EXPECT_FALSE(prefsItemChanged(store, &otherPage, Check));
}

TEST_F(PrefsDialogBinding, SetPrefsDialogWritesEveryBoundItem)
{
    store.set(angleKey, 33);
    store.set(folderKey, GS::UniString("there"));
    // One call writes every bound item, including untouched ones such as the mode radios at their
    // default 1.
    setPrefsDialog(store, &dialog.holder);
    EXPECT_EQ(DGGetItemValLong(id(), Angle), 33);
    EXPECT_EQ(DGGetItemText(id(), Folder), GS::UniString("there"));
    EXPECT_EQ(DGGetItemValLong(id(), ModeFirst), 1);
    EXPECT_TRUE(faults().empty()) << faults().front();
}

TEST_F(PrefsDialogBinding, ItemObjectsFitTheirItemsInDeclarationOrder)
{
    prefsItemObjectList objects;
    objects.push_back({nullptr, prefsItemObject::button});  // emptied first
    // Objects are made in the store's declaration order, one per control. The four radios appear
    // as items 10 to 13, the two date controls appear separately, and the colour swatches are
    // wrapped as text edits.
    buildPrefsItemObjects(store, &dialog.holder, dialog, objects);
    using K = prefsItemObject;
    std::vector<std::pair<short, K::kind>> made;
    for (const prefsItemObject& o : objects) {
        ASSERT_NE(o.object, nullptr);
        // Each object must refer to an existing item of the dialog.
        EXPECT_TRUE(o.object->IsValid()) << o.object->GetId();
        made.emplace_back(o.object->GetId(), o.objectKind);
    }
    const std::vector<std::pair<short, K::kind>> expected{
        {Check, K::checkBox},    {Choice, K::popUp},       {Angle, K::textEdit},     {Scale, K::textEdit},
        {Folder, K::textEdit},   {10, K::radioButton},     {11, K::radioButton},     {12, K::radioButton},
        {13, K::radioButton},    {DateA, K::dateControl},  {DateB, K::dateControl},  {Small, K::textEdit},
        {SmallSpin, K::editSpin}, {Colour, K::textEdit},   {Browse, K::button},      {Shown, K::textEdit},
        {Date, K::dateControl},  {Ratio, K::textEdit},     {Tint, K::textEdit},      {Slot, K::popUp},
        {PerSlot, K::textEdit},
    };
    EXPECT_EQ(made, expected);
    // releasePrefsItemObjects empties the list. The observing page below uses the same build and
    // release pair in its constructor and destructor.
    releasePrefsItemObjects(objects);
    EXPECT_TRUE(objects.empty());
    EXPECT_TRUE(faults().empty()) << faults().front();
}

// A page that observes all its bound items and stores what the user changes.
class observingDialog : public boundDialog,
                        public DG::CompoundItemObserver,
                        public DG::ButtonItemObserver,
                        public DG::CheckItemObserver,
                        public DG::RadioItemObserver,
                        public DG::PopUpObserver,
                        public DG::TextEditBaseObserver {
public:
    observingDialog() : store(&holder)
    {
        // The objects are built before the page attaches itself as observer, and the destructor
        // releases them.
        buildPrefsItemObjects(store, &holder, *this, objects);
        AttachToAllItems(*this);
    }
    ~observingDialog() override { releasePrefsItemObjects(objects); }

    // Every button click is logged. Only OK also closes the page with Accept, which makes Invoke
    // answer true.
    void ButtonClicked(const DG::ButtonClickEvent& ev) override
    {
        clicked.push_back(ev.GetSource()->GetId());
        if (ev.GetSource()->GetId() == OkButton)
            PostCloseRequest(Accept);
    }
    // Each change event forwards its item number to changed, so the store decides whether it owns
    // the item.
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override { changed(ev.GetSource()->GetId()); }
    void RadioItemChanged(const DG::RadioItemChangeEvent& ev) override { changed(ev.GetSource()->GetId()); }
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override { changed(ev.GetSource()->GetId()); }
    void TextEditChanged(const DG::TextEditChangeEvent& ev) override { changed(ev.GetSource()->GetId()); }

    boundStore store;
    prefsItemObjectList objects;
    // OK is not a bound item, so the page makes its own button object for it.
    DG::Button ok{*this, OkButton};
    std::vector<short> clicked;

private:
    // The answer of prefsItemChanged is dropped; events from unbound items change nothing.
    void changed(short item) { prefsItemChanged(store, &holder, item); }
};

TEST_F(PrefsDialogBinding, UserChangesOfBoundItemsReachTheStore)
{
    observingDialog page;
    // The page is filled from the store before the scripted user acts.
    setPrefsDialog(page.store, &page.holder);
    // Actions are queued on the simulated user and played when the page is invoked: a check click,
    // a popup choice by entry text, typed text, a radio click, the browse button and OK.
    for (const nlohmann::json& action : std::initializer_list<nlohmann::json>{
             {{"do", "clickItem"}, {"item", Check}},
             {{"do", "chooseEntry"}, {"item", Choice}, {"text", "only Errors"}},
             {{"do", "typeText"}, {"item", Folder}, {"text", "Bibliot\xC3\xA8que"}},
             {{"do", "typeText"}, {"item", Angle}, {"text", "75"}},
             {{"do", "clickItem"}, {"item", ModeFirst + 3}},
             {{"do", "clickItem"}, {"item", Browse}},
             {{"do", "ok"}}})
        attached.host.User().Push(action);
    EXPECT_TRUE(page.Invoke());
    EXPECT_EQ(page.store.getInt(checkKey), 1);
    // Choosing the entry by its text stores 4.
    EXPECT_EQ(page.store.getInt(choiceKey), 4);
    EXPECT_EQ(GS::UniString(page.store.getString(folderKey)), GS::UniString("Bibliot\xC3\xA8que"));
    EXPECT_EQ(page.store.getInt(angleKey), 75);
    // Clicking ModeFirst + 3 stores 4, matching the value-to-radio mapping.
    EXPECT_EQ(page.store.getInt(modeKey), 4);
    // Browse and OK reach only ButtonClicked, which logs them in click order.
    EXPECT_EQ(page.clicked, (std::vector<short>{Browse, OkButton}));
    EXPECT_TRUE(faults().empty()) << faults().front();
}

}  // namespace
