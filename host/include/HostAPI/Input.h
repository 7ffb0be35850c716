// Input from the user in the plan: a point ('IPOI'), a polygon or polyline ('IPOL'), and what a
// clicked neig is ('NTOE': its element type, 'NTOC': its coordinate).
//
// The user's answers come from the scripted user; a request with no answer is the user pressing
// ESC (APIERR_CANCEL).
#pragma once
#include <cstddef>
#include "HostAPI/ElementRecords/Header.h"
#include "HostAPI/HostErrors.h"

// Which neig ids a point input snaps to: one bit per HostNeigID.
struct HostNeigFilter {
    UInt32 bits[4];
};
static_assert(sizeof(HostNeigFilter) == 16);

enum HostNeigFilterInit : Int32 { HostNeigFilter_All = 0, HostNeigFilter_None = 1 };
// mode 0: every neig on; mode 1: every neig off.
GSErrCode HostInitNeigFilter(HostNeigFilter* filter, Int32 mode);
// Turns one neig id on. APIERR_BADPARS: not a neig id.
GSErrCode HostSetNeigFilter(HostNeigFilter* filter, Int32 neigID);

// The point input record.
struct HostGetPointType {
    char prompt[256];                // UTF-8, zero-terminated
    bool changeFilter;               // snap only to the neigs of `filter`
    bool enableQuickSelection;
    bool reserved0;
    char pad0[5];
    HostNeigFilter filter;
    Int32 cursorSet[8];              // cursor forms while waiting (recorded only)
    char reserved1[72];
    HostCoord3D pos;                 // out: the clicked point
    HostNeig neig;                   // out: what the click hit (neigID 0: nothing)
    char reserved2[32];
};
static_assert(sizeof(HostGetPointType) == 480);
static_assert(offsetof(HostGetPointType, changeFilter) == 256);
static_assert(offsetof(HostGetPointType, enableQuickSelection) == 257);
static_assert(offsetof(HostGetPointType, filter) == 264);
static_assert(offsetof(HostGetPointType, cursorSet) == 280);
static_assert(offsetof(HostGetPointType, pos) == 384);
static_assert(offsetof(HostGetPointType, neig) == 408);
static_assert(offsetof(HostGetPointType, neig) + offsetof(HostNeig, guid) == 416);
static_assert(offsetof(HostGetPointType, neig) + offsetof(HostNeig, inIndex) == 432);

// Asks the user for a point (HostInterfaceRequest 'IPOI') with the prompt. Fills pos and neig.
// APIERR_CANCEL: the user pressed ESC.
GSErrCode HostGetPoint(HostGetPointType* point);

// The polygon input record.
struct HostGetPolyType {
    char prompt[256];                // UTF-8, zero-terminated
    char reserved0[4];
    Int32 method;                    // input method (recorded only)
    char reserved1[80];
    HostCoord3D startCoord;          // the first vertex, clicked before
    HostCoord** coords;              // out: entry 0 not a vertex, then nCoords vertices
    HostPolyArc** parcs;             // out: nArcs entries, null when none
    Int32 nCoords;                   // out
    Int32 nArcs;                     // out
    char reserved2[40];
    double** zCoords;                // out: one z per coordinate entry
    char reserved3[4];
    bool polylineWas;                // out: the user ended the input without closing it
    bool getPolyline;                // asks for an open line
    char reserved4[10];
};
static_assert(sizeof(HostGetPolyType) == 456);
static_assert(offsetof(HostGetPolyType, method) == 260);
static_assert(offsetof(HostGetPolyType, startCoord) == 344);
static_assert(offsetof(HostGetPolyType, coords) == 368);
static_assert(offsetof(HostGetPolyType, parcs) == 376);
static_assert(offsetof(HostGetPolyType, nCoords) == 384);
static_assert(offsetof(HostGetPolyType, nArcs) == 388);
static_assert(offsetof(HostGetPolyType, zCoords) == 432);
static_assert(offsetof(HostGetPolyType, polylineWas) == 444);
static_assert(offsetof(HostGetPolyType, getPolyline) == 445);

// Asks the user for the further vertices of a polygon or polyline that starts at startCoord
// (HostInterfaceRequest 'IPOL'). The three handles belong to the caller. A closed polygon's last
// vertex repeats its first. APIERR_CANCEL: ESC; APIERR_MEMFULL: an allocation failed.
GSErrCode HostGetPolygonInput(HostGetPolyType* poly);

// The element type of a neig id ('NTOE'); 0 for neig id 0. APIERR_BADPARS: not a neig id.
GSErrCode HostNeigToElemType(const Int32* neigID, Int32* typeID);
// The point a neig names ('NTOC'): a window's or door's end point (inIndex 0: the end towards the
// wall's begin, 1: the other), an element's vertex or reference point. APIERR_BADID: no such
// element; APIERR_BADPARS: the neig does not name a point of it.
GSErrCode HostNeigToCoord(const HostNeig* neig, HostCoord3D* coord);
