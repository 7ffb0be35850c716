// The host's fixed rule for the length of a line of text (see HostAPI/TextLines.h).
#pragma once
#include "HostAPI/TextLines.h"

namespace sim::project {

// Measures the line the request names. APIERR_BADPARS: no such line.
GSErrCode TextLineLength(const HostTextLinePars& pars, double* length);

}  // namespace sim::project
