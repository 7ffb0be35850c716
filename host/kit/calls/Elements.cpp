// Kit wrappers of the element database.
#include "HostAPI/Elements.h"
#include "KitCall.hpp"

GSErrCode ACAPI_Element_Get(HostElementRecord* element, UInt32 mask) { KIT_FORWARD(ACAPI_Element_Get, element, mask); }

GSErrCode HostGetElementHeader(HostElementHeader* header, UInt32 mask) { KIT_FORWARD(HostGetElementHeader, header, mask); }

GSErrCode ACAPI_Element_GetDefaults(HostElementRecord* element, HostElementMemo* memo)
{
    KIT_FORWARD(ACAPI_Element_GetDefaults, element, memo);
}

GSErrCode HostGetElementList(Int32 typeID, GS::Array<GS::Guid>* guids, UInt32 filterBits, GSType variationID,
                             const GS::Guid& ownerGuid)
{
    KIT_FORWARD(HostGetElementList, typeID, guids, filterBits, variationID, ownerGuid);
}

bool HostFilterElement(const GS::Guid& guid, UInt32 filterBits, GSType variationID, const GS::Guid& ownerGuid)
{
    KIT_FORWARD_OR(HostFilterElement, false, guid, filterBits, variationID, ownerGuid);
}

GSErrCode ACAPI_Element_Create(HostElementRecord* element, HostElementMemo* memo)
{
    KIT_FORWARD(ACAPI_Element_Create, element, memo);
}

GSErrCode ACAPI_Element_Change(HostElementRecord* element, const HostElementRecord* mask, const HostElementMemo* memo,
                               UInt64 memoMask, bool withDel)
{
    KIT_FORWARD(ACAPI_Element_Change, element, mask, memo, memoMask, withDel);
}

GSErrCode ACAPI_Element_ChangeDefaults(HostElementRecord* element, HostElementMemo* memo, const HostElementRecord* mask)
{
    KIT_FORWARD(ACAPI_Element_ChangeDefaults, element, memo, mask);
}

// heads is read as an array of count headers.
GSErrCode HostDeleteElements(const HostElementHeader* heads, Int32 count) { KIT_FORWARD(HostDeleteElements, heads, count); }

GSErrCode HostDecomposeElement(const GS::Guid& guid, HostElementDecomposer* decomposer)
{
    KIT_FORWARD(HostDecomposeElement, guid, decomposer);
}

// A relation filled here holds the handles that HostDisposeWallRelation below releases.
GSErrCode HostGetElementRelations(const GS::Guid& guid, Int32 otherType, HostWallRelation* relation)
{
    KIT_FORWARD(HostGetElementRelations, guid, otherType, relation);
}

// A null relation is ignored. Otherwise the five handles in the record are released and the record
// is reset to a value-initialised HostWallRelation.
void HostDisposeWallRelation(HostWallRelation* relation)
{
    if (relation == nullptr)
        return;
    // Each handle field is reinterpreted as a GSHandle pointer so that BMhKill can take it. The
    // handles are killed before the record is overwritten, because resetting it first would lose
    // them.
    BMhKill(reinterpret_cast<GSHandle*>(&relation->coords));
    BMhKill(reinterpret_cast<GSHandle*>(&relation->pends));
    BMhKill(reinterpret_cast<GSHandle*>(&relation->parcs));
    BMhKill(reinterpret_cast<GSHandle*>(&relation->connBeg));
    BMhKill(reinterpret_cast<GSHandle*>(&relation->connSide));
    *relation = HostWallRelation{};
}
