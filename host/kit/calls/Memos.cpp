// Kit wrapper of the memo read (the disposal is inline in the header).
#include "HostAPI/Memos.h"
#include "KitCall.hpp"

GSErrCode ACAPI_Element_GetMemo(const GS::Guid& guid, HostElementMemo* memo, UInt64 mask)
{
    KIT_FORWARD(ACAPI_Element_GetMemo, guid, memo, mask);
}
