// Installing the handlers through which the host tells an add-on what the user did.
#include "../FunctionRegistry.hpp"
#include "HostAPI/Notifications.h"
#include "ProjectArea.hpp"

namespace sim::project {
namespace {

// Resolves the token to its host's project area and to the add-on's entry there, creating the
// entry on first use.
Installs& InstallsOf(HostAddOnToken token) { return Project(HostOf(token)).InstallsOf(AddOnOf(token)); }

GSErrCode CatchProjectEvent(HostAddOnToken token, UInt32 eventMask, HostProjectEventHandler handler)
{
    // Handler and mask are set or cleared together: a zero mask stores no handler, and a null
    // handler stores mask 0, so NotifyProjectEvent never sees one without the other.
    Installs& installs = InstallsOf(token);
    installs.projectEvents = eventMask == 0 ? nullptr : handler;
    installs.eventMask = handler == nullptr ? 0 : eventMask;
    return NoError;
}

GSErrCode CatchSelectionChange(HostAddOnToken token, HostSelectionChangeHandler handler)
{
    InstallsOf(token).selectionChange = handler;
    return NoError;
}

GSErrCode CatchNewElement(HostAddOnToken token, const HostToolBoxItem* elemType, HostElementEventHandler handler)
{
    // A null type means every element type; a given type outside HostWallID..HostLastElemTypeID is
    // refused and leaves the installs unchanged.
    if (elemType != nullptr && (elemType->typeID < HostWallID || elemType->typeID > HostLastElemTypeID))
        return APIERR_BADPARS;
    Installs& installs = InstallsOf(token);
    installs.newElements = handler;
    installs.newElementsOfAnyType = elemType == nullptr;
    installs.newElementType = elemType == nullptr ? 0 : elemType->typeID;
    return NoError;
}

GSErrCode InstallElementObserver(HostAddOnToken token, HostElementEventHandler handler)
{
    InstallsOf(token).observer = handler;
    return NoError;
}

// The trailing flags argument is ignored.
GSErrCode AttachElementObserver(HostAddOnToken token, const HostElementHeader* header, UInt32)
{
    if (header == nullptr)
        return APIERR_BADPARS;
    StoredElement* element = StateOf(token).Find(header->guid);
    if (element == nullptr)
        return APIERR_BADID;
    // Keyed by AddOnKey rather than by the add-on pointer, so the observation is kept with the
    // element in the project state; NotifyObservers matches this same key.
    element->observers.insert(AddOnKey(AddOnOf(token)));
    return NoError;
}

void RegisterNotifications(FunctionRegistry& r)
{
    SIM_REGISTER(r, HostCatchProjectEvent, CatchProjectEvent);
    SIM_REGISTER(r, HostCatchSelectionChange, CatchSelectionChange);
    SIM_REGISTER(r, HostCatchNewElement, CatchNewElement);
    SIM_REGISTER(r, HostInstallElementObserver, InstallElementObserver);
    SIM_REGISTER(r, HostAttachElementObserver, AttachElementObserver);
}

}  // namespace

// A namespace-scope object, so RegisterNotifications is handed over during static initialisation
// of this file.
const AreaRegistration notificationFunctions(RegisterNotifications);

}  // namespace sim::project
