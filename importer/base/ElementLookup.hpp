// Fetching an element of the project by its GUID.
#pragma once
#include "GSRoot/Guid.hpp"
#include "HostAPI/Elements.h"

// Zeroes the record, names the element by its GUID and asks the host for it; true when it came.
bool getElementByGuid(const GS::Guid& guid, HostElementRecord* element);
