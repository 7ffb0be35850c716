// The host's truss purlin: a beam of length A, width B and height h whose two ends are cut at the
// angles schneid1 (start) and schneid2 (end).
#include "library/BuiltInParts.hpp"

namespace {

sim::BuiltInPart DefineTrussPurlin()
{
    sim::BuiltInPart part;
    part.uniqueId = "{60493633-18A9-4AD7-8E00-3D568DB56451}-{2D8ACCD1-194D-4EE7-9A9F-C58062F23ADD}";
    part.name = "Purlin";
    part.a = 1.0;
    part.b = 0.15;
    part.parameters = {
        sim::BuiltInParameter::Number("h", HostParType_Length, "Height", 0.15),
        sim::BuiltInParameter::Number("schneid1", HostParType_Angle, "Cut at the start", 90.0),
        sim::BuiltInParameter::Number("schneid2", HostParType_Angle, "Cut at the end", 90.0),
    };
    return part;
}

const sim::BuiltInPartRegistration trussPurlinPart(DefineTrussPurlin);

}  // namespace
