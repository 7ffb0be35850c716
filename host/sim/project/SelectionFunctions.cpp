// The selection: reading it as neigs, and selecting or deselecting elements.
#include <algorithm>
#include <cstring>

#include "../FunctionRegistry.hpp"
#include "ElementStore.hpp"
#include "HostAPI/Selection.h"
#include "ProjectArea.hpp"

namespace sim::project {
namespace {

// Lists the selected elements as neigs in selection order. Guids whose element is gone are
// skipped. The last two arguments are ignored.
GSErrCode GetSelection(HostAddOnToken token, HostSelectionInfo* info, GSHandle* neigs, bool onlyEditable, bool, Int32)
{
    if (info == nullptr || neigs == nullptr)
        return APIERR_BADPARS;
    *info = HostSelectionInfo{};
    *neigs = nullptr;
    const ProjectState& state = StateOf(token);
    std::vector<HostNeig> selected;
    Int32 editable = 0;
    for (const GS::Guid& guid : state.selection) {
        const StoredElement* element = state.Find(guid);
        if (element == nullptr)
            continue;
        // Editable elements are counted even when onlyEditable is false, so sel_nElemEdit holds
        // that count either way.
        bool isEditable = PassesFilter(state, *element, HostFilt_IsEditable, 0);
        editable += isEditable ? 1 : 0;
        if (onlyEditable && !isEditable)
            continue;
        HostNeig neig{};
        neig.neigID = ElementNeig(element->Type());
        neig.guid = guid;
        selected.push_back(neig);
    }
    // This also covers onlyEditable with no editable element selected.
    if (selected.empty())
        return APIERR_NOSEL;
    GSHandle list = BMhAllClear(static_cast<GSSize>(selected.size() * sizeof(HostNeig)));
    GSHandle marquee = BMhAllClear(sizeof(HostCoord));
    if (list == nullptr || marquee == nullptr) {
        // If either allocation fails, both are released.
        BMhKill(&list);
        BMhKill(&marquee);
        return APIERR_MEMFULL;
    }
    std::memcpy(*list, selected.data(), selected.size() * sizeof(HostNeig));
    info->typeID = HostSelElems;
    info->sel_nElem = static_cast<Int32>(selected.size());
    info->sel_nElemEdit = editable;
    // Both handles pass to the caller, the marquee holding one zeroed coordinate.
    info->marquee = reinterpret_cast<HostCoord**>(marquee);
    *neigs = list;
    return NoError;
}

GSErrCode Select(HostAddOnToken token, const HostNeig* neigs, Int32 count, bool add)
{
    if (count < 0 || (count > 0 && neigs == nullptr))
        return APIERR_BADPARS;
    ProjectState& state = StateOf(token);
    // Only a deselect of zero elements clears everything; adding zero elements changes nothing.
    if (!add && count == 0) {
        state.selection.clear();
        return NoError;
    }
    for (Int32 i = 0; i < count; ++i) {
        const GS::Guid& guid = neigs[i].guid;
        auto at = std::find(state.selection.begin(), state.selection.end(), guid);
        // Adding skips guids already selected and guids with no element. Removing ignores guids
        // that are not selected.
        if (add && at == state.selection.end() && state.Find(guid) != nullptr)
            state.selection.push_back(guid);
        else if (!add && at != state.selection.end())
            state.selection.erase(at);
    }
    return NoError;
}

void RegisterSelection(FunctionRegistry& r)
{
    SIM_REGISTER(r, HostGetSelection, GetSelection);
    SIM_REGISTER(r, HostSelectElements, Select);
}

}  // namespace

// Registers these functions through a static object at load time.
const AreaRegistration selectionFunctions(RegisterSelection);

}  // namespace sim::project
