// Values of script actions and of the project file: guids, points, neig ids, element types and
// events by name or number. Each throws std::runtime_error with the reason.
#pragma once
#include <nlohmann/json.hpp>

#include "HostAPI/ElementRecords/Header.h"

namespace sim::project {

GS::Guid GuidValue(const nlohmann::json& value);
HostCoord PointValue(const nlohmann::json& value);
// [x, y] (z 0) or [x, y, z].
HostCoord3D PointValue3D(const nlohmann::json& value);
// A point of the project (a vertex, a section line's point, a move): [x, y] or [x, y, z] (z is
// dropped) within the plan's extent.
HostCoord PlanPointValue(const nlohmann::json& value);
// A neig id as a number or by name ("roofEdge", "polyline" ...).
Int32 NeigValue(const nlohmann::json& value);
// An element type as a number or by name ("wall", "text" ...).
Int32 ElementTypeValue(const nlohmann::json& value);
// A project event as a number or by name ("sideviewCreated", "sideviewRebuilt", "new", "open" ...).
UInt32 ProjectEventValue(const nlohmann::json& value);

}  // namespace sim::project
