// The process window: 'IPWD' open (title, phase count), 'SPRP' phase (text, maximum), 'SPRV'
// value, 'CANC' the user's stop request, 'CPWD' close. A script stops the process with
// {"do": "stopProcess"}, which the next 'CANC' query takes.
#include "../AddOn.hpp"
#include "../FunctionRegistry.hpp"
#include "../Host.hpp"

namespace sim {
namespace {

// An event of the window, where the host keeps every record.
void Record(Host& host, ProgressEvent event)
{
    // Events are kept only under the keepsEveryRecord option, but the window's state is updated
    // either way.
    if (host.Options().keepsEveryRecord)
        host.Progress().events.push_back(std::move(event));
}

GSErrCode Open(AddOn& addOn, void* p1, void* p2, void*)
{
    Host& host = *addOn.host;
    ProcessWindow& window = host.Progress();
    window.open = true;
    // Opening clears a stop left from an earlier process, so CancelQuery reports only stops taken
    // after this open.
    window.stopRequested = false;
    // p1 is read as a UniString and p2 as an Int16. A null pointer gives an empty title or 0
    // phases.
    window.title = p1 != nullptr ? static_cast<GS::UniString*>(p1)->ToUtf8() : std::string();
    window.phaseCount = p2 != nullptr ? *static_cast<Int16*>(p2) : Int16(0);
    window.phaseText.clear();
    window.maximum = 0;
    window.value = 0;
    Record(host, {"open", window.title, window.phaseCount});
    host.Log().Add("[process] " + window.title);
    host.ShowProgress();
    return NoError;
}

GSErrCode Phase(AddOn& addOn, void* p1, void* p2, void*)
{
    Host& host = *addOn.host;
    ProcessWindow& window = host.Progress();
    window.phaseText = p1 != nullptr ? static_cast<GS::UniString*>(p1)->ToUtf8() : std::string();
    window.maximum = p2 != nullptr ? *static_cast<Int32*>(p2) : 0;
    // A new phase restarts its progress value at 0.
    window.value = 0;
    Record(host, {"phase", window.phaseText, window.maximum});
    host.ShowProgress();
    return NoError;
}

GSErrCode Value(AddOn& addOn, void* p1, void*, void*)
{
    Host& host = *addOn.host;
    ProcessWindow& window = host.Progress();
    window.value = p1 != nullptr ? *static_cast<Int32*>(p1) : 0;
    Record(host, {"value", {}, window.value});
    host.ShowProgress();
    return NoError;
}

GSErrCode CancelQuery(AddOn& addOn, void*, void*, void*)
{
    Host& host = *addOn.host;
    ProcessWindow& window = host.Progress();
    // The script's stopProcess action is taken only while no stop is pending, so a second one
    // stays queued. Once the stop is set, every query until the next open returns APIERR_CANCEL.
    if (!window.stopRequested && host.User().TakeIf("stopProcess"))
        window.stopRequested = true;
    Record(host, {"cancelQuery", {}, window.stopRequested ? 1 : 0});
    return window.stopRequested ? APIERR_CANCEL : NoError;
}

GSErrCode Close(AddOn& addOn, void*, void*, void*)
{
    Host& host = *addOn.host;
    ProcessWindow& window = host.Progress();
    // Only the open flag changes: title, phase, values and a pending stop stay as they were until
    // the next open.
    window.open = false;
    Record(host, {"close", {}, 0});
    host.Log().Add("[process] closed");
    host.ShowProgress();
    return NoError;
}

}  // namespace

namespace {
void RegisterProcessWindow(FunctionRegistry& registry)
{
    // Each request code is bound under the Interface dispatcher to its handler, which receives the
    // caller's add-on and three untyped parameters.
    registry.AddRequest(Dispatcher::Interface, FourCC("IPWD"), Open);
    registry.AddRequest(Dispatcher::Interface, FourCC("SPRP"), Phase);
    registry.AddRequest(Dispatcher::Interface, FourCC("SPRV"), Value);
    registry.AddRequest(Dispatcher::Interface, FourCC("CANC"), CancelQuery);
    registry.AddRequest(Dispatcher::Interface, FourCC("CPWD"), Close);
}

}  // namespace

const AreaRegistration processWindowArea(RegisterProcessWindow);

}  // namespace sim
