/*
 * Finds each {"do" in a text and cuts out the object it opens by balancing braces, then parses it.
 */
#include "HelpActions.hpp"

#include <stdexcept>

namespace clitest {

std::vector<nlohmann::json> ActionsIn(const std::string& text)
{
    std::vector<nlohmann::json> actions;
    for (size_t start = text.find(R"({"do")"); start != std::string::npos; start = text.find(R"({"do")", start + 1)) {
        int depth = 0;
        size_t end = start;
        for (; end < text.size(); ++end) {
            // The object ends where the count first returns to zero, e.g. {"do": {}} at its final
            // brace.
            depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
            if (depth == 0)
                break;
        }
        // Reaching the end means the braces never balanced.
        if (end == text.size())
            throw std::runtime_error("an action that does not end: " + text.substr(start, 60));
        actions.push_back(nlohmann::json::parse(text.substr(start, end + 1 - start)));
    }
    return actions;
}

}  // namespace clitest
