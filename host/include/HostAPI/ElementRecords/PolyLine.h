// The polyline's part of the element record.
#pragma once
#include "HostAPI/ElementRecords/Header.h"

// Arrows of the polyline's ends: begArrow and endArrow choose which ends get one, and both share
// the single arrowType, arrowPen and arrowSize.
struct HostArrowData {
    Int32 arrowType;
    bool begArrow;
    bool endArrow;
    Int16 arrowPen;
    double arrowSize;
};
// 4 + 1 + 1 + 2 bytes fill the first 8, so arrowSize sits at offset 8 with no padding.
static_assert(sizeof(HostArrowData) == 16);

// The pad fields hold each member at the byte offset the asserts below check.
struct HostPolyLineRecord {
    HostElementHeader header;
    Int16 pen;
    Int16 contPen;
    Int16 ltypeInd;          // line type attribute index
    UInt8 drawMode;
    char pad0;
    Int16 penWeight;
    char pad1[6];
    HostArrowData arrowData;
    double lineScale;
    char pad2[48];
    HostPolygon poly;
};
static_assert(offsetof(HostPolyLineRecord, pen) == 112);
static_assert(offsetof(HostPolyLineRecord, contPen) == 114);
static_assert(offsetof(HostPolyLineRecord, ltypeInd) == 116);
static_assert(offsetof(HostPolyLineRecord, drawMode) == 118);
static_assert(offsetof(HostPolyLineRecord, penWeight) == 120);
static_assert(offsetof(HostPolyLineRecord, arrowData) == 128);
// arrowData at 128 plus arrowSize at 8 within it gives 136.
static_assert(offsetof(HostPolyLineRecord, arrowData) + offsetof(HostArrowData, arrowSize) == 136);
static_assert(offsetof(HostPolyLineRecord, lineScale) == 144);
// poly holds only the counts; the coordinates live in the memo.
static_assert(offsetof(HostPolyLineRecord, poly) == 200);
