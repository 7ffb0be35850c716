// Braceframe on the small add-ons' frame: one menu item that runs the truss command as one
// undoable step, whatever the item.
#include "BraceframeCommand.hpp"
#include "ZR_AddOnFrame.hpp"

const ZR_AddOnIdentity& ZR_ThisAddOn()
{
    static const ZR_AddOnIdentity identity{
        .addOnType = HostAddOn_Command,
        .menuPositionCode = 13,
        .commands = {{ZR_AnyMenuItem, "Create Braceframe", DoBraceframeCommand}},
    };
    return identity;
}
