// The wall's part of the element record.
#pragma once
#include "HostAPI/ElementRecords/Header.h"

// Wall geometry kinds (geometryType).
enum HostWallGeometry : Int32 { HostWall_Straight = 0, HostWall_Trapezoid = 1, HostWall_Polygonal = 2 };

// A wall runs along its reference line from begC to endC (an arc when arcAngle is not 0). Its
// side A lies `offset` to the left of the reference line, its side B `offset - thickness` to the
// left (that is, to the right when negative).
struct HostWallRecord {
    HostElementHeader header;
    Int16 pen;
    Int16 reserved0;
    Int16 material;
    char pad0[18];
    double height;
    double bottomOffset;     // bottom above its story
    double thickness;
    double offset;
    Int32 reserved1;
    Int32 geometryType;      // HostWallGeometry
    char pad1[120];
    HostCoord begC;
    HostCoord endC;
    char pad2[8];
    Int32 isArc;             // 1 when the reference line is an arc (arcAngle not 0)
    char pad3[36];
    double arcAngle;
};
static_assert(offsetof(HostWallRecord, thickness) == 152);
static_assert(offsetof(HostWallRecord, geometryType) == 172);
static_assert(offsetof(HostWallRecord, begC) == 296);
static_assert(offsetof(HostWallRecord, endC) == 312);
static_assert(offsetof(HostWallRecord, isArc) == 336);
static_assert(offsetof(HostWallRecord, arcAngle) == 376);
