// The text's part of the element record.
#pragma once
#include "HostAPI/ElementRecords/Header.h"

// Face bits of texts and runs.
enum HostFaceBits : Int16 { HostFace_Bold = 1, HostFace_Italic = 2, HostFace_Underline = 4 };

struct HostTextRecord {
    HostElementHeader header;
    Int16 pen;
    Int16 faceBits;          // HostFaceBits
    Int16 font;              // font attribute index
    Int16 reserved0;
    Int32 anchor;            // anchor point code, 1 to 9
    Int32 just;              // 0 left, 1 middle, 2 right
    double size;             // text size, mm
    double spacing;          // line spacing factor
    double angle;
    char pad0[8];
    Int32 lineSpacingKind;
    char pad1[20];
    bool nonBreaking;
    char pad2[7];
    HostCoord loc;
    double width;
    char pad3[8];
    Int16 charCode;
    bool multiStyle;
    char pad4[5];
};
static_assert(offsetof(HostTextRecord, pen) == 112);
static_assert(offsetof(HostTextRecord, faceBits) == 114);
static_assert(offsetof(HostTextRecord, font) == 116);
static_assert(offsetof(HostTextRecord, anchor) == 120);
static_assert(offsetof(HostTextRecord, just) == 124);
static_assert(offsetof(HostTextRecord, size) == 128);
static_assert(offsetof(HostTextRecord, spacing) == 136);
static_assert(offsetof(HostTextRecord, lineSpacingKind) == 160);
static_assert(offsetof(HostTextRecord, nonBreaking) == 184);
static_assert(offsetof(HostTextRecord, loc) == 192);
static_assert(offsetof(HostTextRecord, width) == 208);
static_assert(offsetof(HostTextRecord, charCode) == 224);
static_assert(offsetof(HostTextRecord, multiStyle) == 226);
