// The cut plane's part of the element record: a section line in the floor plan, whose window is
// a section database. The line's coordinates are in the memo (sectionCoords).
#pragma once
#include "HostAPI/ElementRecords/Header.h"

struct HostCutPlaneRecord {
    HostElementHeader header;
    char pad0[28];
    Int32 vertRange;         // 1: the section shows only lowerLimit .. upperLimit
    char pad1[24];
    double lowerLimit;
    double upperLimit;
    char pad2[1148];
    Int16 nLineCoords;       // coordinates of the section line, in pairs (one segment each)
    bool direction;          // the side the section looks at
    char pad3;
};
static_assert(offsetof(HostCutPlaneRecord, vertRange) == 140);
static_assert(offsetof(HostCutPlaneRecord, lowerLimit) == 168);
static_assert(offsetof(HostCutPlaneRecord, upperLimit) == 176);
static_assert(offsetof(HostCutPlaneRecord, nLineCoords) == 1332);
static_assert(offsetof(HostCutPlaneRecord, direction) == 1334);
