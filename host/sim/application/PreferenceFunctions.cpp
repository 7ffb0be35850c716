// Add-on preferences: one block per add-on with its version and platform sign.
#include <algorithm>
#include <cstring>

#include "../AddOn.hpp"
#include "../FunctionRegistry.hpp"
#include "../Host.hpp"
#include "HostAPI/HostAPI.h"

namespace sim {
namespace {

// Two modes. With data null it only reports the stored version and full size, or 0 and 0 when
// nothing is stored. With data set it copies at most *size bytes and rewrites *size to the count
// copied. A failed read is warned about and treated as no stored block.
GSErrCode GetPreferences(HostAddOnToken token, Int32* version, GSSize* size, void* data, UInt16* platformSign)
{
    if (version == nullptr || size == nullptr)
        return APIERR_BADPARS;
    AddOn& addOn = AddOnOf(token);
    std::string failure;
    auto stored = addOn.host->Preferences().Read(addOn.StorageKey(), &failure);
    if (!failure.empty())
        addOn.host->Warn("the preferences of " + addOn.name + " cannot be read, so the defaults are used: " + failure);
    if (data == nullptr) {
        *version = stored ? stored->version : 0;
        *size = stored ? static_cast<GSSize>(stored->data.size()) : 0;
        // platformSign is optional and is left untouched when nothing is stored.
        if (platformSign != nullptr && stored)
            *platformSign = stored->platformSign;
        return NoError;
    }
    if (!stored) {
        *version = 0;
        *size = 0;
        return NoError;
    }
    // Never more than the caller's size.
    GSSize copy = std::min<GSSize>(std::max<GSSize>(*size, 0), static_cast<GSSize>(stored->data.size()));
    // A negative *size counts as 0. Example: with 100 stored bytes, *size 40 copies 40 bytes and
    // leaves *size at 40, while *size 500 copies 100 and sets *size to 100.
    if (copy > 0)
        std::memcpy(data, stored->data.data(), static_cast<size_t>(copy));
    *version = stored->version;
    *size = copy;
    if (platformSign != nullptr)
        *platformSign = stored->platformSign;
    return NoError;
}

GSErrCode SetPreferences(HostAddOnToken token, Int32 version, GSSize size, const void* data)
{
    // A zero size with null data is accepted and stores an empty block.
    if (size < 0 || (size > 0 && data == nullptr))
        return APIERR_BADPARS;
    AddOn& addOn = AddOnOf(token);
    StoredPreferences block;
    block.version = version;
    // The stored sign is always this platform's; the caller cannot choose it.
    block.platformSign = GS::ThisPlatformSign;
    block.data.assign(static_cast<const char*>(data), static_cast<const char*>(data) + size);
    std::string failure;
    // When the write fails, the host warns with the reason and the add-on gets APIERR_GENERAL.
    if (addOn.host->Preferences().Write(addOn.StorageKey(), block, &failure))
        return NoError;
    addOn.host->Warn("the preferences of " + addOn.name + " cannot be saved: " + failure);
    return APIERR_GENERAL;
}

}  // namespace

namespace {
void RegisterPreferenceFunctions(FunctionRegistry& registry)
{
    SIM_REGISTER(registry, ACAPI_GetPreferences_Platform, GetPreferences);
    SIM_REGISTER(registry, ACAPI_SetPreferences, SetPreferences);
}

}  // namespace

const AreaRegistration preferenceFunctionsArea(RegisterPreferenceFunctions);

}  // namespace sim
