// The library-part object's part of the element record.
#pragma once
#include "HostAPI/ElementRecords/Header.h"

struct HostObjectRecord {
    HostElementHeader header;
    Int16 pen;
    Int16 reserved0;
    Int16 mat;               // surface attribute index
    char pad0[12];
    bool fixedSize;
    bool reflected;          // mirrored placement
    Int32 reserved1;
    double angle;            // rotation, radians
    double level;            // above its story
    double xRatio;           // the size a
    double yRatio;           // the size b
    char pad1[100];
    Int32 libInd;            // library part index
    char pad2[8];
    HostCoord pos;
};
static_assert(offsetof(HostObjectRecord, mat) == 116);
static_assert(offsetof(HostObjectRecord, fixedSize) == 130);
static_assert(offsetof(HostObjectRecord, reflected) == 131);
static_assert(offsetof(HostObjectRecord, angle) == 136);
static_assert(offsetof(HostObjectRecord, level) == 144);
static_assert(offsetof(HostObjectRecord, xRatio) == 152);
static_assert(offsetof(HostObjectRecord, yRatio) == 160);
static_assert(offsetof(HostObjectRecord, libInd) == 268);
static_assert(offsetof(HostObjectRecord, pos) == 280);
