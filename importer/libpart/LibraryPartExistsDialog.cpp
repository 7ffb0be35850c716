#include "LibraryPartExistsDialog.hpp"

#include "DG/DG.h"
#include "NameConflictDialog.hpp"
#include "PartSearch.hpp"
#include "SafeNames.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"
#include "ui/DialogIds.hpp"

namespace {

constexpr Int32 uniqueSuffixLimit = 999999;

struct dialogData {
    importSession* session;
    libPartExistsChoice choice;
};

GS::UniString storedName(const importSession& session)
{
    const char16_t* name = session.libPrefs->getString(prefKey::libObjectName);
    return name != nullptr ? GS::UniString(name) : GS::UniString();
}

// "Overwrite" checked: the name items are off; "Rename": they are on.
void applyRadioRule(short dialId, dialogData& data)
{
    const bool overwrite = DGGetItemValLong(dialId, libPartExistsItem::overwrite) != 0;
    data.choice = overwrite ? libPartOverwrite : libPartRename;
    for (short item : {libPartExistsItem::nameLabel, libPartExistsItem::name, libPartExistsItem::modifyToUnique})
        DGSetItemEnable(dialId, item, !overwrite);
}

short handleClick(short dialId, short item, dialogData& data)
{
    switch (item) {
        case libPartExistsItem::ok: {
            GS::UniString name = DGGetItemText(dialId, libPartExistsItem::name);
            if (!name.IsEmpty())
                data.session->libPrefs->set(prefKey::libObjectName, name);
            return item;
        }
        case libPartExistsItem::cancelImport:
        case DG_CLOSEBOX:
            return item;
        case libPartExistsItem::modifyToUnique: {
            std::string unique = uniqueLibraryPartName(safeFileName(storedName(*data.session).ToUtf8()));
            if (!unique.empty())
                DGSetItemText(dialId, libPartExistsItem::name, GS::UniString(unique.c_str()));
            return 0;
        }
        default:
            return 0;
    }
}

short libPartExistsCallback(short message, short dialId, short item, void* userData, std::intptr_t)
{
    dialogData& data = *static_cast<dialogData*>(userData);
    switch (message) {
        case DG_MSG_INIT:
            if (dialogIdHolder* holder = dialogHolder(libPartExistsDialogId))
                holder->dialogId = dialId;
            DGSetItemText(dialId, libPartExistsItem::name, storedName(*data.session));
            DGSelectRadio(dialId, libPartExistsItem::overwrite);
            applyRadioRule(dialId, data);
            return 0;
        case DG_MSG_CHANGE:
            if (item == libPartExistsItem::overwrite || item == libPartExistsItem::rename)
                applyRadioRule(dialId, data);
            return 0;
        case DG_MSG_CLICK:
            return handleClick(dialId, item, data);
        default:
            return 0;
    }
}

}  // namespace

std::string uniqueLibraryPartName(const std::string& name)
{
    for (Int32 suffix = 0; suffix <= uniqueSuffixLimit; ++suffix) {
        std::string candidate = name + std::to_string(suffix);
        if (!libraryPartExists(candidate, false))
            return candidate;
    }
    return std::string();
}

libPartExistsChoice askLibraryPartExists(importSession& session)
{
    dialogData data{&session, libPartOverwrite};
    const short closedBy = DGModalDialog(nullptr, libPartExistsDialogId, libPartExistsCallback, &data);
    if (closedBy == libPartExistsItem::ok)
        return data.choice;
    return libPartCancelImport;  // "Cancel Import", the close box, or a dialog that could not be made
}
