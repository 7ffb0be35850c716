// Element memos: the variable-length data of an element, held in handles and host pointers.
//
// Ownership: every handle and pointer in a memo that the host fills (ACAPI_Element_GetMemo,
// ACAPI_Element_GetDefaults, the decomposer's parts excepted) belongs to the caller, who frees
// them with HostDisposeElementMemo. A memo the caller hands to the host stays the caller's; the
// host copies what it needs and takes nothing.
//
// Polygon conventions: the coordinate handle holds 16-byte entries and its entry 0 is not a
// vertex (vertices count from 1); the part-end handle holds int32 entries, entry 0 is 0 and entry
// k the last vertex of part k; the arc handle holds HostPolyArc entries; the vertex-id handle holds
// uint32 entries, entry 0 the largest id in use and entry k the id of vertex k.
//
// Text conventions: the text content is zero-terminated UTF-8. The paragraph handle holds
// HostParagraph records in text order. Each paragraph's tab, run and line-end blocks are host
// pointers (BMpAll / BMpAllClear): their counts follow from their sizes (40, 48 and 4 bytes per
// entry). A run's `from` and a line end's position count from the paragraph's first character.
#pragma once
#include <cstddef>
#include "GSRoot/Memory.hpp"
#include "HostAPI/ElementRecords/Header.h"
#include "HostAPI/ElementTypes.h"

// A record of an object's additional parameters (its layout belongs to the library-part area).
struct HostAddParType;

struct HostTab {
    Int32 type;              // 0 left
    Int32 reserved0;
    double pos;
    char reserved1[24];
};
static_assert(sizeof(HostTab) == 40);
static_assert(offsetof(HostTab, pos) == 8);

struct HostRun {
    Int32 from;              // first character, from the paragraph's first
    Int32 range;             // number of characters
    Int16 pen;
    Int16 faceBits;          // HostFaceBits
    Int16 font;              // font attribute index
    Int16 reserved0;
    double size;
    char reserved1[24];
};
static_assert(sizeof(HostRun) == 48);
static_assert(offsetof(HostRun, pen) == 8);
static_assert(offsetof(HostRun, faceBits) == 10);
static_assert(offsetof(HostRun, font) == 12);
static_assert(offsetof(HostRun, size) == 16);

struct HostParagraph {
    Int32 from;              // first character in the text content
    Int32 range;             // number of characters
    Int32 just;              // 0 left, 1 middle, 2 right
    Int32 reserved0;
    double firstLineIndent;
    double indent;
    double rightIndent;
    double spacing;
    HostTab* tab;            // host pointer, count = size / 40
    HostRun* run;            // host pointer, count = size / 48
    Int32* eolPos;           // host pointer, count = size / 4; may be null
    char reserved1[40];
};
static_assert(sizeof(HostParagraph) == 112);
static_assert(offsetof(HostParagraph, just) == 8);
static_assert(offsetof(HostParagraph, firstLineIndent) == 16);
static_assert(offsetof(HostParagraph, spacing) == 40);
static_assert(offsetof(HostParagraph, tab) == 48);
static_assert(offsetof(HostParagraph, run) == 56);
static_assert(offsetof(HostParagraph, eolPos) == 64);

struct HostElementMemo {
    HostCoord** coords;
    Int32** pends;
    HostPolyArc** parcs;
    UInt32** vertexIDs;
    char reserved0[16];
    HostAddParType** params;         // additional parameters, 1600-byte records
    char reserved1[56];
    char** textContent;              // zero-terminated UTF-8
    char reserved2[32];
    HostParagraph** paragraphs;
    char reserved3[40];
    HostCoord* sectionCoords;        // host pointer: a cut plane's section line, in pairs
    char reserved4[296];
};
static_assert(sizeof(HostElementMemo) == 504);
static_assert(offsetof(HostElementMemo, coords) == 0);
static_assert(offsetof(HostElementMemo, pends) == 8);
static_assert(offsetof(HostElementMemo, parcs) == 16);
static_assert(offsetof(HostElementMemo, vertexIDs) == 24);
static_assert(offsetof(HostElementMemo, params) == 48);
static_assert(offsetof(HostElementMemo, textContent) == 112);
static_assert(offsetof(HostElementMemo, paragraphs) == 152);
static_assert(offsetof(HostElementMemo, sectionCoords) == 200);

// Reads the parts of the element's memo that the mask names into *memo (which the host clears
// first). Parts the element does not have stay null. The handles belong to the caller.
// APIERR_BADID: no such element; APIERR_MEMFULL: an allocation failed (nothing is left allocated).
GSErrCode ACAPI_Element_GetMemo(const GS::Guid& guid, HostElementMemo* memo, UInt64 mask);

// Frees every handle and host pointer of the memo, the blocks of its paragraphs included, and
// clears it. A null memo or null fields are ignored. It needs no host, only the memory manager.
inline void HostDisposeElementMemo(HostElementMemo* memo)
{
    if (memo == nullptr)
        return;
    if (memo->paragraphs != nullptr) {
        GSSize count = BMhGetSize(reinterpret_cast<GSConstHandle>(memo->paragraphs)) /
                       static_cast<GSSize>(sizeof(HostParagraph));
        for (GSSize i = 0; i < count; ++i) {
            HostParagraph& paragraph = (*memo->paragraphs)[i];
            BMpKill(reinterpret_cast<GSPtr*>(&paragraph.tab));
            BMpKill(reinterpret_cast<GSPtr*>(&paragraph.run));
            BMpKill(reinterpret_cast<GSPtr*>(&paragraph.eolPos));
        }
    }
    BMhKill(reinterpret_cast<GSHandle*>(&memo->coords));
    BMhKill(reinterpret_cast<GSHandle*>(&memo->pends));
    BMhKill(reinterpret_cast<GSHandle*>(&memo->parcs));
    BMhKill(reinterpret_cast<GSHandle*>(&memo->vertexIDs));
    BMhKill(reinterpret_cast<GSHandle*>(&memo->params));
    BMhKill(&memo->textContent);
    BMhKill(reinterpret_cast<GSHandle*>(&memo->paragraphs));
    BMpKill(reinterpret_cast<GSPtr*>(&memo->sectionCoords));
    *memo = HostElementMemo{};
}
