// What an element's memo must hold, by type, and the counts in the record that follow from it.
#pragma once
#include "HostAPI/Elements.h"
#include "ProjectState.hpp"

namespace sim::project {

// True for the types that cannot exist without a memo (polygons, texts, section lines).
bool NeedsMemo(Int32 typeID);

// How the counts in the record meet the memo: a new element's counts, when not zero, must agree
// with its memo; a changed element's counts are made anew.
enum class MemoCounts { Check, Recount };

// Checks the stored memo against the element's type, completes what the host fills in (part ends,
// vertex ids, a text's single paragraph), writes the counts into the record and sets the other
// fields the host keeps (a wall's isArc). Answers 0 or the
// host error of the first fault (APIERR_BADPOLY, APIERR_BADPARS, APIERR_PAR..., APIERR_RUN...,
// APIERR_EOLOVERLAP, APIERR_TABOVERLAP).
GSErrCode CompleteElement(HostElementRecord& record, StoredMemo& memo, MemoCounts counts);

}  // namespace sim::project
