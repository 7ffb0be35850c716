/*
 * Tests, within ZR_PickTolerance, whether one side of the 3D outline, taken in plan, passes
 * through the picked point.
 */
#include "ZR_RoofPlaneList.hpp"

bool ZR_PickedRoofPlane::SideContainsPick(USize from, USize to) const
{
    const Geometry::Sector side{{outline[from].x, outline[from].y}, {outline[to].x, outline[to].y}};
    return Geometry::IsSectorPointIntersect(side, ZR_ToHost(pickedPoint), 1, 1, ZR_PickTolerance);
}
