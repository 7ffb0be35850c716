// The plan geometry of gutters and downspouts, apart from the host: where a gutter runs along an
// eave and how its ends are cut, and where a downspout stands beside a gutter.
#pragma once
#include "GSRoot/GSRoot.hpp"
#include "ZR_Geometry.hpp"

// The plan corners of one eave: Q0 the vertex before it, Q1 its begin, Q2 its end, Q3 the vertex
// after it.
struct ZR_EaveCorners {
    ZR_Coord q[4];
};

// Moves the eave Q1-Q2 away from the roof by `distanceA` (towards the roof for a negative one),
// ending it on the lines of the neighbouring sides Q0-Q1 and Q2-Q3, and orders the corners so that
// the roof lies to the left of Q1 -> Q2. `sideFlag` tells on which side of the pivot line the roof
// rises (set: to the left of its direction). False, with the corners unchanged, when a
// neighbouring side is parallel to the eave.
bool ZR_OffsetEaveCorners(const ZR_Sector& pivotLine, Int32 sideFlag, double distanceA, ZR_EaveCorners& corners);

// A gutter along the (offset and ordered) eave Q1 -> Q2.
struct ZR_GutterShape {
    double length = 0.0;
    double angle = 0.0;          // direction of Q1 -> Q2, radians
    double leftCapAngle = 0.0;   // degrees; 0 when the side before the eave is perpendicular to it
    double rightCapAngle = 0.0;  // degrees; the same for the side after it
    Int16 leftCap = 0;           // 1: the end is closed by a straight end cap (its angle is 0)
    Int16 rightCap = 0;
    ZR_Coord position;           // Q1 moved outwards (to the right of Q1 -> Q2) by the half size
};
ZR_GutterShape ZR_ShapeOfGutter(const ZR_EaveCorners& corners, double halfSize);

// A downspout at a distance r from a gutter's axis, on the side of the clicked point.
struct ZR_DrainPlacement {
    double angle = 0.0;          // the gutter's angle, or turned by pi when the click is right of it
    double outletOffset = 0.0;   // the click's distance from the gutter's axis less r
    ZR_Coord position;           // the click moved by r towards the gutter's axis
};
ZR_DrainPlacement ZR_PlaceDrain(const ZR_Coord& click, const ZR_Coord& gutterPosition, double gutterAngle, double r);
// How far along the gutter's axis the click lies from the gutter's position (unsigned).
double ZR_DistanceAlongGutter(const ZR_Coord& click, const ZR_Coord& gutterPosition, double gutterAngle);
// The click moved along the gutter's axis to the nearer end of the gutter when it lies beyond
// either end, keeping its distance from the axis; a click between the ends is kept.
ZR_Coord ZR_ClickWithinGutter(const ZR_Coord& click, const ZR_Coord& gutterPosition, double gutterAngle,
                              double gutterLength);

// The straight pipe of a downspout: its height less the outlet, the leader head and the elbow.
struct ZR_DrainPipe {
    double height = 0.0;
    double outletUpper = 0.0;
    double outletMiddle = 0.0;
    double outletLower = 0.0;
    bool headLeader = false;
    double headLeaderHeight = 0.0;
    bool elbow = false;
    double crossSize = 0.0;
    double elbowAngleDegrees = 0.0;
    double elbowLower = 0.0;
    double elbowUpper = 0.0;
};
double ZR_PipeLength(const ZR_DrainPipe& pipe);
