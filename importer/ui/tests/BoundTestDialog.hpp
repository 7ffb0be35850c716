// A dialog and a preference store bound to it, made for the binding and item-state tests: one
// item of each kind the binding knows, a label here and there, and items that no key owns.
#pragma once
#include "DG/DGControls.hpp"
#include "DG/DGPanel.hpp"
#include "HostAPI/Resources.h"
#include "prefs/PrefsStore.hpp"

namespace boundtest {

// The resource number of the test dialog, also used for both fields of the holder.
constexpr Int16 dialogResource = 9300;

// The items are numbered in the order the store binds them: ModeFirst to ModeLast are the four
// radio buttons for modeNames' four entries. OkButton, Group and CancelButton are the items that
// no key owns.
enum item : short {
    OkButton = 1, Check = 2, ChoiceLabel = 3, Choice = 4, AngleLabel = 5, Angle = 6, Scale = 7, FolderLabel = 8,
    Folder = 9, ModeFirst = 10, ModeLast = 13, DateA = 14, DateB = 15, Small = 16, SmallSpin = 17, Colour = 18,
    Browse = 19, Shown = 20, Date = 21, Group = 22, RatioLabel = 23, Ratio = 24, Tint = 25, Slot = 26, PerSlot = 27,
    CancelButton = 28,
};

enum key : Int16 {
    checkKey = 1, choiceKey, angleKey, scaleKey, folderKey, modeKey, datesKey, smallKey, colourKey, browseKey,
    shownKey, dateKey, ratioKey, tintKey, slotKey, perSlotKey,
};

// Name lists end with nullptr; levelNames and slotNames have as many names as the Choice and Slot
// popups have entries.
inline const char* const levelNames[] = {"debug", "info", "warning", "error", nullptr};
inline const char* const modeNames[] = {"a", "b", "c", "d", nullptr};
inline const char* const slotNames[] = {"first", "second", "third", nullptr};

class boundStore final : public archiCad::prefsClass {
public:
    explicit boundStore(dialogIdHolder* holder) : holder(holder) { initPrefsStore(prefsNotStored, 0, ""); }

    void declareItems() override
    {
        const UInt8 plain = prefsDialogFlags(false, dialogKindControl, false);
        const UInt8 labelled = prefsDialogFlags(true, dialogKindControl, false);
        // Binding walks the item numbers in order: the skip passes the OK button, and a labelled
        // item takes a label and then its control. From that, check gets 2, choice 3–4, angle 5–6,
        // scale 7, folder 8–9, mode 10–13, the date pair 14–15, small with its spin 16–17, and
        // colour 18 through date 21.
        skipPrefsDialogItems(holder, 1);
        declarePrefsBool(checkKey, "check", holder, plain, false, -1, 1);
        declarePrefsList(choiceKey, "choice", holder, labelled, 1, levelNames, -1, 1);
        declarePrefsInt(angleKey, "angle", holder, labelled, 60, 0, 180, -1, 1);
        declarePrefsDouble(scaleKey, "scale", holder, plain, 1.0, 0.5, 20.0, -1, 1);
        declarePrefsString(folderKey, "folder", holder, labelled, "Scenova", -1, 1);
        declarePrefsList(modeKey, "mode", holder, prefsDialogFlags(false, 12, false), 1, modeNames, -1, 1);
        declarePrefsInt(datesKey, "dates", holder, prefsDialogFlags(false, dialogKindDatePair, false), 1, 0, 99, -1, 1);
        prefsItem& small = addPrefsItem(smallKey, prefsInt8, "small", holder,
                                        prefsDialogFlags(false, dialogKindEditSpin, false), 1, -1);
        std::get<std::vector<Int8>>(small.data) = {0, 0, -5, 50};
        addPrefsItem(colourKey, prefsVector3D, "colour", holder, prefsDialogFlags(false, dialogKindColor, false), 1, -1);
        declarePrefsButton(browseKey, holder, prefsDialogFlags(false, dialogKindButton, false));
        declarePrefsDouble(shownKey, "shown", holder, prefsDialogFlags(false, dialogKindDisplay, false), 4.0, 0.0,
                           100.0, -1, 1);
        declarePrefsInt(dateKey, "date", holder, prefsDialogFlags(false, dialogKindDate, false), 3, 0, 99, -1, 1);
        // Passes Group (22), so ratio takes 23–24, tint 25, slot 26 and perSlot 27.
        skipPrefsDialogItems(holder, 1);
        prefsItem& ratio = addPrefsItem(ratioKey, prefsFloat, "ratio", holder, labelled, 1, -1);
        std::get<std::vector<float>>(ratio.data) = {0.5f, 0.5f, 0.0f, 1.0f};
        addPrefsItem(tintKey, prefsFloatTriple, "tint", holder, prefsDialogFlags(false, dialogKindColor, false), 1, -1);
        declarePrefsList(slotKey, "slot", holder, plain, 1, slotNames, -1, 1);
        // Unlike the other items, which pass -1 and 1, perSlot passes slotKey and 3, the number of
        // slot names.
        declarePrefsInt(perSlotKey, "perSlot", holder, plain, 10, 0, 100, slotKey, 3);
    }

private:
    dialogIdHolder* holder;
};

inline HostResDialogItem resItem(short number, HostItemKind kind, std::string text = {}, double min = 0, double max = 0)
{
    HostResDialogItem item;
    item.number = number;
    item.kind = kind;
    item.text = std::move(text);
    // Items are stacked 22 units apart by number; for example, item 4 spans 98 to 118 vertically.
    item.rect = {10, 10 + number * 22, 200, 30 + number * 22};
    item.minValue = min;
    item.maxValue = max;
    return item;
}

inline const HostResourceModule& resources()
{
    // The module is built once on first use and shared by every boundDialog.
    static const HostResourceModule module = [] {
        using K = HostItemKind;
        HostResDialog dialog{dialogResource, HostDialogKind::Modal, "Bound", 300, 700, false, {}};
        HostResDialogItem choice = resItem(Choice, K::PopUp);
        choice.entries = {"Debug", "All Info", "Warnings, Errors", "only Errors"};
        HostResDialogItem slot = resItem(Slot, K::PopUp);
        slot.entries = {"First", "Second", "Third"};
        dialog.items = {resItem(OkButton, K::Button, "OK"), resItem(Check, K::CheckBox, "Check"),
                        resItem(ChoiceLabel, K::StaticText, "Choice"), choice,
                        resItem(AngleLabel, K::StaticText, "at Angle"), resItem(Angle, K::IntEdit, "", 0, 180),
                        resItem(Scale, K::RealEdit), resItem(FolderLabel, K::StaticText, "into folder"),
                        resItem(Folder, K::TextEdit)};
        for (short radio = ModeFirst; radio <= ModeLast; ++radio) {
            HostResDialogItem item = resItem(radio, K::RadioButton, "mode");
            // All four radio buttons share group 1.
            item.radioGroup = 1;
            dialog.items.push_back(item);
        }
        for (const HostResDialogItem& item :
             {resItem(DateA, K::DateControl), resItem(DateB, K::DateControl), resItem(Small, K::IntEdit),
              resItem(SmallSpin, K::SpinEdit), resItem(Colour, K::UserItem), resItem(Browse, K::Button, "Browse..."),
              resItem(Shown, K::RealEdit), resItem(Date, K::DateControl), resItem(Group, K::GroupBox, "Group"),
              resItem(RatioLabel, K::StaticText, "Ratio"), resItem(Ratio, K::RealEdit), resItem(Tint, K::UserItem),
              slot, resItem(PerSlot, K::IntEdit), resItem(CancelButton, K::Button, "Cancel")})
            dialog.items.push_back(item);
        HostResourceModule made;
        made.dialogs.push_back(dialog);
        return made;
    }();
    return module;
}

// The dialog made (not yet run), with the holder pointing at it.
class boundDialog : public DG::ModalDialog {
public:
    // The holder takes the dialog's id as soon as it is made, before any store binds to it.
    boundDialog() : DG::ModalDialog(resources(), dialogResource) { holder.dialogId = GetId(); }
    dialogIdHolder holder{dialogResource, dialogResource};
};

}  // namespace boundtest
