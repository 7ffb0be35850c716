// What the library's parameter edits and object settings dialog read from the element database:
// the parameters of a placed object and the object tool's default. The element database registers
// its reader once per process; a test may give one host a reader of its own
// (Libraries::SetPlacedObjectReader).
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "GSRoot/Guid.hpp"
#include "Parameters.hpp"

namespace sim {

class Host;

struct PlacedObject {
    Int32 libIndex = 0;            // the object's library part
    library::ParameterSet values;  // its sizes and additional parameters
    std::vector<char> element;     // the object tool's default element record (3072 bytes); empty
                                   // for a placed object
};

struct PlacedObjectReader {
    // The object element of that guid; nullopt when there is none.
    std::function<std::optional<PlacedObject>(Host&, const GS::Guid&)> placedObject;
    // The object tool's default object; nullopt when the object tool has none.
    std::function<std::optional<PlacedObject>(Host&)> objectToolDefault;
};

void RegisterPlacedObjectReader(PlacedObjectReader reader);
const PlacedObjectReader* RegisteredPlacedObjectReader();

}  // namespace sim
