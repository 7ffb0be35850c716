// The element database: element records, defaults per type, create, change, delete, lists,
// headers, filters, the decomposition of multi-plane roofs and the relations of walls.
#pragma once
#include <cstddef>
#include "GSRoot/Array.hpp"
#include "HostAPI/ElementRecords/CutPlane.h"
#include "HostAPI/ElementRecords/Header.h"
#include "HostAPI/ElementRecords/Object.h"
#include "HostAPI/ElementRecords/Opening.h"
#include "HostAPI/ElementRecords/PolyLine.h"
#include "HostAPI/ElementRecords/Roof.h"
#include "HostAPI/ElementRecords/Text.h"
#include "HostAPI/ElementRecords/Wall.h"
#include "HostAPI/ElementRecords/Zone.h"
#include "HostAPI/ElementTypes.h"
#include "HostAPI/HostErrors.h"
#include "HostAPI/Memos.h"

// One element: the head, then the type's own fields. Zero-filled on construction.
struct HostElementRecord {
    union {
        HostElementHeader header;
        HostWallRecord wall;
        HostOpeningRecord window;
        HostOpeningRecord door;
        HostObjectRecord object;
        HostRoofRecord roof;
        HostTextRecord text;
        HostZoneRecord zone;
        HostPolyLineRecord polyLine;
        HostCutPlaneRecord cutPlane;
        char raw[3072];
    };
    HostElementRecord() : raw{} {}
};
static_assert(sizeof(HostElementRecord) == 3072);
static_assert(offsetof(HostElementRecord, header) == 0);

// ---- reading -----------------------------------------------------------------------------------
// Reads the element named by element->header.guid into *element (all 3072 bytes).
// APIERR_BADID: no such element.
GSErrCode ACAPI_Element_Get(HostElementRecord* element, UInt32 mask);
// Reads only the head (112 bytes) of the element named by header->guid.
GSErrCode HostGetElementHeader(HostElementHeader* header, UInt32 mask);
// The default element of the type in element->header.typeID (its guid null); with a memo, also
// the default memo (an object tool's additional parameters), which then belongs to the caller.
// APIERR_BADID: not an element type.
GSErrCode ACAPI_Element_GetDefaults(HostElementRecord* element, HostElementMemo* memo);
// The guids of the elements of the type (0: every type) in the current database that pass the
// filter bits (HostElemFilterBits) and, when variationID is not 0, have that variation; in the
// order they were created. ownerGuid is reserved (pass the null guid).
GSErrCode HostGetElementList(Int32 typeID, GS::Array<GS::Guid>* guids, UInt32 filterBits, GSType variationID,
                             const GS::Guid& ownerGuid);
// True when the element exists and passes every filter bit (and the variation when not 0).
// A host without this function answers false.
bool HostFilterElement(const GS::Guid& guid, UInt32 filterBits, GSType variationID, const GS::Guid& ownerGuid);

// ---- changing ----------------------------------------------------------------------------------
// Creates a new element from the record and the memo in the current database and writes its new
// guid into element->header.guid. APIERR_BADPARS: no memo; APIERR_BADID: not an element type;
// APIERR_BADINDEX: no such layer or story; APIERR_LOCKEDLAY: the layer is locked; APIERR_BADPOLY:
// the memo's polygon does not fit the record's counts (zero counts are filled in from the memo);
// APIERR_PAR..., APIERR_RUN..., APIERR_EOLOVERLAP, APIERR_TABOVERLAP: the text memo's paragraphs
// do not fit its content.
GSErrCode ACAPI_Element_Create(HostElementRecord* element, HostElementMemo* memo);
// Changes the element named by element->header.guid: every field whose first byte is not zero in
// *mask takes its value from *element (a null mask changes no field; the type and guid never
// change); with a memo, the memo parts that memoMask names are replaced by the memo's (withDel:
// parts the memo lacks are removed). The changed record is written back into *element.
// APIERR_BADID: no such element; APIERR_LOCKEDLAY: it or its new layer is locked.
GSErrCode ACAPI_Element_Change(HostElementRecord* element, const HostElementRecord* mask, const HostElementMemo* memo,
                               UInt64 memoMask, bool withDel);
// Changes the default element of element->header.typeID as ACAPI_Element_Change does (a null
// mask changes no field); a memo with additional parameters replaces the defaults' parameters.
GSErrCode ACAPI_Element_ChangeDefaults(HostElementRecord* element, HostElementMemo* memo, const HostElementRecord* mask);
// Deletes the elements named by the heads' guids, with their links, user data and observation.
// Nothing is deleted when one of them is missing (APIERR_BADID) or on a locked layer
// (APIERR_LOCKEDLAY).
GSErrCode HostDeleteElements(const HostElementHeader* heads, Int32 count);

// ---- multi-plane roofs -------------------------------------------------------------------------
// Identifies a part of a decomposed element: main counts the roof planes from 1; a part that is
// not a plane has sub not 0.
struct HostElemPartId {
    Int32 main;
    Int32 sub;
    Int32 floor;
    Int32 reserved;
};

// The receiver of an element's parts. The record and memo passed in belong to the host and live
// for the call; copy what is needed. A result other than 0 stops the decomposition.
class HostElementDecomposer {
public:
    virtual GSErrCode GeneratePartElement(const GS::Guid& guid, const HostElemPartId& partId,
                                          const HostElementRecord& partElem, const HostElementMemo& partMemo) = 0;

protected:
    ~HostElementDecomposer() = default;
};

// Hands every part of the element to the decomposer in order: each plane of a multi-plane roof as
// a single-plane roof (its guid the roof's). A single-plane roof is one part. Answers the first
// result other than 0, else 0. APIERR_BADID: no such element; APIERR_BADPARS: not a roof.
GSErrCode HostDecomposeElement(const GS::Guid& guid, HostElementDecomposer* decomposer);

// ---- wall relations ----------------------------------------------------------------------------
// A wall connected to another.
struct HostWallConnection {
    GS::Guid guid;
    Int32 kind;              // 1 at this wall's begin, 2 at its end, 3 an end on its side, 4 crossing
    Int32 reserved;
};
static_assert(sizeof(HostWallConnection) == 24);

// Relation kinds and side shapes of a wall's relation record.
enum HostWallRelationKind : Int32 { HostWallRelation_Outline = 5 };
enum HostWallSideShape : Int32 { HostWallSides_Straight = 1, HostWallSides_Arc = 2 };

// A wall's outline and connections. The outline's coordinates are entries 1 to 4: corner 1 at the
// begin and corner 2 at the end of side A, corner 3 at the begin and corner 4 at the end of side B
// (both sides run from the wall's begin to its end), where the wall joins other walls trimmed or
// extended to their sides. For a curved wall the arc entries are {1, 2, angle of side A} and
// {3, 4, angle of side B}. connBeg lists the walls joined to this one (at its ends, or with an end
// on its sides), connSide the walls that cross it. A connection's kind: 1 joined at this wall's
// begin, 2 at its end, 3 an end on its side, 4 crossing. All handles belong to the caller.
struct HostWallRelation {
    HostCoord** coords;
    Int32** pends;
    HostPolyArc** parcs;
    char reserved0[8];
    Int32 kind;              // HostWallRelationKind
    Int32 nCoords;           // 4
    Int32 shape;             // HostWallSideShape
    char reserved1[36];
    HostWallConnection** connBeg;
    HostWallConnection** connSide;
    char reserved2[32];
    Int32 nConnBeg;
    Int32 nConnSide;
    char reserved3[24];
};
static_assert(sizeof(HostWallRelation) == 160);
static_assert(offsetof(HostWallRelation, parcs) == 16);
static_assert(offsetof(HostWallRelation, kind) == 32);
static_assert(offsetof(HostWallRelation, shape) == 40);
static_assert(offsetof(HostWallRelation, connBeg) == 80);
static_assert(offsetof(HostWallRelation, connSide) == 88);
static_assert(offsetof(HostWallRelation, nConnBeg) == 128);
static_assert(offsetof(HostWallRelation, nConnSide) == 132);

// Fills the wall's relation record (cleared first). otherType is reserved (pass 0).
// APIERR_BADID: no such element; APIERR_BADPARS: not a wall; APIERR_MEMFULL: an allocation failed.
GSErrCode HostGetElementRelations(const GS::Guid& guid, Int32 otherType, HostWallRelation* relation);
// Frees the record's handles and clears it. Part of the API kit.
void HostDisposeWallRelation(HostWallRelation* relation);
