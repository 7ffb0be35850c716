// Scenova's resources: its identity, menu strings, menu prompts and import file-type names.
#include "HostAPI/Resources.h"
#include "NameConflictDialog.hpp"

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
        {libPartExistsDialogResource()},
    };
    return module;
}
