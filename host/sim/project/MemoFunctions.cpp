// Reading an element's memo.
#include "../FunctionRegistry.hpp"
#include "MemoTransfer.hpp"
#include "ProjectArea.hpp"

namespace sim::project {
namespace {

// Clears the caller's memo first, so an unknown guid leaves it empty; otherwise new host
// allocations receive the stored memo parts that the mask selects.
GSErrCode GetMemo(HostAddOnToken token, const GS::Guid& guid, HostElementMemo* memo, UInt64 mask)
{
    if (memo == nullptr)
        return APIERR_BADPARS;
    *memo = HostElementMemo{};
    const StoredElement* element = StateOf(token).Find(guid);
    if (element == nullptr)
        return APIERR_BADID;
    return HandOutMemo(element->memo, mask, memo);
}

// Registers GetMemo as the element memo entry point.
void RegisterMemoFunctions(FunctionRegistry& r) { SIM_REGISTER(r, ACAPI_Element_GetMemo, GetMemo); }

}  // namespace

const AreaRegistration memoFunctions(RegisterMemoFunctions);

}  // namespace sim::project
