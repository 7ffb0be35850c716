/*
 * Collects the host functions and dispatcher requests that each area registers into one registry.
 * AreaRegistration objects queue their area's function at load time. The first AllFunctions call
 * runs them in queue order, and any duplicate function name or request code throws logic_error.
 * The host uses Offers to refuse faults under names no thunk could take, and AddOnOf maps a token
 * back to its AddOn.
 */
#include "FunctionRegistry.hpp"

#include <stdexcept>
#include <vector>

#include "AddOn.hpp"
#include "Host.hpp"

namespace sim {

AddOn& AddOnOf(HostAddOnToken token)
{
    if (token == nullptr)
        throw std::logic_error("host function called without an add-on token");
    // The token is the AddOn record the host passed to SetImportedFuncAddrs, cast back.
    return *static_cast<AddOn*>(const_cast<void*>(token));
}

Host& HostOf(HostAddOnToken token) { return *AddOnOf(token).host; }

const char* DispatcherName(Dispatcher dispatcher)
{
    switch (dispatcher) {
        case Dispatcher::Database: return "HostDatabaseRequest";
        case Dispatcher::Environment: return "HostEnvironmentRequest";
        case Dispatcher::Interface: return "HostInterfaceRequest";
        case Dispatcher::Utility: return "HostUtilityRequest";
    }
    return "?";
}

std::string RequestKey(Dispatcher dispatcher, GSType code)
{
    std::string key = std::string(DispatcherName(dispatcher)) + ":";
    // Packs the four bytes of the code highest first, so a code written as 'IPWD' gives
    // "HostInterfaceRequest:IPWD".
    for (int shift = 24; shift >= 0; shift -= 8)
        key.push_back(static_cast<char>((code >> shift) & 0xFF));
    return key;
}

void FunctionRegistry::AddEntry(const char* name, void* function, bool canFail)
{
    for (const HostFunctionEntry& entry : entries)
        if (std::string_view(entry.name) == name)
            throw std::logic_error(std::string("host function registered twice: ") + name);
    entries.push_back({name, function});
    // Names recorded here are refused by Offers, since their thunks have no way to return an
    // injected failure.
    if (!canFail)
        unfailing.insert(name);
}

void FunctionRegistry::AddRequest(Dispatcher dispatcher, GSType code, RequestHandler handler)
{
    if (!requests.emplace(std::make_pair(dispatcher, code), std::move(handler)).second)
        throw std::logic_error("request registered twice");
}

const RequestHandler* FunctionRegistry::FindRequest(Dispatcher dispatcher, GSType code) const
{
    auto found = requests.find({dispatcher, code});
    return found == requests.end() ? nullptr : &found->second;
}

bool FunctionRegistry::Offers(const std::string& name) const
{
    if (unfailing.count(name) != 0)
        return false;
    for (const HostFunctionEntry& entry : entries)
        if (name == entry.name)
            return true;
    // Each request's name is rebuilt from its key and compared, in a linear scan over all
    // requests.
    for (const auto& [key, handler] : requests)
        if (name == RequestKey(key.first, key.second))
            return true;
    return false;
}

namespace {
std::vector<void (*)(FunctionRegistry&)>& AreaList()
{
    // A function-local static, so AreaRegistration objects in other files can append to it during
    // load whatever the order of static initialization.
    static std::vector<void (*)(FunctionRegistry&)> areas;
    return areas;
}
}  // namespace

AreaRegistration::AreaRegistration(void (*registerArea)(FunctionRegistry&)) { AreaList().push_back(registerArea); }

const FunctionRegistry& AllFunctions()
{
    // Areas registered after this first call are not in the registry.
    static const FunctionRegistry registry = [] {
        FunctionRegistry all;
        for (auto registerArea : AreaList())
            registerArea(all);
        return all;
    }();
    return registry;
}

GSErrCode TakeInjectedFault(Host& host, const std::string& name) { return host.TakeFault(name); }
void CountCall(Host& host, const std::string& name) { host.CountCall(name); }

}  // namespace sim
