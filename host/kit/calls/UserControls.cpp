// Kit wrapper of binding a host user control.
#include "HostAPI/HostAPI.h"
#include "HostAPI/UserControls.h"

GSErrCode HostSetUserControlCallback(const HostUserControlBinding* binding)
{
    return HostInterfaceRequest(FourCC("SUCC"), const_cast<HostUserControlBinding*>(binding));
}
