// The zone's part of the element record.
#pragma once
#include "HostAPI/ElementRecords/Header.h"

struct HostZoneRecord {
    HostElementHeader header;
    Int16 pen;
    char pad0[22];
    char16_t roomName[256];  // UTF-16, zero-terminated
    char16_t roomNo[32];     // UTF-16, zero-terminated
    double roomBaseLev;      // bottom above its story
    double roomHeight;
    char pad1[72];
    HostPolygon poly;
};
static_assert(offsetof(HostZoneRecord, roomName) == 136);
static_assert(offsetof(HostZoneRecord, roomNo) == 648);
static_assert(offsetof(HostZoneRecord, roomBaseLev) == 712);
static_assert(offsetof(HostZoneRecord, roomHeight) == 720);
static_assert(offsetof(HostZoneRecord, poly) == 800);
