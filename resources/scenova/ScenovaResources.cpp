// Scenova's resources: its identity, menu strings, menu prompts, import file-type names and dialogs.
#include "HostAPI/Resources.h"
#include "ImportDialogs.hpp"
#include "NameConflictDialog.hpp"

namespace {

// The import dialog's pages and the Library Part Exists dialog.
std::vector<HostResDialog> scenovaDialogs()
{
    std::vector<HostResDialog> dialogs = importDialogResources();
    dialogs.push_back(libPartExistsDialogResource());
    return dialogs;
}

}  // namespace

const HostResourceModule& AddOnResources()
{
    static const HostResourceModule module{
        {0x51424B31, 0x53434E56},
        {
            {32500, {"Scenova", "Import 3D model...^E3^500"}},
            {32501, {"Scenova menu", "Import 3D model (fbx,obj,dae or 3ds)"}},
            {32600,
             {"Scenova - Autodesk FBX", "Scenova - Alias OBJ", "Scenova - 3D Studio 3DS", "Scenova - Collada DAE",
              "Scenova - AutoCad DXF"}},
        },
        scenovaDialogs(),
    };
    return module;
}
