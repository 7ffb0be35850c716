// The head of every element record (112 bytes) and small records that element records share.
#pragma once
#include <cstddef>
#include "GSRoot/Guid.hpp"
#include "HostAPI/GeometryTypes.h"

struct HostElementHeader {
    Int32 typeID;          // HostElemTypeID
    GSType variationID;    // four-character sub-kind, 0 when none
    Int32 drawIndex;       // drawing order in its window, set by the host
    Int32 reserved0;
    GS::Guid guid;         // the element's identity; written by ACAPI_Element_Create
    char reserved1[40];
    Int16 floorInd;        // story index
    Int16 layer;           // layer attribute index
    bool hasMemo;          // set by the host when the element carries memo data
    char reserved2[35];
};
static_assert(sizeof(HostElementHeader) == 112);
static_assert(offsetof(HostElementHeader, typeID) == 0);
static_assert(offsetof(HostElementHeader, variationID) == 4);
static_assert(offsetof(HostElementHeader, guid) == 16);
static_assert(offsetof(HostElementHeader, floorInd) == 72);
static_assert(offsetof(HostElementHeader, layer) == 74);

// The counts of an element's polygon memo: vertices (coordinate entries after entry 0), parts
// (sub-polygons) and arcs.
struct HostPolygon {
    Int32 nCoords;
    Int32 nSubPolys;
    Int32 nArcs;
    Int32 reserved[3];
};
static_assert(sizeof(HostPolygon) == 24);

// An arc of a polygon memo: the arc runs from vertex begIndex to vertex endIndex and turns by
// arcAngle (radians, counter-clockwise positive).
struct HostPolyArc {
    Int32 begIndex;
    Int32 endIndex;
    double arcAngle;
};
static_assert(sizeof(HostPolyArc) == 16);
static_assert(offsetof(HostPolyArc, arcAngle) == 8);

// What a click or a selection names: the neig id (HostNeigID), the element and the index of the
// part (vertex, side, end point) within it.
struct HostNeig {
    Int32 neigID;
    Int32 reserved0;
    GS::Guid guid;
    Int32 inIndex;
    Int32 subIndex;
    char reserved1[8];
};
static_assert(sizeof(HostNeig) == 40);
static_assert(offsetof(HostNeig, guid) == 8);
static_assert(offsetof(HostNeig, inIndex) == 24);
static_assert(offsetof(HostNeig, subIndex) == 28);
