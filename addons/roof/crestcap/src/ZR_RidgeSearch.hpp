// The geometry of the ridge search: the shared part of two plane sides, and on which side of a
// ridge a plane lies.
#pragma once
#include "GSRoot/Array.hpp"
#include "HostAPI/Geometry.h"
#include "ZR_Geometry.hpp"

// Shared parts of two sides shorter than this get no tile.
constexpr double ZR_MinRidgeLength = 0.1;

// True when p lies on the segment s1 s2 in its three plane projections (within 0.005).
bool ZR_PointOnSegment(const ZR_3DPoint& p, const ZR_3DPoint& s1, const ZR_3DPoint& s2);
// The part the segments a1 a2 and b1 b2 share, whatever their order and direction: the two
// farthest apart of the ends lying on the other segment, in the order a1, a2, b1, b2. True when it
// is at least ZR_MinRidgeLength long.
bool ZR_CommonSegment(const ZR_3DPoint& a1, const ZR_3DPoint& a2, const ZR_3DPoint& b1, const ZR_3DPoint& b2,
                      ZR_3DPoint& p1, ZR_3DPoint& p2);
// The point 0.05 beside the middle of P1 P2, in plan, on the side where the plane (through P1 with
// the normal) falls away from the edge.
ZR_Coord ZR_LowerSidePoint(const ZR_3DPoint& p1, const ZR_3DPoint& p2, const Geometry::Vector3D& normal);
// True when the point lies inside the outline (closing vertex included): an odd number of its
// sides meets the ray from the point towards +x.
bool ZR_IsInsideOutline(const GS::Array<ZR_3DPoint>& outline, const ZR_Coord& point);
// Orders the ends so that P1 is not higher than P2.
void ZR_OrderByHeight(ZR_3DPoint& p1, ZR_3DPoint& p2);
