// The host's function table, built from the implementations each area of the simulated host
// registers. Every function is reached through a thunk that finds the calling add-on, applies the
// faults a test asked for and records the call.
#pragma once
#include <functional>
#include <map>
#include <new>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "HostAPI/FunctionTable.h"
#include "GSRoot/Exceptions.hpp"
#include "HostAPI/HostErrors.h"

namespace sim {

class Host;
class AddOn;

// The calling add-on of a token; the token is the host's own AddOn record.
AddOn& AddOnOf(HostAddOnToken token);
Host& HostOf(HostAddOnToken token);

// A request handler of one dispatcher code: (add-on, parameter 1, 2, 3) -> host error.
using RequestHandler = std::function<GSErrCode(AddOn&, void*, void*, void*)>;

enum class Dispatcher { Database, Environment, Interface, Utility };
const char* DispatcherName(Dispatcher dispatcher);
// The name a request goes by in faults and call counts: "HostInterfaceRequest:IPWD".
std::string RequestKey(Dispatcher dispatcher, GSType code);

template <auto Impl>
struct Thunk;

class FunctionRegistry {
public:
    void AddRequest(Dispatcher dispatcher, GSType code, RequestHandler handler);

    const std::vector<HostFunctionEntry>& Entries() const { return entries; }
    const RequestHandler* FindRequest(Dispatcher dispatcher, GSType code) const;
    // Whether a fault can be asked for under the name: a registered function, or
    // "Dispatcher:CODE" of a registered request.
    bool Offers(const std::string& name) const;

private:
    // Entries are added only through Register, so every function an add-on can reach runs
    // behind its thunk.
    template <auto Impl>
    friend void Register(FunctionRegistry& registry, const char* name);
    void AddEntry(const char* name, void* function, bool canFail);

    std::vector<HostFunctionEntry> entries;
    std::set<std::string> unfailing;  // functions with no failure answer (void results)
    std::map<std::pair<Dispatcher, GSType>, RequestHandler> requests;
};

// The registry with every area's functions; built once, on first use.
const FunctionRegistry& AllFunctions();

// Each area of the simulated host declares one of these at namespace scope in its own file:
//   static const sim::AreaRegistration registration(RegisterMyArea);
// The simulated host is a shared library, so every area's registration runs at load time.
struct AreaRegistration {
    explicit AreaRegistration(void (*registerArea)(FunctionRegistry&));
};

// Faults of the named function (or "Dispatcher:CODE") that the host should answer instead of
// running it; also the count of calls made.
GSErrCode TakeInjectedFault(Host& host, const std::string& name);
void CountCall(Host& host, const std::string& name);

template <typename R, typename... Args, R (*Impl)(HostAddOnToken, Args...)>
struct Thunk<Impl> {
    static inline const char* name = "";
    static constexpr bool canFail = std::is_same_v<R, GSErrCode> || std::is_same_v<R, bool>;
    static R Call(HostAddOnToken token, Args... args)
    {
        Host& host = HostOf(token);
        CountCall(host, name);
        if constexpr (std::is_same_v<R, GSErrCode>) {
            if (GSErrCode injected = TakeInjectedFault(host, name); injected != NoError)
                return injected;
        } else if constexpr (std::is_same_v<R, bool>) {
            // A question the host answers with yes or no fails as "no".
            if (TakeInjectedFault(host, name) != NoError)
                return false;
        }
        if constexpr (std::is_same_v<R, GSErrCode>) {
            // The host's own memory that runs out is an error code to the add-on, as every
            // failure of a host function is: no exception crosses into the add-on.
            try {
                return Impl(token, args...);
            } catch (const std::bad_alloc&) {
                return APIERR_MEMFULL;
            } catch (const GS::OutOfMemoryException&) {
                return APIERR_MEMFULL;
            }
        } else {
            return Impl(token, args...);
        }
    }
};

template <auto Impl>
void Register(FunctionRegistry& registry, const char* name)
{
    Thunk<Impl>::name = name;
    registry.AddEntry(name, reinterpret_cast<void*>(&Thunk<Impl>::Call), Thunk<Impl>::canFail);
}

}  // namespace sim

// Registers Impl as the host function whose public declaration is PublicName; the signatures
// must agree (the token comes first in Impl).
#define SIM_REGISTER(registry, PublicName, Impl)                                                    \
    do {                                                                                            \
        static_assert(std::is_same_v<decltype(&Impl), HostWithToken_t<decltype(&::PublicName)>>,    \
                      "host implementation of " #PublicName " does not match its declaration");     \
        ::sim::Register<&Impl>(registry, #PublicName);                                              \
    } while (false)
