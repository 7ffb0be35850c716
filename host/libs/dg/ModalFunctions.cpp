// Modal dialogs run through a callback.
#include "DG/DGFunctions.h"
#include "Flows.hpp"
#include "Registry.hpp"

short DGModalDialog(const HostResourceModule* module, short resId, DGDialCallBack callback, void* userData)
{
    using namespace DG::detail;
    // Without a module the backend's caller resources are used; if there is no backend either,
    // FindResource reports a fault and the call returns 0.
    if (module == nullptr)
        if (DG::Backend* backend = DG::CurrentBackend())
            module = backend->CallerResources();
    const HostResDialog* description = FindResource("DGModalDialog", module, resId);
    if (description == nullptr)
        return 0;
    if (callback == nullptr) {
        Fault("DGModalDialog: dialog " + std::to_string(resId) + " has no callback");
        return 0;
    }
    LiveDialog& dialog = Create(*description, module, 0);
    dialog.callback = callback;
    dialog.userData = userData;
    dialog.state.runByCallback = true;
    const short dialId = dialog.state.id;
    // The guard destroys the dialog when the function returns, so its registry entry is removed
    // after RunModalDialog returns, on every path.
    struct Remove {
        short id;
        ~Remove() { Destroy(id); }
    } remove{dialId};
    return RunModalDialog(dialId, DG_CLOSEBOX);
}
