// Scenova's Library Part Exists dialog (resource 3505): asks whether a part of the same name is
// overwritten or the new part renamed.
#pragma once
#include "HostAPI/DialogResources.h"

namespace libPartExistsItem {
enum : short {
    ok = 1,
    cancelImport = 2,
    message = 3,
    overwrite = 4,
    rename = 5,
    nameLabel = 6,
    name = 7,
    modifyToUnique = 8,
};
}

HostResDialog libPartExistsDialogResource();
