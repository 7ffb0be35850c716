// The part of the element record of windows and doors.
#pragma once
#include "HostAPI/ElementRecords/Header.h"

// A window or door sits in its owner wall; objLoc is the distance of its centre from the wall's
// begin point along the reference line (an arc length for a curved wall).
struct HostOpeningRecord {
    HostElementHeader header;
    Int16 pen;
    Int16 reserved0;
    Int16 material;
    char pad0[34];
    double width;
    double height;
    char pad1[100];
    Int32 libInd;            // library part index
    char pad2[32];
    GS::Guid owner;          // the wall
    double objLoc;
};
static_assert(offsetof(HostOpeningRecord, width) == 152);
static_assert(offsetof(HostOpeningRecord, height) == 160);
static_assert(offsetof(HostOpeningRecord, libInd) == 268);
static_assert(offsetof(HostOpeningRecord, owner) == 304);
static_assert(offsetof(HostOpeningRecord, objLoc) == 320);
