// What the host functions read of a part when an add-on asks for it: a saved part's contents stay
// in its folder until then, and are read for that one use.
#pragma once
#include "HostAPI/HostErrors.h"
#include "LibraryPart.hpp"

namespace sim {
class Libraries;
}

namespace sim::library {

// The part's parameters (held, or read from its folder) into *set. APIERR_NOLIBSECT for a part
// without parameters; APIERR_GENERAL, with a line naming the part, the file and why, for a part
// whose parameter file cannot be read: a damaged part is the library's fault, not the caller's.
GSErrCode ParametersOf(const Libraries& libraries, const LibraryPart& part, ParameterSet* set);

}  // namespace sim::library
