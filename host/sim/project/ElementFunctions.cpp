// The element database as host functions: get, header, defaults, lists, filters, create, change,
// change defaults and delete.
#include <cstring>

#include "../FunctionRegistry.hpp"
#include "ElementFields.hpp"
#include "ElementStore.hpp"
#include "HostAPI/Elements.h"
#include "MemoRules.hpp"
#include "MemoTransfer.hpp"
#include "ProjectArea.hpp"

namespace sim::project {
namespace {

// Element types form one contiguous ID range from the wall ID to the last type ID, so zero and
// anything outside it fail.
bool IsElementType(Int32 typeID) { return typeID >= HostWallID && typeID <= HostLastElemTypeID; }

// Only the guid in the caller's header is read; the whole stored record then replaces the
// caller's, overwriting anything else they set.
GSErrCode Get(HostAddOnToken token, HostElementRecord* element, UInt32)
{
    if (element == nullptr)
        return APIERR_BADPARS;
    const StoredElement* stored = StateOf(token).Find(element->header.guid);
    if (stored == nullptr)
        return APIERR_BADID;
    *element = stored->record;
    return NoError;
}

GSErrCode GetHeader(HostAddOnToken token, HostElementHeader* header, UInt32)
{
    if (header == nullptr)
        return APIERR_BADPARS;
    const StoredElement* stored = StateOf(token).Find(header->guid);
    if (stored == nullptr)
        return APIERR_BADID;
    *header = stored->record.header;
    return NoError;
}

// The caller names the type in the header, and the defaults come from the per-type table. The memo
// receives only the default parameters, and it is filled before the record is overwritten, so a
// HandOutMemo error leaves the caller's record untouched.
GSErrCode GetDefaults(HostAddOnToken token, HostElementRecord* element, HostElementMemo* memo)
{
    if (element == nullptr)
        return APIERR_BADPARS;
    ProjectState& state = StateOf(token);
    auto found = state.defaults.find(element->header.typeID);
    if (found == state.defaults.end())
        return APIERR_BADID;
    if (memo != nullptr) {
        StoredMemo defaults;
        defaults.params = found->second.params;
        if (GSErrCode err = HandOutMemo(defaults, HostMemoMask_AddPars, memo); err != NoError)
            return err;
    }
    // The caller's variation is saved first and restored only when the stored default has none
    // (zero). The story is always set to the current story, whatever the defaults hold.
    GSType askedVariation = element->header.variationID;
    *element = found->second.record;
    if (element->header.variationID == 0)
        element->header.variationID = askedVariation;
    element->header.floorInd = state.currentStory;
    return NoError;
}

// A typeID of 0 lists every type. Results follow state.order and include only elements of the
// current database that pass the filter; the list is cleared only after the parameter checks pass.
GSErrCode GetList(HostAddOnToken token, Int32 typeID, GS::Array<GS::Guid>* guids, UInt32 filterBits,
                  GSType variationID, const GS::Guid&)
{
    if (guids == nullptr || (typeID != 0 && !IsElementType(typeID)))
        return APIERR_BADPARS;
    const ProjectState& state = StateOf(token);
    guids->Clear();
    for (const GS::Guid& guid : state.order) {
        const StoredElement& element = state.elements.at(guid);
        if ((typeID == 0 || element.Type() == typeID) && element.database == state.currentDatabase &&
            PassesFilter(state, element, filterBits, variationID))
            guids->Push(guid);
    }
    return NoError;
}

// An unknown guid gives false rather than an error code.
bool Filter(HostAddOnToken token, const GS::Guid& guid, UInt32 filterBits, GSType variationID, const GS::Guid&)
{
    const ProjectState& state = StateOf(token);
    const StoredElement* element = state.Find(guid);
    return element != nullptr && PassesFilter(state, *element, filterBits, variationID);
}

// The checks run in order: type, then a memo for types that need one, then placement. Any failure
// returns before anything is stored.
GSErrCode Create(HostAddOnToken token, HostElementRecord* element, HostElementMemo* memo)
{
    if (element == nullptr)
        return APIERR_BADPARS;
    ProjectState& state = StateOf(token);
    if (!IsElementType(element->header.typeID))
        return APIERR_BADID;
    if (memo == nullptr && NeedsMemo(element->header.typeID))
        return APIERR_BADPARS;
    if (GSErrCode err = CheckPlacement(state, *element); err != NoError)
        return err;
    StoredElement stored;
    stored.record = *element;
    // The caller's guid is discarded, and the guid AddElement returns is used to copy the stored
    // record, new guid included, back to the caller.
    stored.record.header.guid = GS::Guid();
    if (memo != nullptr)
        TakeMemoParts(*memo, HostMemoMask_All, false, &stored.memo);
    // Check validates the memo counts as given; on error nothing is added.
    if (GSErrCode err = CompleteElement(stored.record, stored.memo, MemoCounts::Check); err != NoError)
        return err;
    stored.database = state.currentDatabase;
    GS::Guid guid = AddElement(state, std::move(stored));
    *element = state.Find(guid)->record;
    return NoError;
}

// All work happens on the copy `changed`, so a placement or memo failure leaves the stored element
// as it was. Without a mask no record field changes, only the memo. The locked-layer test uses the
// layer before the change.
GSErrCode Change(HostAddOnToken token, HostElementRecord* element, const HostElementRecord* mask,
                 const HostElementMemo* memo, UInt64 memoMask, bool withDel)
{
    if (element == nullptr)
        return APIERR_BADPARS;
    ProjectState& state = StateOf(token);
    StoredElement* stored = state.Find(element->header.guid);
    if (stored == nullptr)
        return APIERR_BADID;
    if (LayerHasFlag(state, stored->record, HostLayerFlag_Locked))
        return APIERR_LOCKEDLAY;
    StoredElement changed = *stored;
    if (mask != nullptr)
        ApplyFieldMask(changed.record, *element, *mask);
    // Placement is checked on the record as the mask would leave it.
    if (GSErrCode err = CheckPlacement(state, changed.record); err != NoError)
        return err;
    if (memo != nullptr)
        TakeMemoParts(*memo, memoMask, withDel, &changed.memo);
    if (GSErrCode err = CompleteElement(changed.record, changed.memo, MemoCounts::Recount); err != NoError)
        return err;
    *stored = std::move(changed);
    *element = stored->record;
    return NoError;
}

// With no mask the record stays as it is. A layer that does not exist fails with APIERR_BADINDEX
// before anything is stored. Parameters are replaced only when the memo carries some.
GSErrCode ChangeDefaults(HostAddOnToken token, HostElementRecord* element, HostElementMemo* memo,
                         const HostElementRecord* mask)
{
    if (element == nullptr)
        return APIERR_BADPARS;
    ProjectState& state = StateOf(token);
    auto found = state.defaults.find(element->header.typeID);
    if (found == state.defaults.end())
        return APIERR_BADID;
    HostElementRecord changed = found->second.record;
    if (mask != nullptr)
        ApplyFieldMask(changed, *element, *mask);
    if (state.FindAttribute(HostLayerID, changed.header.layer) == nullptr)
        return APIERR_BADINDEX;
    found->second.record = changed;
    if (memo != nullptr && memo->params != nullptr) {
        StoredMemo taken;
        TakeMemoParts(*memo, HostMemoMask_AddPars, false, &taken);
        found->second.params = std::move(taken.params);
    }
    return NoError;
}

// Every header is checked (known guid, layer not locked) before anything is erased, so one bad
// entry deletes nothing. A count of 0 succeeds even with null heads.
GSErrCode Delete(HostAddOnToken token, const HostElementHeader* heads, Int32 count)
{
    if (count < 0 || (count > 0 && heads == nullptr))
        return APIERR_BADPARS;
    ProjectState& state = StateOf(token);
    for (Int32 i = 0; i < count; ++i) {
        const StoredElement* element = state.Find(heads[i].guid);
        if (element == nullptr)
            return APIERR_BADID;
        if (LayerHasFlag(state, element->record, HostLayerFlag_Locked))
            return APIERR_LOCKEDLAY;
    }
    for (Int32 i = 0; i < count; ++i)
        state.Erase(heads[i].guid);
    return NoError;
}

// Binds each API entry point to its function in this file.
void RegisterElementFunctions(FunctionRegistry& r)
{
    SIM_REGISTER(r, ACAPI_Element_Get, Get);
    SIM_REGISTER(r, HostGetElementHeader, GetHeader);
    SIM_REGISTER(r, ACAPI_Element_GetDefaults, GetDefaults);
    SIM_REGISTER(r, HostGetElementList, GetList);
    SIM_REGISTER(r, HostFilterElement, Filter);
    SIM_REGISTER(r, ACAPI_Element_Create, Create);
    SIM_REGISTER(r, ACAPI_Element_Change, Change);
    SIM_REGISTER(r, ACAPI_Element_ChangeDefaults, ChangeDefaults);
    SIM_REGISTER(r, HostDeleteElements, Delete);
}

}  // namespace

// Constructed at static initialisation with RegisterElementFunctions.
const AreaRegistration elementFunctions(RegisterElementFunctions);

}  // namespace sim::project
