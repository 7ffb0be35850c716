// The roof's part of the element record.
#pragma once
#include "HostAPI/ElementRecords/Header.h"

enum HostRoofClass : Int32 { HostRoofClass_Plane = 0, HostRoofClass_Poly = 1 };

// A single-plane roof rises from its pivot line at the slope angle, to the left of the line's
// direction when posSign is set, else to the right. The outline is the memo's polygon. A
// multi-plane roof (roofClass 1) is split into single-plane parts by HostDecomposeElement.
struct HostRoofRecord {
    HostElementHeader header;
    Int32 roofClass;         // HostRoofClass
    Int16 pen;
    char pad0[2];
    double thickness;
    double angle;            // slope, radians
    double level;            // height of the pivot line above its story
    HostSector pivotLine;
    bool posSign;
    char pad1[23];
    HostPolygon poly;
};
static_assert(offsetof(HostRoofRecord, roofClass) == 112);
static_assert(offsetof(HostRoofRecord, thickness) == 120);
static_assert(offsetof(HostRoofRecord, angle) == 128);
static_assert(offsetof(HostRoofRecord, level) == 136);
static_assert(offsetof(HostRoofRecord, pivotLine) == 144);
static_assert(offsetof(HostRoofRecord, posSign) == 176);
static_assert(offsetof(HostRoofRecord, poly) == 200);
