// The length of a line of text as the host draws it ('GTLL').
//
// The rule: the line's length, in the unit of the size, is (number of characters of the line) x
// size x 0.6, times 1.1 when the face is bold. Characters are Unicode code points of the UTF-8
// text; lines end at a line feed or carriage return. The font must exist.
#pragma once
#include <cstddef>
#include "HostAPI/HostErrors.h"

struct HostTextLinePars {
    Int16 index;                     // the line to measure, from 0
    bool wantsLongestIndex;          // measure the longest line instead
    char reserved0;
    Int16 font;                      // font attribute index
    Int16 faceBits;                  // HostFaceBits
    double slant;
    double size;
    const char* lineStr;             // the whole text, UTF-8, zero-terminated
};
static_assert(sizeof(HostTextLinePars) == 32);
static_assert(offsetof(HostTextLinePars, font) == 4);
static_assert(offsetof(HostTextLinePars, faceBits) == 6);
static_assert(offsetof(HostTextLinePars, slant) == 8);
static_assert(offsetof(HostTextLinePars, size) == 16);
static_assert(offsetof(HostTextLinePars, lineStr) == 24);

// HostUtilityRequest 'GTLL'. APIERR_BADPARS: no text or a line index beyond the text;
// APIERR_BADINDEX / APIERR_DELETED: no such font.
GSErrCode HostGetTextLineLength(const HostTextLinePars* pars, double* length);
