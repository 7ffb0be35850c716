/*
 * Fills a ZR_Layers list from the host's attributes of one type. GetLayers asks for the count,
 * ReadEntry reads each index into the list, and SortByName then orders every entry after the first
 * by name. The error member is shared: ReadEntry sets it, and GetLayers stops its loop as soon as
 * error is no longer NoError.
 */
#include "ZR_Layers.hpp"

#include <algorithm>
#include <cstring>
#include <new>

#include "API_Common.hpp"
#include "GSRoot/CHCompare.hpp"
#include "ZR_Report.hpp"
#include "ZR_Text.hpp"

GSErrCode ZR_Layers::GetLayers(Int32 typeID)
{
    // Cleared first, so a repeated call does not add to an earlier list.
    layers.Clear();
    Int32 count = 0;
    error = API_Common::getAttributeNumber(typeID, &count);
    if (error != NoError) {
        ZR_ReportAlert("ZR_Layers::GetLayers : ACAPI_Attribute_GetNum : %d", static_cast<int>(error));
        return error;
    }
    // Indices start at 1 and are capped at 0x7FFF so the Int16 cast keeps them intact. For
    // example, a count of 40000 reads only indices 1 to 32767.
    for (Int32 index = 1; index <= count && index <= 0x7FFF && error == NoError; ++index)
        ReadEntry(typeID, static_cast<Int16>(index));
    // Sorting runs even after a failure, so a partial list is still ordered.
    SortByName();
    return error;
}

void ZR_Layers::ReadEntry(Int32 typeID, Int16 index)
{
    HostAttribute attribute;
    std::memset(&attribute, 0, sizeof attribute);
    attribute.header.typeID = typeID;
    attribute.header.index = index;
    error = API_Common::getAttributeUnlessDeleted(&attribute);
    // Deleted indices leave gaps in the numbering; resetting error lets the GetLayers loop
    // continue past them.
    if (error == APIERR_DELETED) {
        error = NoError;
        return;
    }
    if (error != NoError) {
        ZR_ReportAlert("ZR_Layers::GetLayers : ACAPI_Attribute_Get : %d", static_cast<int>(error));
        return;
    }
    ZR_Layer entry;
    entry.index = index;
    entry.flags = attribute.header.flags;
    // Layer 1 always shows FirstLayerName instead of its stored name.
    const char* name = (typeID == HostLayerID && index == 1) ? FirstLayerName : attribute.header.name;
    ZR_CopyText(entry.name, sizeof entry.name, name);
    // An allocation failure is kept as APIERR_MEMFULL, which ends the GetLayers loop.
    try {
        layers.Push(entry);
    } catch (const std::bad_alloc&) {
        error = APIERR_MEMFULL;
    } catch (const GS::OutOfMemoryException&) {
        error = APIERR_MEMFULL;
    }
}

void ZR_Layers::SortByName()
{
    // With fewer than three entries, at most one follows the first, so there is nothing to sort.
    if (layers.GetSize() < 3)
        return;
    // Names equal but for their case keep the order of their indices.
    std::stable_sort(layers.begin() + 1, layers.end(), [](const ZR_Layer& a, const ZR_Layer& b) {
        return CHCompareTexts(a.name, b.name, 1, 0) < 0;
    });
}
