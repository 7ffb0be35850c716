// Host material attributes made from the scene's materials.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "HostMaterial.hpp"

namespace {

struct fieldCase {
    double product;
    Int16 stored;
};

TEST(HostMaterial, SixteenBitFieldsAreTruncatedAndClamped)
{
    const fieldCase cases[] = {
        {0.0, 0},
        {50.0, 50},
        {99.9, 99},
        {-0.5, 0},
        {-12.7, -12},
        {32767.0, 32767},
        {32767.9, 32767},
        {65500.0, 32767},  // an emission attenuation of 65.5, times 1000
        {1e300, 32767},
        {-32768.0, -32768},
        {-40000.0, -32768},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
    };
    for (const fieldCase& c : cases)
        EXPECT_EQ(hostMaterialField(c.product), c.stored) << c.product;
}

}  // namespace
