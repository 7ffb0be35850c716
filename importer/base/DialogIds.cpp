/*
 * Starts every dialog holder with its dialog id equal to its resource id, and finds a holder by
 * resource id with a linear search of the table.
 */
#include "base/DialogIds.hpp"

dialogIdHolder dialogIdTable[dialogIdCount] = {
    {sceneSettingsPageId, sceneSettingsPageId}, {basicSettingsPageId, basicSettingsPageId},
    {sceneItemViewPageId, sceneItemViewPageId}, {aboutPageId, aboutPageId},
    {libPartExistsDialogId, libPartExistsDialogId}, {debugPageId, debugPageId},
};

void initDialogIdTable()
{
    for (dialogIdHolder& holder : dialogIdTable)
        holder.dialogId = holder.resourceId;
}

dialogIdHolder* dialogHolder(Int16 resourceId)
{
    for (dialogIdHolder& holder : dialogIdTable)
        if (holder.resourceId == resourceId)
            return &holder;
    return nullptr;
}
