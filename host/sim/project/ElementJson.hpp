// One element, and the default element of a type, in the project file.
//
//   {"guid": "...", "type": "polyline", "story": 0, "layer": 1, "variation": "SVBL",
//    "window": "floorPlan" | "<guid of a section line>",
//    "fields": {"pen": 3, "arrowSize": 2.5, ...},           the type's named fields
//    "memo": {"coords": [[x, y], ...],                       vertices from 1
//             "ends": [4, 9], "arcs": [{"from": 1, "to": 2, "angle": 1.57}], "vertexIds": [1, 2, 3],
//             "text": "...", "paragraphs": [{"from": 0, "range": 5, "just": 0, "spacing": 1.0,
//                 "tabs": [{"type": 0, "pos": 2.0}],
//                 "runs": [{"from": 0, "range": 5, "pen": 1, "faceBits": 0, "font": 1, "size": 2.5}],
//                 "eols": [4]}],
//             "sectionLine": [[x, y], ...], "parameters": "<hex bytes>"},
//    "planes": [{"fields": {...}, "memo": {...}}, ...],     a multi-plane roof's planes
//    "userData": {"<add-on key>": {"version": 1, "platform": 22359, "flags": 0, "data": "<hex>"}},
//    "observedBy": ["<add-on key>"]}
//
// Fields left out keep the type's built-in default; the guid is made when missing.
#pragma once
#include <nlohmann/json.hpp>

#include "ProjectState.hpp"

namespace sim::project {

// Reads an element; throws std::runtime_error naming the fault.
StoredElement ElementFromJson(const nlohmann::json& value, const HostElementRecord& defaults);
nlohmann::json ElementToJson(const StoredElement& element);

// The type's record with the named fields set over the base record.
HostElementRecord RecordFromJson(const nlohmann::json& fields, const HostElementRecord& base);

}  // namespace sim::project
