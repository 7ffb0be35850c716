// How the API kit forwards a call to the host: it looks the function up by name in the table the
// host handed over and passes the add-on's token first. A slot the host left empty answers the
// given fallback and does nothing.
#pragma once
#include "HostAPI/FunctionTable.h"
#include "HostAPI/HostErrors.h"

namespace kit {

HostAddOnToken Token();
void* Lookup(const char* name);

template <typename PublicSignature>
HostWithToken_t<PublicSignature> Resolve(const char* name)
{
    return reinterpret_cast<HostWithToken_t<PublicSignature>>(Lookup(name));
}

}  // namespace kit

// Inside a kit wrapper whose public declaration is `Name`: forwards the arguments or answers Fallback.
#define KIT_FORWARD_OR(Name, Fallback, ...)                                     \
    do {                                                                        \
        if (auto hostFunction = kit::Resolve<decltype(&::Name)>(#Name))         \
            return hostFunction(kit::Token() __VA_OPT__(, ) __VA_ARGS__);       \
        return Fallback;                                                        \
    } while (false)

#define KIT_FORWARD(Name, ...) KIT_FORWARD_OR(Name, APIERR_NOTSUPPORTED __VA_OPT__(, ) __VA_ARGS__)
