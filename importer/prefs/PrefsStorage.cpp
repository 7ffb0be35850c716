/*
 * Loads and saves a store's serialized block at the place its storage mode names. Saving
 * serializes the store through blockOf, then hands the bytes to the add-on preferences, the module
 * data or the user data. Loading fetches the bytes, then parses them with readPrefsBlock, falling
 * back to the defaults when the place holds nothing yet. Handles made for or by the host are
 * released here after each use.
 */
#include "prefs/PrefsStorage.hpp"

#include <vector>

#include "HostAPI/HostAPI.h"
#include "HostAPI/ModuleData.h"
#include "prefs/PrefsBlock.hpp"
#include "prefs/PrefsPlaces.hpp"

namespace {

std::vector<char> blockOf(const archiCad::prefsClass& store)
{
    // Two passes: with a null target writePrefsBlock only measures, and the second call fills a
    // buffer of exactly that size.
    std::vector<char> block(writePrefsBlock(store, nullptr));
    writePrefsBlock(store, block.data());
    return block;
}

bool loadFromAddOnPreferences(archiCad::prefsClass& store)
{
    Int32 version = 0;
    GSSize size = 0;
    // This first call, with null buffers, asks only for the saved version and size.
    if (ACAPI_GetPreferences_Platform(&version, &size, nullptr, nullptr) != NoError)
        return false;
    // Version 0 or no bytes means nothing was saved yet, so the defaults count as a successful
    // load.
    if (version == 0 || size <= 0) {
        store.resetPrefsToDefaults();
        return true;
    }
    std::vector<char> block(static_cast<USize>(size));
    // Handed to the host by address; readPrefsBlock then gets whatever sign it holds, which
    // decides the byte order.
    UInt16 platformSign = GS::ThisPlatformSign;
    GSSize got = size;
    if (ACAPI_GetPreferences_Platform(&version, &got, block.data(), &platformSign) != NoError) {
        store.resetPrefsToDefaults();
        return false;
    }
    // A returned size outside 1 to size is read as an empty block, so the reader never looks past
    // the buffer.
    USize read = got > 0 && got <= size ? static_cast<USize>(got) : 0;
    readPrefsBlock(store, platformSign, version, block.data(), read, true);
    return true;
}

bool loadFromModuleData(archiCad::prefsClass& store)
{
    HostModuleData info{};
    GSErrCode err = HostGetModuleDataInfo(&info, prefsModuleDataName);
    // No module data under this name yet is not a failure: the store takes its defaults.
    if (err == APIERR_NOMODULEDATA) {
        store.resetPrefsToDefaults();
        return true;
    }
    if (err != NoError)
        return false;
    HostModuleData data{};
    if (HostGetModuleData(&data, prefsModuleDataName) == NoError)
        readHostBlock(store, data.dataHdl, data.platformSign, data.dataVersion);
    else
        BMhKill(&data.dataHdl);
    return true;
}

bool storeInModuleData(const std::vector<char>& block)
{
    HostModuleData info{};
    info.dataVersion = prefsBlockVersion;
    info.platformSign = prefsPlatformSign;
    if (BMPtrToHandle(block.data(), &info.dataHdl, static_cast<GSSize>(block.size())) != NoError)
        return false;
    GSErrCode err = HostStoreModuleData(&info, prefsModuleDataName);
    BMhKill(&info.dataHdl);
    return err == NoError;
}

}  // namespace

void readHostBlock(archiCad::prefsClass& store, GSHandle& handle, UInt16 platformSign, Int32 version)
{
    // The handle is released on every path, so the caller must not use it afterwards.
    if (handle != nullptr)
        readPrefsBlock(store, platformSign, version, *handle, static_cast<USize>(BMhGetSize(handle)), true);
    else
        store.resetPrefsToDefaults();
    BMhKill(&handle);
}

bool loadPrefs(archiCad::prefsClass& store)
{
    switch (store.storageMode()) {
        case prefsInAddOnPreferences: return loadFromAddOnPreferences(store);
        case prefsInModuleData: return loadFromModuleData(store);
        case prefsInAttributeUserData:
        case prefsInElementUserData: return loadFromUserData(store);
        // prefsNotStored and unknown modes leave the values untouched and count as loaded.
        default: return true;
    }
}

bool savePrefs(const archiCad::prefsClass& store)
{
    if (store.storageMode() == prefsNotStored)
        return true;
    std::vector<char> block = blockOf(store);
    switch (store.storageMode()) {
        case prefsInAddOnPreferences:
            return ACAPI_SetPreferences(prefsBlockVersion, static_cast<GSSize>(block.size()), block.data()) == NoError;
        case prefsInModuleData: return storeInModuleData(block);
        case prefsInAttributeUserData:
        case prefsInElementUserData: return storeInUserData(store, block);
        // Any mode outside 0 to 3 fails the save.
        default: return false;
    }
}
