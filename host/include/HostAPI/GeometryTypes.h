// Plain value types of the host's plane-geometry library, shared by the host records and the
// geometry functions (HostAPI/Geometry.h).
#pragma once
#include "GSRoot/GSTypes.hpp"

namespace Geometry {

// A plan point or 2D vector, metres.
struct Coord {
    double x;
    double y;
};

struct Coord3D {
    double x;
    double y;
    double z;
};

using Vector = Coord;
using Vector3D = Coord3D;

// A straight segment from c1 to c2.
struct Sector {
    Coord c1;
    Coord c2;
};
static_assert(sizeof(Sector) == 32);

// A circular arc. The arc covers the counter-clockwise angle range begAng .. endAng around origo
// (begAng in [0, 2pi), endAng - begAng in (0, 2pi]); begC and endC are the points it was built
// from, in the order of travel. `reflected` marks an arc travelled clockwise from begC to endC.
// The host builds only circles: r equals b and mainAxisDir is 0.
struct GenArc {
    Coord origo;
    double r;            // first axis length: the radius
    double b;            // second axis length
    double mainAxisDir;
    double begAng;
    double endAng;
    Coord begC;
    Coord endC;
    bool isElliptic;
    bool reflected;
    bool whole;          // a full circle
};

// A plane through a point with a normal (not necessarily unit length).
struct Plane {
    Coord3D origin;
    Vector3D normal;
};

}  // namespace Geometry

using HostCoord = Geometry::Coord;
using HostCoord3D = Geometry::Coord3D;
using HostSector = Geometry::Sector;
static_assert(sizeof(HostCoord) == 16);
static_assert(sizeof(HostCoord3D) == 24);
