// Filling the paragraph records of a multi-style text memo: one paragraph with its tab, run and
// line-end blocks, and single entries of those blocks. Every index is checked against the size of
// the handle or block it points into.
#pragma once
#include "HostAPI/HostErrors.h"
#include "HostAPI/Memos.h"

// Fills paragraph `index` of the handle from the fields of `layout` (first character, character
// count, justification, the three indents and the spacing) and gives it zero-filled tab and run
// blocks and, for a positive count, a line-end block. APIERR_BADPARS: no handle, the index outside
// it, a tab or run count not positive or a negative line-end count; APIERR_MEMFULL: a block could
// not be allocated.
GSErrCode SetParagraph(HostParagraph** paragraphs, Int32 index, const HostParagraph& layout, Int32 tabCount,
                       Int32 runCount, Int32 eolCount);
// Sets tab `tabIndex` of the paragraph. APIERR_BADPARS: an index outside the handle or the block.
GSErrCode SetParagraphTab(HostParagraph** paragraphs, Int32 index, Int32 tabIndex, Int32 type, double position);
// Sets run `runIndex` of the paragraph from the run's first character, count, pen, face bits,
// font and size. APIERR_BADPARS: an index outside the handle or the block.
GSErrCode SetParagraphRun(HostParagraph** paragraphs, Int32 index, Int32 runIndex, const HostRun& run);
// Sets line end `eolIndex` of the paragraph. APIERR_BADPARS: an index outside the handle or the
// block, or a negative position.
GSErrCode SetParagraphEol(HostParagraph** paragraphs, Int32 index, Int32 eolIndex, Int32 position);
