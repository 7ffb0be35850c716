/*
 * Turns a typed scale or size into a ratio and divides one or all three scales by it. Every input,
 * intermediate ratio and result must be finite and above 0; otherwise the answer is empty and the
 * caller keeps its old scales.
 */
#include "ui/SceneScaleCoupling.hpp"

#include <cmath>

namespace {

// Sizes, extents, factors, scales and ratios are finite and greater than 0.
bool usable(double value) { return std::isfinite(value) && value > 0.0; }

std::optional<double> ratioOf(double numerator, double denominator)
{
    if (!usable(numerator) || !usable(denominator))
        return std::nullopt;
    double ratio = numerator / denominator;
    // The quotient is checked too, because usable inputs can still overflow or underflow, as in
    // 1e300 / 1e-10.
    return usable(ratio) ? std::optional<double>(ratio) : std::nullopt;
}

}  // namespace

std::optional<double> ratioFromScale(double current, double typed) { return ratioOf(current, typed); }

std::optional<double> ratioFromSize(double extent, double unitFactor, double current, double typed)
{
    if (!usable(extent) || !usable(unitFactor) || !usable(current))
        return std::nullopt;
    // Example: extent 2, unitFactor 0.01, current 1 and typed 0.04 give 2 × 0.01 × 1 / 0.04 = 0.5.
    // Dividing the scale 1 by 0.5 gives 2, and 2 × 0.01 × 2 = 0.04 is the size the user typed.
    return ratioOf(extent * unitFactor * current, typed);
}

std::optional<sceneScales> dividedScales(const sceneScales& scales, int row, double ratio, bool allAxes)
{
    if (row < 0 || row > 2 || !usable(ratio))
        return std::nullopt;
    sceneScales divided = scales;
    for (int r = 0; r < 3; ++r) {
        if (!allAxes && r != row)
            continue;
        divided[size_t(r)] = scales[size_t(r)] / ratio;
        // One unusable result discards all three, so a partly divided set is never returned.
        if (!usable(divided[size_t(r)]))
            return std::nullopt;
    }
    return divided;
}
