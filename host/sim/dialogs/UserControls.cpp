// 'SUCC': binds one of the host's controls (pen, layer, material, line type) to a dialog's
// user-control item.
#include "../AddOn.hpp"
#include "../FunctionRegistry.hpp"
#include "../Host.hpp"
#include "DG/DGModel.hpp"
#include "HostAPI/UserControls.h"

namespace sim {
namespace {

// The dialog by its id; else the newest dialog of the add-on made from that resource id.
short ResolveDialog(const AddOn& addOn, Int16 dialogId)
{
    if (DG::FindDialog(dialogId) != nullptr)
        return dialogId;
    std::vector<const DG::DialogState*> dialogs = DG::LiveDialogs();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if ((*it)->resourceId == dialogId && DG::DialogModule((*it)->id) == addOn.resources)
            return (*it)->id;
    return 0;
}

GSErrCode SetUserControlCallback(AddOn& addOn, void* p1, void*, void*)
{
    auto* binding = static_cast<const HostUserControlBinding*>(p1);
    if (binding == nullptr)
        return APIERR_BADPARS;
    short dialId = ResolveDialog(addOn, binding->dialogId);
    if (dialId == 0 || !DG::BindUserControl(dialId, binding->itemId, binding->controlType))
        return APIERR_BADPARS;
    return NoError;
}

void RegisterUserControls(FunctionRegistry& registry)
{
    registry.AddRequest(Dispatcher::Interface, FourCC("SUCC"), SetUserControlCallback);
}

const AreaRegistration userControlsArea(RegisterUserControls);

}  // namespace
}  // namespace sim
