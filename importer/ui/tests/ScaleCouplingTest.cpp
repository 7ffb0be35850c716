// The ratio between a row's old and new scale, and the scales it gives: every input that cannot
// form a ratio leaves the scales alone instead of making them infinite or NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/SceneScaleCoupling.hpp"

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
const double nan = std::nan("");

// An empty expected means the function must refuse the input and return no ratio.
struct ratioCase {
    const char* name;
    double extent, unitFactor, current, typed;  // extent < 0: a typed scale instead of a size
    std::optional<double> expected;
};

TEST(ScaleCoupling, RatiosFromATypedScaleOrSize)
{
    // In these cases the ratio is current over typed for a scale, and extent × unitFactor ×
    // current over typed for a size, as in 4 × 0.01 × 1 / 0.08 = 0.5. 1e300 / 1e-300, 1e200 ×
    // 1e200 and 4 / 1e-320 all leave the double range, which is why those cases expect no ratio.
    const ratioCase cases[] = {
        {"scale 2 over 1", -1, 0, 1.0, 2.0, 0.5},
        {"scale back to 1", -1, 0, 2.0, 1.0, 2.0},
        {"typed scale 0", -1, 0, 1.0, 0.0, std::nullopt},
        {"current scale 0", -1, 0, 0.0, 2.0, std::nullopt},
        {"typed scale infinite", -1, 0, 1.0, infinity, std::nullopt},
        {"typed scale NaN", -1, 0, 1.0, nan, std::nullopt},
        {"typed scale negative", -1, 0, 1.0, -2.0, std::nullopt},
        {"scale ratio overflows", -1, 0, 1e300, 1e-300, std::nullopt},
        {"size 0.08 of 4 cm", 4.0, 0.01, 1.0, 0.08, 0.5},
        {"size 8 of 4 m", 4.0, 1.0, 1.0, 8.0, 0.5},
        {"flat row", 0.0, 1.0, 1.0, 2.0, std::nullopt},
        {"unit factor 0", 4.0, 0.0, 1.0, 2.0, std::nullopt},
        {"typed size 0", 4.0, 1.0, 1.0, 0.0, std::nullopt},
        {"typed size negative", 4.0, 1.0, 1.0, -8.0, std::nullopt},
        {"row scale 0", 4.0, 1.0, 0.0, 2.0, std::nullopt},
        {"infinite extent", infinity, 1.0, 1.0, 2.0, std::nullopt},
        {"size product overflows", 1e200, 1e200, 1.0, 2.0, std::nullopt},
        {"tiny typed size", 4.0, 1.0, 1.0, 1e-320, std::nullopt},
    };
    for (const ratioCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<double> ratio =
            c.extent < 0 ? ratioFromScale(c.current, c.typed) : ratioFromSize(c.extent, c.unitFactor, c.current, c.typed);
        // Asserted first, so a missing value is never dereferenced below.
        ASSERT_EQ(ratio.has_value(), c.expected.has_value());
        if (ratio) {
            EXPECT_DOUBLE_EQ(*ratio, *c.expected);
        }
    }
}

// row picks one of the three scales; allAxes divides all three instead of that row alone.
struct divideCase {
    const char* name;
    sceneScales scales;
    int row;
    double ratio;
    bool allAxes;
    std::optional<sceneScales> expected;
};

TEST(ScaleCoupling, ScalesDividedByTheRatio)
{
    // Each scale is divided by the ratio, so {1, 2, 4} over 2 gives {0.5, 1, 2}. Since 1e-300 /
    // 1e30 falls below the smallest double, it is refused when allAxes takes in row 0, but row 0
    // is left alone when only row 1 changes.
    const divideCase cases[] = {
        {"all axes", {1, 1, 1}, 0, 0.5, true, sceneScales{2, 2, 2}},
        {"one axis", {1, 1, 1}, 1, 0.5, false, sceneScales{1, 2, 1}},
        {"all axes keep their proportion", {1, 2, 4}, 2, 2.0, true, sceneScales{0.5, 1, 2}},
        {"ratio 0", {1, 1, 1}, 0, 0.0, true, std::nullopt},
        {"ratio NaN", {1, 1, 1}, 0, nan, true, std::nullopt},
        {"ratio negative", {1, 1, 1}, 0, -0.5, true, std::nullopt},
        {"a scale would overflow", {1e300, 1, 1}, 1, 1e-300, true, std::nullopt},
        {"the row would underflow", {1, 1e-300, 1}, 1, 1e300, false, std::nullopt},
        {"one axis leaves a tiny other row alone", {1e-300, 1, 1}, 1, 1e30, false, sceneScales{1e-300, 1e-30, 1}},
        {"another row would underflow, all axes", {1e-300, 1, 1}, 1, 1e30, true, std::nullopt},
        {"row outside", {1, 1, 1}, 3, 0.5, true, std::nullopt},
    };
    for (const divideCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<sceneScales> scales = dividedScales(c.scales, c.row, c.ratio, c.allAxes);
        ASSERT_EQ(scales.has_value(), c.expected.has_value());
        if (scales) {
            // Each of the three rows is compared separately and named on failure.
            for (size_t r = 0; r < 3; ++r)
                EXPECT_DOUBLE_EQ((*scales)[r], (*c.expected)[r]) << "row " << r;
        }
    }
}

}  // namespace
