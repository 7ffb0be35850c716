// Attributes: count, get, search, create (an existing name answers its index), modify and the
// details of layer combinations.
#include <cstring>

#include "../FunctionRegistry.hpp"
#include "HostAPI/Attributes.h"
#include "IO/Location.hpp"
#include "ProjectArea.hpp"

namespace sim::project {
namespace {

// Type IDs form one continuous range from `HostPenID` through `HostLastAttrTypeID`.
bool IsAttributeType(Int32 typeID) { return typeID >= HostPenID && typeID <= HostLastAttrTypeID; }

// The fixed name field may fill its array with no terminator; `strnlen` stops at the array's end.
std::string NameOf(const HostAttrHead& head) { return std::string(head.name, strnlen(head.name, sizeof head.name)); }

// Answers a 1-based index, or 0 when no live entry has the name. Deleted slots are skipped. With
// entries [A, deleted, B], "B" gives 3.
Int32 IndexOfName(const AttributeTable& table, const std::string& name)
{
    for (size_t i = 0; i < table.entries.size(); ++i)
        if (table.entries[i] && NameOf(table.entries[i]->record.header) == name)
            return static_cast<Int32>(i) + 1;
    return 0;
}

// Keeps the record's values in the entry, without the caller's pointers.
void Store(AttributeEntry& entry, const HostAttribute& record)
{
    // Only values are kept: the caller's name pointer is cleared, and a material's texture is kept
    // as a path with its pointer cleared.
    entry.record = record;
    entry.record.header.uniStringNamePtr = nullptr;
    entry.name = GS::UniString(NameOf(record.header));
    if (record.header.typeID == HostMaterialID) {
        if (record.material.texture != nullptr)
            entry.texturePath = record.material.texture->ToUtf8Path();
        entry.record.material.texture = nullptr;
    }
}

// Leaves the stats untouched when no details or no handle are given. Otherwise the count is the
// handle size divided by the record size, and `lNumb` follows it.
void TakeLayerStats(AttributeEntry& entry, const HostAttributeDetails* details)
{
    if (details == nullptr || details->layerStats == nullptr)
        return;
    GSSize size = BMhGetSize(reinterpret_cast<GSConstHandle>(details->layerStats));
    const HostLayerStat* stats = *details->layerStats;
    entry.layerStats.assign(stats, stats + size / static_cast<GSSize>(sizeof(HostLayerStat)));
    entry.record.layerComb.lNumb = static_cast<Int16>(entry.layerStats.size());
}

GSErrCode GetNum(HostAddOnToken token, Int32 typeID, Int32* count)
{
    if (count == nullptr)
        return APIERR_BADPARS;
    if (!IsAttributeType(typeID))
        return APIERR_BADID;
    *count = static_cast<Int32>(StateOf(token).Attributes(typeID).entries.size());
    return NoError;
}

GSErrCode Get(HostAddOnToken token, HostAttribute* attribute)
{
    if (attribute == nullptr)
        return APIERR_BADPARS;
    const Int32 type = attribute->header.typeID;
    if (!IsAttributeType(type))
        return APIERR_BADID;
    const AttributeTable& table = StateOf(token).Attributes(type);
    const Int32 index = attribute->header.index;
    if (index < 1 || index > static_cast<Int32>(table.entries.size()))
        return APIERR_BADINDEX;
    const auto& entry = table.entries[static_cast<size_t>(index - 1)];
    if (!entry)
        return APIERR_DELETED;
    // The stored record carries a null name pointer, so the caller's pointer is saved before the
    // copy and put back after it; the type and index are also restored from the request.
    GS::UniString* namePtr = attribute->header.uniStringNamePtr;
    *attribute = entry->record;
    attribute->header.typeID = type;
    attribute->header.index = static_cast<Int16>(index);
    attribute->header.uniStringNamePtr = namePtr;
    if (namePtr != nullptr)
        *namePtr = entry->name;
    return NoError;
}

GSErrCode Search(HostAddOnToken token, HostAttrHead* header)
{
    if (header == nullptr)
        return APIERR_BADPARS;
    if (!IsAttributeType(header->typeID))
        return APIERR_BADID;
    // Only the index is written back; the rest of the header is left as the caller gave it.
    Int32 index = IndexOfName(StateOf(token).Attributes(header->typeID), NameOf(*header));
    if (index == 0)
        return APIERR_BADNAME;
    header->index = static_cast<Int16>(index);
    return NoError;
}

GSErrCode Create(HostAddOnToken token, HostAttribute* attribute, HostAttributeDetails* details)
{
    if (attribute == nullptr)
        return APIERR_BADPARS;
    const Int32 type = attribute->header.typeID;
    if (!IsAttributeType(type))
        return APIERR_BADID;
    std::string name = NameOf(attribute->header);
    if (name.empty())
        return APIERR_BADNAME;
    AttributeTable& table = StateOf(token).Attributes(type);
    // A name already in use is not an error for the caller's bookkeeping: its index is written
    // back with `APIERR_ATTREXIST`.
    if (Int32 existing = IndexOfName(table, name); existing != 0) {
        attribute->header.index = static_cast<Int16>(existing);
        return APIERR_ATTREXIST;
    }
    // Caps the table at 0x7FFF entries so that every index fits the `Int16` header field.
    if (table.entries.size() >= 0x7FFF)
        return APIERR_MEMFULL;
    AttributeEntry entry;
    Store(entry, *attribute);
    // New entries always go at the end, so the index is the new size; deleted slots are never
    // reused.
    entry.record.header.index = static_cast<Int16>(table.entries.size() + 1);
    TakeLayerStats(entry, details);
    table.entries.push_back(std::move(entry));
    attribute->header.index = static_cast<Int16>(table.entries.size());
    return NoError;
}

GSErrCode Modify(HostAddOnToken token, HostAttribute* attribute, HostAttributeDetails* details)
{
    if (attribute == nullptr)
        return APIERR_BADPARS;
    const Int32 type = attribute->header.typeID;
    if (!IsAttributeType(type))
        return APIERR_BADID;
    ProjectState& state = StateOf(token);
    AttributeTable& table = state.Attributes(type);
    const Int32 index = attribute->header.index;
    if (index < 1 || index > static_cast<Int32>(table.entries.size()))
        return APIERR_BADINDEX;
    if (!table.entries[static_cast<size_t>(index - 1)])
        return APIERR_DELETED;
    AttributeEntry& entry = *table.entries[static_cast<size_t>(index - 1)];
    std::string name = NameOf(attribute->header);
    if (name.empty())
        return APIERR_BADNAME;
    // Renaming to the attribute's own current name is allowed; a name held by any other index is
    // refused.
    Int32 sameName = IndexOfName(table, name);
    if (sameName != 0 && sameName != index)
        return APIERR_ATTREXIST;
    // `Store` does not touch `layerStats`, but they are saved and restored around it anyway. A
    // layer combination's `lNumb` is then reset from them, because the caller's record may carry a
    // different count.
    std::vector<HostLayerStat> keptStats = entry.layerStats;
    Store(entry, *attribute);
    entry.layerStats = std::move(keptStats);
    if (type == HostLayerCombID)
        entry.record.layerComb.lNumb = static_cast<Int16>(entry.layerStats.size());
    // New stats replace the kept ones only when the details bring a handle.
    TakeLayerStats(entry, details);
    return NoError;
}

GSErrCode GetDetails(HostAddOnToken token, Int32 typeID, Int32 index, HostAttributeDetails* details)
{
    if (details == nullptr)
        return APIERR_BADPARS;
    *details = HostAttributeDetails{};
    if (!IsAttributeType(typeID))
        return APIERR_BADID;
    const AttributeEntry* entry = StateOf(token).FindAttribute(typeID, index);
    if (entry == nullptr)
        return APIERR_BADINDEX;
    // Only layer combinations have details; any other valid attribute answers empty details.
    if (typeID != HostLayerCombID)
        return NoError;
    const GSSize size = static_cast<GSSize>(entry->layerStats.size() * sizeof(HostLayerStat));
    // The caller owns this handle, and it has one `HostLayerStat` per layer; a combination with no
    // layers gets a zero-size handle.
    GSHandle stats = BMhAllClear(size);
    if (stats == nullptr)
        return APIERR_MEMFULL;
    if (size > 0)
        std::memcpy(*stats, entry->layerStats.data(), static_cast<size_t>(size));
    details->layerStats = reinterpret_cast<HostLayerStat**>(stats);
    return NoError;
}

void RegisterAttributeFunctions(FunctionRegistry& r)
{
    SIM_REGISTER(r, ACAPI_Attribute_GetNum, GetNum);
    SIM_REGISTER(r, ACAPI_Attribute_Get, Get);
    SIM_REGISTER(r, ACAPI_Attribute_Search, Search);
    SIM_REGISTER(r, HostCreateAttribute, Create);
    SIM_REGISTER(r, HostModifyAttribute, Modify);
    SIM_REGISTER(r, HostGetAttributeDetails, GetDetails);
}

}  // namespace

// A static registration object, so these functions are wired in when the program starts.
const AreaRegistration attributeFunctions(RegisterAttributeFunctions);

}  // namespace sim::project
