/*
 * Runs the modal dialog that asks what to do when a part of the new name already exists, and
 * derives part names. askLibraryPartExists builds the dialog object on the stack and passes its
 * address to DGModalDialog as user data. libPartExistsCallback casts that address back and routes
 * the init, change and click messages to the object. The dialog reads and writes libObjectName in
 * the session's libPrefs, so partNameOf called afterwards sees the name the user entered.
 */
#include "LibraryPartExistsDialog.hpp"

#include "DG/DG.h"
#include "NameConflictDialog.hpp"
#include "PartRecord.hpp"
#include "PartSearch.hpp"
#include "base/SafeNames.hpp"
#include "base/TextConversion.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "prefs/ItemStates.hpp"
#include "scene/ImportSession.hpp"

namespace {

// At most a million names are tried, from suffix 0 to this limit.
constexpr Int32 uniqueSuffixLimit = 999999;
constexpr const char* defaultPartName = "myModel";

std::string storedName(const importSession& session)
{
    const char16_t* name = session.libPrefs->getString(prefKey::libObjectName);
    // A missing preference gives an empty string, which partNameOf replaces with the default name.
    return name != nullptr ? uniStringToUtf8(GS::UniString(name)) : std::string();
}

// The dialog's data: its items through the 3505 entry of the dialog id table, the session whose
// libObjectName it shows and stores, and the choice.
class libPartExistsDialog : public ui_simplifyClass {
public:
    explicit libPartExistsDialog(importSession& session)
        : ui_simplifyClass(dialogHolder(libPartExistsDialogId)), session(session)
    {
    }

    libPartExistsChoice choice = libPartOverwrite;

    void open(short dialId)
    {
        if (holder != nullptr)
            holder->dialogId = dialId;
        setItemText(libPartExistsItem::name, storedName(session));
        // Overwrite is selected at every opening, so the choice starts as overwrite and the name
        // items start disabled.
        DGSelectRadio(dialogId(), libPartExistsItem::overwrite);
        applyRadioRule();
    }

    // "Overwrite" checked: the name items are off; "Rename": they are on.
    void applyRadioRule()
    {
        Int32 overwrite = 0;
        getItemLong(libPartExistsItem::overwrite, overwrite);
        // The choice is read from the radio's state, not from the item that changed, so it always
        // matches what is shown.
        choice = overwrite != 0 ? libPartOverwrite : libPartRename;
        if (choice == libPartOverwrite)
            disableItems(libPartExistsItem::nameLabel, libPartExistsItem::modifyToUnique);
        else
            enableItems(libPartExistsItem::nameLabel, libPartExistsItem::modifyToUnique);
    }

    // The item that closes the dialog, or 0 to keep it open.
    short click(short item)
    {
        switch (item) {
            case libPartExistsItem::ok: {
                std::string name;
                getItemText(libPartExistsItem::name, name);
                // An empty field leaves the stored name as it was, yet the dialog still closes
                // with Ok.
                if (!name.empty())
                    session.libPrefs->set(prefKey::libObjectName, utf8ToUniString(name.c_str()));
                return item;
            }
            case libPartExistsItem::cancelImport:
            case DG_CLOSEBOX:
                return item;
            case libPartExistsItem::modifyToUnique: {
                const std::string unique = uniqueLibraryPartName(partNameOf(session));
                // An empty result, when every candidate is taken, leaves the field unchanged.
                if (!unique.empty())
                    setItemText(libPartExistsItem::name, unique);
                // The dialog stays open so the user can see or edit the proposed name.
                return 0;
            }
            default:
                return 0;
        }
    }

private:
    importSession& session;
};

short libPartExistsCallback(short message, short dialId, short item, void* userData, std::intptr_t)
{
    // userData is the dialog object askLibraryPartExists passed, which lives for the whole modal
    // run.
    libPartExistsDialog& dialog = *static_cast<libPartExistsDialog*>(userData);
    switch (message) {
        case DG_MSG_INIT:
            dialog.open(dialId);
            return 0;
        case DG_MSG_CHANGE:
            // Only the two radio buttons can change the choice; edits to the name field do not.
            if (item == libPartExistsItem::overwrite || item == libPartExistsItem::rename)
                dialog.applyRadioRule();
            return 0;
        case DG_MSG_CLICK:
            return dialog.click(item);
        default:
            return 0;
    }
}

}  // namespace

std::string partNameOf(const importSession& session)
{
    const std::string name = storedName(session);
    return safeFileName(cutToPartNameLength(name.empty() ? defaultPartName : name));
}

std::string uniqueLibraryPartName(const std::string& name)
{
    // The suffix is added even on the first try, so "Chair" gives "Chair0" first and the result
    // never equals name.
    for (Int32 suffix = 0; suffix <= uniqueSuffixLimit; ++suffix) {
        std::string candidate = name + std::to_string(suffix);
        if (!libraryPartExists(candidate, false))
            return candidate;
    }
    return std::string();
}

libPartExistsChoice askLibraryPartExists(importSession& session)
{
    libPartExistsDialog dialog(session);
    const short closedBy = DGModalDialog(nullptr, libPartExistsDialogId, libPartExistsCallback, &dialog);
    // The choice is read only on Ok, and it holds the radio state from the last time the rule was
    // applied.
    if (closedBy == libPartExistsItem::ok)
        return dialog.choice;
    return libPartCancelImport;  // "Cancel Import", the close box, or a dialog that could not be made
}
