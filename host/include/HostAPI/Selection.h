// The user's selection of elements.
#pragma once
#include <cstddef>
#include "HostAPI/ElementRecords/Header.h"
#include "HostAPI/HostErrors.h"

enum HostSelTypeID : Int32 { HostSelEmpty = 0, HostSelElems = 1 };

struct HostSelectionInfo {
    Int32 typeID;                    // HostSelTypeID
    Int32 sel_nElem;                 // number of neigs handed out
    Int32 sel_nElemEdit;             // of which editable
    char reserved0[28];
    HostCoord** marquee;             // the marquee's outline: entry 0 only (no marquee); the caller's
    char reserved1[48];
};
static_assert(sizeof(HostSelectionInfo) == 96);
static_assert(offsetof(HostSelectionInfo, marquee) == 40);

// The selected elements as a handle of HostNeig records (one whole-element neig each, in the
// order they were selected) and the info record (cleared first). With onlyEditable, elements on
// locked layers are left out. Both handles belong to the caller. APIERR_NOSEL: nothing selected
// (the handle is null, the info all zero); APIERR_MEMFULL: an allocation failed (nothing left
// allocated). ignorePartial and reserved are kept for the host's form.
GSErrCode HostGetSelection(HostSelectionInfo* info, GSHandle* neigs, bool onlyEditable, bool ignorePartial,
                           Int32 reserved);
// add true: adds the elements to the selection. add false: takes them off it; with no elements,
// deselects everything. Unknown guids are skipped; APIERR_BADPARS for a null array with a count.
GSErrCode HostSelectElements(const HostNeig* neigs, Int32 count, bool add);
