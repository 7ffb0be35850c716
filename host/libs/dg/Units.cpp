// The dialog library's unit settings and its conversion of numbers to text.
#include <algorithm>
#include <cstdio>

#include "DG/DGFunctions.h"
#include "DG/DGModel.hpp"
#include "Registry.hpp"

namespace {

// A function-local static creates the settings on first use, and DGGetUnit, DGSetUnit,
// DGDoubleToString and ResetUnits all read or replace this one instance.
DGUnitData& Units()
{
    static DGUnitData units;
    return units;
}

// Returns the factor from metres to the given length unit; any unit not listed here gets 1. For
// example, 2.5 m shown in centimetres becomes 2.5 * 100 = 250.
double LengthFactor(Int32 unit)
{
    switch (unit) {
        case DG_UNIT_CENTIMETER: return 100.0;
        case DG_UNIT_MILLIMETER: return 1000.0;
        case DG_UNIT_FOOT: return 1.0 / 0.3048;
        case DG_UNIT_INCH: return 1.0 / 0.0254;
        default: return 1.0;
    }
}

GS::UniString Fixed(double value, Int32 decimals)
{
    char text[400];
    // The decimals are clamped to 0..10 before they reach printf's precision, so a negative or
    // huge setting still formats. For example, 3.14159 with 2 decimals gives "3.14".
    std::snprintf(text, sizeof text, "%.*f", int(std::clamp(decimals, 0, 10)), value);
    return GS::UniString(text);
}

}  // namespace

void DGGetUnit(DGUnitData* units)
{
    if (units != nullptr)
        *units = Units();
}

void DGSetUnit(const DGUnitData* units)
{
    if (units != nullptr)
        Units() = *units;
}

GS::UniString DGDoubleToString(double value, Int32 format)
{
    const DGUnitData& units = Units();
    switch (format) {
        // Lengths are taken as metres and scaled to the chosen unit before rounding.
        case DG_FORMAT_LENGTH: return Fixed(value * LengthFactor(units.lengthUnit), units.lengthDecimals);
        case DG_FORMAT_ANGLE:
            // Angles come in radians and are shown in degrees unless the radian unit is set, so
            // PI/2 becomes 90.
            return Fixed(units.angleUnit == DG_ANGLE_RADIAN ? value : value * 180.0 / 3.14159265358979323846,
                         units.angleDecimals);
        case DG_FORMAT_AREA: return Fixed(value, units.areaDecimals);
        case DG_FORMAT_VOLUME: return Fixed(value, units.volumeDecimals);
        case DG_FORMAT_INTEGER: return Fixed(value, 0);
        case DG_FORMAT_REAL: return Fixed(value, units.realDecimals);
        default:
            // An unknown format is reported through Fault and still formatted as a real number, so
            // the caller always gets text.
            DG::detail::Fault("DGDoubleToString: no number format " + std::to_string(format));
            return Fixed(value, units.realDecimals);
    }
}

namespace DG {
// Restores the value-initialized DGUnitData.
void ResetUnits() { Units() = DGUnitData(); }
}  // namespace DG
