// The host's ridge tile: a row of round tiles along a ridge, lying on the ridge's two planes (the
// inner radius sets how deep the tiles sit), rising by the ridge height over their length.
#include "library/BuiltInParts.hpp"
#include "library/parts/RidgeTileParts.hpp"

namespace {

sim::BuiltInPart RidgeTile(const char* uniqueId)
{
    sim::BuiltInPart part;
    part.uniqueId = uniqueId;
    part.name = "Ridge Tile";
    part.a = 1.0;
    part.b = 0.3;
    part.parameters = {
        sim::BuiltInParameter::Number("mat1", HostParType_Material, "Tile material", 0.0),
        sim::BuiltInParameter::Number("tileLength", HostParType_Length, "Tile length", 0.4),
        sim::BuiltInParameter::Number("ridgeHeight", HostParType_Length, "Ridge height", 0.0),
        sim::BuiltInParameter::Number("innerRadius", HostParType_Length, "Inner radius", 0.1),
    };
    return part;
}

sim::BuiltInPart DefineRidgeTileUs() { return RidgeTile(sim::parts::RidgeTileUs); }
sim::BuiltInPart DefineRidgeTileInt() { return RidgeTile(sim::parts::RidgeTileInt); }

const sim::BuiltInPartRegistration registrationUs(DefineRidgeTileUs);
const sim::BuiltInPartRegistration registrationInt(DefineRidgeTileInt);

}  // namespace
