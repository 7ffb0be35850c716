// Egresspath on the small add-ons' frame: its menu of three commands, all run inside the one
// undoable step "Quillbrook: Egresspath", and the element observer installed at start.
#include "EgresspathCommands.hpp"
#include "ZR_AddOnFrame.hpp"

namespace {

GSErrCode InstallObserver() { return HostInstallElementObserver(ElementEditHandler); }

}  // namespace

const ZR_AddOnIdentity& ZR_ThisAddOn()
{
    static const ZR_AddOnIdentity identity{
        .addOnType = HostAddOn_Interface,
        .menuPositionCode = 17,
        .commands = {{1, nullptr, DoCreateEgresspath},
                     {2, nullptr, DoSetConnectedLength},
                     {3, nullptr, DoSetSectionHeight}},
        .commandStepTitle = "Egresspath",
        .startIgnoresMenuHandler = true,
        .start = InstallObserver,
    };
    return identity;
}
