// The JSON documents hostsim reads from files: a project and a script. The parser builds a document
// without recursion, but copying, comparing, writing and dumping one recurse as deep as it nests,
// so a document nested deeper than any project or script is refused while it is read, before it
// is whole: what is read is never deeper than MaxJsonDepth.
#pragma once
#include <iosfwd>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace sim {

// Arrays and objects within one another. A project nests about eight deep at most (the project,
// its elements, an element, its memo, a text's paragraphs, a paragraph, its runs, a run); a script
// fewer.
inline constexpr int MaxJsonDepth = 32;

// A document nested deeper than MaxJsonDepth.
struct JsonTooDeep : std::runtime_error {
    JsonTooDeep();
};

// Reads one JSON document. Throws nlohmann::json::exception for text that is no JSON, JsonTooDeep
// for a document nested too deep.
nlohmann::json ReadJsonDocument(std::istream& text);

}  // namespace sim
