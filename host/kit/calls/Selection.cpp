// Kit wrappers of the selection.
#include "HostAPI/Selection.h"
#include "KitCall.hpp"

// neigs is a handle output and info a record output. The two bools and reserved are forwarded
// unchanged.
GSErrCode HostGetSelection(HostSelectionInfo* info, GSHandle* neigs, bool onlyEditable, bool ignorePartial,
                           Int32 reserved)
{
    KIT_FORWARD(HostGetSelection, info, neigs, onlyEditable, ignorePartial, reserved);
}

// neigs is read as an array of count entries, and add is forwarded with them.
GSErrCode HostSelectElements(const HostNeig* neigs, Int32 count, bool add) { KIT_FORWARD(HostSelectElements, neigs, count, add); }
