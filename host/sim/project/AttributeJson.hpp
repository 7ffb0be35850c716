// Layers, layer combinations, fonts and materials in the project file. Each is a list of
// objects; "index" is optional (the next index), and an index left out of the list is a deleted
// attribute (a hole).
//   "layers": [{"index": 1, "name": "ArchiCAD Layer", "hidden": false, "locked": false}]
//   "layerCombinations": [{"name": "All", "layers": [{"layer": 1, "hidden": false, "locked": true}]}]
//   "fonts": [{"index": 1, "name": "Arial"}, {"index": 3, "name": "Courier"}]
//   "materials": [{"name": "Brick", "ambientPc": 50, "diffusePc": 80, "specularPc": 0, "transpPc": 0,
//                  "shine": 0, "emissionAtt": 0, "surfaceRGB": [0.8, 0.3, 0.2], "specularRGB": [...],
//                  "emissionRGB": [...], "textureFlags": 0, "texture": "/path/brick.jpg"}]
#pragma once
#include <nlohmann/json.hpp>

#include "ProjectState.hpp"

namespace sim::project {

// Reads the list as the table of the type; throws std::runtime_error naming the fault.
AttributeTable AttributesFromJson(Int32 typeID, const nlohmann::json& list);
nlohmann::json AttributesToJson(Int32 typeID, const AttributeTable& table);

}  // namespace sim::project
