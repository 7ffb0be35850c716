// The resources a deliverable carries: string lists, dialogs and its identity record. Each
// deliverable defines AddOnResources(); the host reads the module through the API kit, and the
// add-on reads its own strings with RSGetIndString.
#pragma once
#include <string>
#include <vector>
#include "GSRoot/GSRoot.hpp"
#include "HostAPI/DialogResources.h"

// The add-on identity record (MDID): a developer id and a local id per add-on.
struct HostMDID {
    UInt32 developerId = 0;
    UInt32 localId = 0;
};

struct HostResStringList {
    Int16 id = 0;
    std::vector<std::string> items;  // item 1 is items[0]; UTF-8
};

struct GS_EXPORT HostResourceModule {
    HostMDID mdid;
    std::vector<HostResStringList> stringLists;
    std::vector<HostResDialog> dialogs;

    const HostResStringList* FindStringList(Int16 id) const;
    const HostResDialog* FindDialog(Int16 id) const;
    // The item (counted from 1) of a string list, or null when there is none.
    const std::string* FindString(Int16 listId, Int32 item) const;
};

// Defined by each deliverable.
const HostResourceModule& AddOnResources();

// Reads item `index` (from 1) of the add-on's own string list; an empty text when missing.
GS::UniString RSGetIndString(Int16 listId, Int32 index);
// The same into a narrow buffer of `size` bytes, cut to fit and always NUL-ended. False when missing.
bool RSGetIndStringUtf8(char* buffer, USize size, Int16 listId, Int32 index);
