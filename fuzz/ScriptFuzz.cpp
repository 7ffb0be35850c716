// The script parser: any text as a hostsim script, checked and, when it is well formed, run by a
// host with the test add-on loaded.
#include <nlohmann/json.hpp>

#include "FuzzSupport.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::KeepMapped(std::filesystem::path(QB_TEST_ADDON_DIR) / "HostTestAddOn.so");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nlohmann::json script = nlohmann::json::parse(data, data + size, nullptr, false);
    if (script.is_discarded())
        return 0;
    auto host = fuzzing::MakeHost();
    try {
        host->User().PushScript(script);
    } catch (const std::invalid_argument&) {
        return 0;  // a malformed script: refused with its reason
    }
    std::string error;
    sim::AddOn* addOn = host->Load(std::filesystem::path(QB_TEST_ADDON_DIR) / "HostTestAddOn.so", &error);
    host->RunScript();
    if (addOn != nullptr)
        host->Unload(addOn);
    return 0;
}
