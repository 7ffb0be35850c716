// An object's additional parameters (its memo's 1600-byte parameter records) as a project file
// keeps them: a list of named, typed values in the order of the records,
//   "parameters": [{"name": "gs_gutter_p_r", "type": "length", "value": 0.07},
//                  {"name": "gs_gutter_profile", "type": "string", "value": "Semicircular",
//                   "description": "Profile"},
//                  {"name": "gs_gutter_hanger", "type": "boolean", "value": true}, ...]
// Types: integer, length, angle, real, material, fill, pen, string, boolean, title (no value).
// "description", "flags" and "index" are written when set. A record whose bytes hold more than
// these fields is kept whole as hex text ("raw"). A person may leave out "type" (a number is a
// real, a text a string, true or false a boolean) or give the parameters as an object by name:
//   "parameters": {"gs_gutter_p_r": 0.07, "gs_gutter_profile": "Round", "gs_gutter_hanger": true}
// Hex text of whole records, as older project files have it, is read too.
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

namespace sim::project {

nlohmann::json ParametersToJson(const std::vector<char>& records);
// Throws std::runtime_error naming what is wrong.
std::vector<char> ParametersFromJson(const nlohmann::json& value);

}  // namespace sim::project
