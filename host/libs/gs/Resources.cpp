/*
 * Looks up string lists, dialogs and single strings in a resource module by id. Each lookup
 * answers a pointer into the module's own storage, or null when nothing matches.
 */
#include "HostAPI/Resources.h"

const HostResStringList* HostResourceModule::FindStringList(Int16 id) const
{
    for (const HostResStringList& list : stringLists)
        if (list.id == id)
            return &list;
    return nullptr;
}

const HostResDialog* HostResourceModule::FindDialog(Int16 id) const
{
    for (const HostResDialog& dialog : dialogs)
        if (dialog.id == id)
            return &dialog;
    return nullptr;
}

const std::string* HostResourceModule::FindString(Int16 listId, Int32 item) const
{
    const HostResStringList* list = FindStringList(listId);
    // Items are numbered from 1, so item 1 is items[0].
    if (list == nullptr || item < 1 || static_cast<size_t>(item) > list->items.size())
        return nullptr;
    return &list->items[static_cast<size_t>(item) - 1];
}
