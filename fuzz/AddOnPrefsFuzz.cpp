// The small add-ons' preference records with their commands: the first byte picks the add-on and
// its menu command, the next four are the stored version, the rest the stored block. The add-on
// reads the block when its command starts; the settings dialog is accepted as it comes up, and
// the input the command then asks for is cancelled.
#include <cstring>

#include "FuzzSupport.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const char* name : fuzzing::SmallAddOns)
        fuzzing::KeepMapped(std::filesystem::path(QB_ADDON_DIR) / (std::string(name) + ".so"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    constexpr size_t addOnCount = std::size(fuzzing::SmallAddOns);
    const char* name = fuzzing::SmallAddOns[data[0] % addOnCount];
    const Int32 item = Int32(data[0] / addOnCount % 3) + 1;
    sim::StoredPreferences block;
    std::memcpy(&block.version, data + 1, sizeof block.version);
    block.data.assign(data + 5, data + size);

    auto host = fuzzing::MakeHost();
    std::string error;
    sim::AddOn* addOn = host->Load(std::filesystem::path(QB_ADDON_DIR) / (std::string(name) + ".so"), &error);
    if (addOn == nullptr)
        __builtin_trap();  // the build is incomplete
    host->Preferences().Write(addOn->StorageKey(), block);
    host->User().Push({{"do", "ok"}});
    if (!addOn->menus.empty())
        host->RunMenuCommand(*addOn, addOn->menus.front().menuListId, item);
    host->Unload(addOn);
    return 0;
}
