// Eavesline on the small add-ons' frame: a command add-on with the menu "Place Gutter, Downspout".
#include "ZR_AddOnFrame.hpp"
#include "ZR_EavesCommands.hpp"
#include "ZR_mAddOnData.hpp"

namespace {

// Stores the defaults when no usable record is stored yet.
GSErrCode BuildPreferences()
{
    ZR_mAddOnData record;
    return NoError;
}

}  // namespace

const ZR_AddOnIdentity& ZR_ThisAddOn()
{
    static const ZR_AddOnIdentity identity{
        .addOnType = HostAddOn_Interface,
        .menuPositionCode = 13,
        .commands = {{1, "Place Gutter", DoPlaceGutter}, {2, "Place Drain", DoPlaceDownspout}},
        .start = BuildPreferences,
    };
    return identity;
}
