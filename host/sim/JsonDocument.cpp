#include "JsonDocument.hpp"

#include <string>

namespace sim {

JsonTooDeep::JsonTooDeep()
    : std::runtime_error("arrays and objects are nested more than " + std::to_string(MaxJsonDepth) +
                         " deep, deeper than any project or script")
{
}

nlohmann::json ReadJsonDocument(std::istream& text)
{
    // The parser tells the depth of each array or object it begins: how many are open around it.
    const nlohmann::json::parser_callback_t refuseTooDeep = [](int depth, nlohmann::json::parse_event_t event,
                                                                nlohmann::json&) {
        const bool begins = event == nlohmann::json::parse_event_t::object_start ||
                            event == nlohmann::json::parse_event_t::array_start;
        if (begins && depth >= MaxJsonDepth)
            throw JsonTooDeep();
        return true;
    };
    return nlohmann::json::parse(text, refuseTooDeep);
}

}  // namespace sim
