// The default element of each type in a fresh project.
#pragma once
#include "HostAPI/Elements.h"

namespace sim::project {

HostElementRecord BuiltInDefault(Int32 typeID);

}  // namespace sim::project
