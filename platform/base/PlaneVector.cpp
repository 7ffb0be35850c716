/*
 * Scales the vector to unit length, leaving a zero vector unchanged.
 */
#include "PlaneVector.hpp"

#include <cmath>

double vector2D::normalize()
{
    double len = std::sqrt(x * x + y * y);
    if (len != 0.0) {
        x /= len;
        y /= len;
    }
    return len;
}
