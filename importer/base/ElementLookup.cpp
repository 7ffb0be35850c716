/*
 * Asks the host for a project element after naming it by GUID in a fresh record.
 */
#include "base/ElementLookup.hpp"

bool getElementByGuid(const GS::Guid& guid, HostElementRecord* element)
{
    if (element == nullptr)
        return false;
    *element = HostElementRecord();
    element->header.guid = guid;
    return ACAPI_Element_Get(element, 0) == NoError;
}
