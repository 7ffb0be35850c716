// The published names of the host's error codes.
#pragma once
#include "GSRoot/GSRoot.hpp"

// The APIERR_ name of a host error code, or "???" for any other value.
const char* ZR_ApiErrorName(GSErrCode err);
