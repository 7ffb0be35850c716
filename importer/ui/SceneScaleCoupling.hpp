// The coupling of the Scene Settings page's sizes and scales: a changed row gives a ratio between
// the row's old and new scale, which then divides the scale of that row or of all three. A ratio
// that cannot be formed (a zero extent, unit factor, scale or typed value, or a result that is not
// a finite number) changes nothing, so no infinite or NaN scale can come out of the page.
#pragma once
#include <array>
#include <optional>

using sceneScales = std::array<double, 3>;

// The user typed the scale `typed` into a row whose scale was `current`: current / typed.
std::optional<double> ratioFromScale(double current, double typed);
// The user typed the size `typed` into a row of extent `extent` (in scene units) shown with the
// unit factor and the row's scale `current`: extent × unitFactor × current / typed.
std::optional<double> ratioFromSize(double extent, double unitFactor, double current, double typed);
// The scales divided by the ratio: all three rows, or only `row` (0 to 2). Nothing when a scale
// would not be a finite number above 0.
std::optional<sceneScales> dividedScales(const sceneScales& scales, int row, double ratio, bool allAxes);
