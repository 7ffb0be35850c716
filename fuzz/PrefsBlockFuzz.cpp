// Scenova's stored preference block reader: any bytes, either platform sign, any version. A block
// the reader took must write back and read again the same way.
#include <cstring>
#include <vector>

#include "FuzzSupport.hpp"
#include "GSRoot/ByteOrder.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "prefs/PrefsBlock.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const UInt16 sign = (data[0] & 1) != 0 ? GS::PlatformSignMac : GS::PlatformSignWin;
    const Int32 version = data[0] >> 1;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const USize length = static_cast<USize>(size - 1);

    plugin::prefsClass store(prefsInAddOnPreferences, 0, "");
    if (!readPrefsBlock(store, sign, version, bytes, length, true))
        return 0;
    std::vector<char> written(writePrefsBlock(store, nullptr));
    writePrefsBlock(store, written.data());
    plugin::prefsClass again(prefsInAddOnPreferences, 0, "");
    if (!readPrefsBlock(again, GS::ThisPlatformSign, version, written.data(), static_cast<USize>(written.size()), true))
        __builtin_trap();  // what the store wrote it cannot read
    std::vector<char> rewritten(writePrefsBlock(again, nullptr));
    writePrefsBlock(again, rewritten.data());
    if (rewritten != written)
        __builtin_trap();
    return 0;
}
