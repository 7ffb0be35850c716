// Which host dialog shows each of Scenova's dialog resources. Preference items and tab pages keep
// a pointer to the holder of their resource, so item numbers stay valid whatever dialog id the
// host hands out when a page or dialog is made.
#pragma once
#include "GSRoot/GSTypes.hpp"

struct dialogIdHolder {
    Int16 dialogId;    // the id under which the host shows it now; the resource id until then
    Int16 resourceId;
};

// Scenova's dialog resources.
constexpr Int16 sceneSettingsPageId = 3500;
constexpr Int16 basicSettingsPageId = 3501;
constexpr Int16 sceneItemViewPageId = 3502;
constexpr Int16 aboutPageId = 3503;
constexpr Int16 libPartExistsDialogId = 3505;
constexpr Int16 debugPageId = 3506;

constexpr int dialogIdCount = 6;

// One holder per dialog resource, in the order of the ids above.
extern dialogIdHolder dialogIdTable[dialogIdCount];

// Sets every holder back to {resource id, resource id}.
void initDialogIdTable();

// The holder of a dialog resource; null for a resource that Scenova does not have.
dialogIdHolder* dialogHolder(Int16 resourceId);

// The id under which the holder's dialog is shown now.
inline Int16 dialogId(const dialogIdHolder& holder) { return holder.dialogId; }
