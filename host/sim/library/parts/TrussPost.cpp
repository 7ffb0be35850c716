// The host's truss post: a square post whose height is its ZZYZX and whose top and bottom can be
// cut at an angle.
#include "library/BuiltInParts.hpp"

namespace {

sim::BuiltInPart DefineTrussPost()
{
    sim::BuiltInPart part;
    part.uniqueId = "{18CCE1CC-EEFF-4E0C-88FB-1C7E9A3ABE97}-{5F109782-DC98-48C2-B221-8E6C4CEC22CF}";
    part.name = "Post";
    part.a = 0.15;
    part.b = 0.15;
    part.parameters = {
        sim::BuiltInParameter::Number("zzyzx", HostParType_Length, "Height", 1.0),
        sim::BuiltInParameter::Number("schneid1", HostParType_Angle, "Cut at the bottom", 0.0),
        sim::BuiltInParameter::Number("schneid2", HostParType_Angle, "Cut at the top", 0.0),
    };
    return part;
}

const sim::BuiltInPartRegistration trussPostPart(DefineTrussPost);

}  // namespace
