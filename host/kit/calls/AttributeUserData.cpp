// Kit wrappers of the attribute user data functions.
#include "HostAPI/AttributeUserData.h"
#include "KitCall.hpp"

GSErrCode HostGetAttributeUserData(const HostAttrHead* head, HostAttributeUserData* userData)
{
    KIT_FORWARD(HostGetAttributeUserData, head, userData);
}

GSErrCode HostSetAttributeUserData(const HostAttrHead* head, const HostAttributeUserData* userData)
{
    KIT_FORWARD(HostSetAttributeUserData, head, userData);
}
