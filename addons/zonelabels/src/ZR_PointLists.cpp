/*
 * Decides sameness axis by axis, a square box around each point.
 */
#include "ZR_PointLists.hpp"

#include <cmath>

bool ZR_IsSamePlace(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) <= ZR_SameTolerance && std::fabs(y1 - y2) <= ZR_SameTolerance;
}
