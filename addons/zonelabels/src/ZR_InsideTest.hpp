// Whether a point lies inside a zone outline, by counting the crossings of the ray from the point
// towards +x with the outline's edges.
#pragma once
#include "ZR_Section.hpp"

// The crossings of the ray from the point towards +x with one edge, each counted once by the
// half-open rule: a straight edge (or a piece of an arc along which y rises or falls steadily)
// counts when exactly one of its ends lies above the ray's line, a point on the line counting as
// below, and the crossing lies right of the point. So a ray through a vertex counts the vertex
// once where the outline passes the line and not at all where it only touches it, and an edge
// along the line never counts.
int IntersectEdgeWithRay(const ZR_Section& edge, const Geometry::Coord& point);

// An odd number of crossings with the edges: the point is inside.
bool ZR_IsInside(const GS::Array<ZR_Section>& edges, const Geometry::Coord& point);
