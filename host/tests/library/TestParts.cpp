// Built-in stand-ins of the tests, defined the way the host's own parts are (BuiltInParts.hpp):
// one tile in two editions that share the main guid.
#include <cmath>

#include "LibraryFixture.hpp"
#include "library/BuiltInParts.hpp"

namespace libtest {

const char* const TileUs = "{7A1E0C3D-5B2F-4E11-9C0A-3F6D2B8E4A10}-{0B6C4A2E-91D3-4F5A-8E27-6C1D3B9A0F21}";
const char* const TileInt = "{7A1E0C3D-5B2F-4E11-9C0A-3F6D2B8E4A10}-{C2D4E6F8-1A3B-4C5D-8E9F-0A1B2C3D4E5F}";
const char* const TileMainOther = "{11111111-2222-4333-8444-555555555555}-{0B6C4A2E-91D3-4F5A-8E27-6C1D3B9A0F21}";

namespace {

sim::BuiltInPart DefineTile(const char* uniqueId, const char* name)
{
    sim::BuiltInPart part;
    part.uniqueId = uniqueId;
    part.name = name;
    part.a = 0.3;
    part.b = 0.2;
    part.parameters = {
        sim::BuiltInParameter::Title("_", "Tile"),
        sim::BuiltInParameter::Number("tileLength", HostParType_Length, "Tile length", 0.4),
        sim::BuiltInParameter::Number("mat1", HostParType_Material, "Material", 1.0),
        sim::BuiltInParameter::Text("profile", "Profile", "Flat", {"Flat", "Round", "Angled"}),
        sim::BuiltInParameter::Number("segments", HostParType_Integer, "Segments", 4.0, {2.0, 4.0, 8.0}),
        sim::BuiltInParameter::Number("ridgeHeight", HostParType_Length, "Ridge height", 0.0),
        sim::BuiltInParameter::Number("innerRadius", HostParType_Length, "Inner radius", 0.0),
        sim::BuiltInParameter::Number("showHooks", HostParType_Boolean, "Hooks", 1.0),
    };
    // As the real part's parameter script: the inner radius follows the tile length, and a round
    // profile takes eight segments.
    part.script = [](sim::ParameterScriptContext& context) {
        context.SetNumber("innerRadius", context.Number("tileLength") / 4.0);
        if (context.Changed() == "profile" && context.Text("profile") == "Round")
            context.SetNumber("segments", 8.0);
    };
    return part;
}

sim::BuiltInPart DefineTileUs() { return DefineTile(TileUs, "Test Tile US"); }
sim::BuiltInPart DefineTileInt() { return DefineTile(TileInt, "Test Tile"); }

const sim::BuiltInPartRegistration tileUs(DefineTileUs);
const sim::BuiltInPartRegistration tileInt(DefineTileInt);

}  // namespace
}  // namespace libtest
