// The project loader with the user's actions on the project: any text as
// {"project": {...}, "actions": [...]}. A project that loaded, and was changed by the actions,
// must save and load again.
#include <nlohmann/json.hpp>

#include "FuzzSupport.hpp"
#include "ProjectFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nlohmann::json input = nlohmann::json::parse(data, data + size, nullptr, false);
    if (input.is_discarded() || !input.is_object())
        return 0;
    auto host = fuzzing::MakeHost();
    try {
        sim::LoadProject(*host, input.value("project", nlohmann::json::object()));
    } catch (const std::runtime_error&) {
        return 0;  // refused with its reason
    }
    if (input.contains("actions")) {
        try {
            host->User().PushScript(input.at("actions"));
        } catch (const std::invalid_argument&) {
            return 0;
        }
        host->RunScript();
    }
    nlohmann::json saved = sim::SaveProject(*host);
    auto again = fuzzing::MakeHost();
    sim::LoadProject(*again, saved);  // an exception here ends the run: a finding
    return 0;
}
