/*
 * Converts JSON values from script actions and the project file into host values. Each failure
 * throws std::runtime_error with the offending value dumped into the message. A guid must be a
 * string the Guid parser accepts, and a point an array of two or three numbers. Neig ids, element
 * types and project events each take a whole number or a name looked up in a fixed table.
 */
#include "ScriptValues.hpp"

#include <map>
#include <stdexcept>

#include "ElementFields.hpp"
#include "JsonNumbers.hpp"
#include "HostAPI/ElementTypes.h"
#include "HostAPI/Notifications.h"

namespace sim::project {

GS::Guid GuidValue(const nlohmann::json& value)
{
    GS::Guid guid;
    // Both a non-string and a string the parser rejects end here.
    if (!value.is_string() || !guid.ConvertFromString(value.get<std::string>().c_str()))
        throw std::runtime_error("not a guid: " + value.dump());
    return guid;
}

HostCoord PointValue(const nlohmann::json& value)
{
    HostCoord3D point = PointValue3D(value);
    // z is dropped: [1, 2, 3] gives {1, 2}.
    return {point.x, point.y};
}

HostCoord3D PointValue3D(const nlohmann::json& value)
{
    // [1] and [1, 2, 3, 4] are rejected. Every component is checked before any is read, so a bad
    // component reports through this message rather than a json type error.
    if (!value.is_array() || value.size() < 2 || value.size() > 3)
        throw std::runtime_error("a point must be [x, y] or [x, y, z]: " + value.dump());
    for (const auto& component : value)
        if (!component.is_number())
            throw std::runtime_error("a point must be [x, y] or [x, y, z]: " + value.dump());
    return {value[0].get<double>(), value[1].get<double>(), value.size() == 3 ? value[2].get<double>() : 0.0};
}

HostCoord PlanPointValue(const nlohmann::json& value)
{
    if (!value.is_array() || value.size() < 2 || value.size() > 3)
        throw std::runtime_error("a point must be [x, y] or [x, y, z]: " + value.dump());
    // Each component, z included, goes through PlanNumber before any is read; its return value is
    // discarded.
    for (const auto& component : value)
        PlanNumber(component);
    return {value[0].get<double>(), value[1].get<double>()};
}

Int32 NeigValue(const nlohmann::json& value)
{
    static const std::map<std::string, Int32> names = {
        {"none", HostNeig_None},         {"wall", HostNeig_Wall},         {"wallPoint", HostNeig_WallPoint},
        {"column", HostNeig_Column},     {"beam", HostNeig_Beam},         {"slab", HostNeig_Slab},
        {"mesh", HostNeig_Mesh},         {"lamp", HostNeig_Lamp},         {"dimension", HostNeig_Dimension},
        {"hatch", HostNeig_Hatch},       {"window", HostNeig_Window},     {"windowOn", HostNeig_WindowOn},
        {"door", HostNeig_Door},         {"doorOn", HostNeig_DoorOn},     {"object", HostNeig_Object},
        {"objectOn", HostNeig_ObjectOn}, {"roof", HostNeig_Roof},         {"roofOn", HostNeig_RoofOn},
        {"roofEdge", HostNeig_RoofEdge}, {"text", HostNeig_Text},         {"label", HostNeig_Label},
        {"zone", HostNeig_Zone},         {"line", HostNeig_Line},         {"polyline", HostNeig_PolyLine},
        {"arc", HostNeig_Arc},           {"circle", HostNeig_Circle},     {"spline", HostNeig_Spline},
        {"hotspot", HostNeig_Hotspot},   {"section", HostNeig_CutPlane},  {"camera", HostNeig_Camera},
    };
    // Any number WholeNumber accepts passes, whether or not the table holds it.
    if (value.is_number())
        return WholeNumber<Int32>(value);
    if (value.is_string()) {
        auto found = names.find(value.get<std::string>());
        if (found != names.end())
            return found->second;
    }
    // An unknown name, and a value that is neither number nor string, both land here.
    throw std::runtime_error("not a neig: " + value.dump());
}

Int32 ElementTypeValue(const nlohmann::json& value)
{
    // Values that are neither numbers nor strings keep 0, so the range check below alone decides
    // what is rejected.
    Int32 type = 0;
    if (value.is_number())
        type = WholeNumber<Int32>(value);
    else if (value.is_string())
        type = ElementTypeFromName(value.get<std::string>());
    // Unlike neig and event values, numbers are range-checked here, so 0 or a past-the-last id
    // fails.
    if (type < HostWallID || type > HostLastElemTypeID)
        throw std::runtime_error("not an element type: " + value.dump());
    return type;
}

UInt32 ProjectEventValue(const nlohmann::json& value)
{
    static const std::map<std::string, UInt32> names = {
        {"new", HostNotify_New},
        {"open", HostNotify_Open},
        {"close", HostNotify_Close},
        {"quit", HostNotify_Quit},
        {"sideviewCreated", HostNotify_SideviewCreated},
        {"sideviewRebuilt", HostNotify_SideviewRebuilt},
    };
    // As with neigs, any accepted number passes unchecked against the table.
    if (value.is_number())
        return WholeNumber<UInt32>(value);
    if (value.is_string()) {
        auto found = names.find(value.get<std::string>());
        if (found != names.end())
            return found->second;
    }
    throw std::runtime_error("not a project event: " + value.dump());
}

}  // namespace sim::project
