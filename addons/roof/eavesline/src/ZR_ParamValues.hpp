// Reading the values of a parameter list, and setting a listed value of an open parameter edit.
#pragma once
#include "ZR_Params.hpp"

// The number of the named parameter in the list; 0 when the list lacks it (with a report line).
double ZR_ParamNumber(GSConstHandle params, const char* name);
// The text of the named string parameter; empty when the list lacks it (with a report line).
GS::UniString ZR_ParamText(GSConstHandle params, const char* name);
// Sets the parameter to the value at the index of its value list. An index outside the list sends
// nothing and keeps the part's own value (the edit's error is not touched); answers the edit's
// error.
GSErrCode ZR_SetListedValue(ZR_Params& params, const char* name, Int32 index);
