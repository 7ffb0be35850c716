// Kit wrappers of the user's input in the plan: named forms of 'IPOI', 'IPOL', 'NTOE' and 'NTOC'.
#include "HostAPI/HostAPI.h"
#include "HostAPI/Input.h"
#include "KitCall.hpp"

GSErrCode HostInitNeigFilter(HostNeigFilter* filter, Int32 mode) { KIT_FORWARD(HostInitNeigFilter, filter, mode); }

GSErrCode HostSetNeigFilter(HostNeigFilter* filter, Int32 neigID) { KIT_FORWARD(HostSetNeigFilter, filter, neigID); }

GSErrCode HostGetPoint(HostGetPointType* point) { return HostInterfaceRequest(FourCC("IPOI"), point); }

GSErrCode HostGetPolygonInput(HostGetPolyType* poly) { return HostInterfaceRequest(FourCC("IPOL"), poly); }

GSErrCode HostNeigToElemType(const Int32* neigID, Int32* typeID)
{
    return HostUtilityRequest(FourCC("NTOE"), const_cast<Int32*>(neigID), typeID);
}

GSErrCode HostNeigToCoord(const HostNeig* neig, HostCoord3D* coord)
{
    return HostUtilityRequest(FourCC("NTOC"), const_cast<HostNeig*>(neig), coord);
}
