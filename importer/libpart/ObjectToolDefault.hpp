// Making a written part the default of the host's object tool, and choosing that tool.
#pragma once
#include "GSRoot/GSTypes.hpp"

struct libPartRecord;

// The object tool's default becomes the part (its index), with the part's sizes and parameters.
GSErrCode setObjectToolDefault(const libPartRecord& record);

// Makes the object tool the current tool.
GSErrCode selectObjectTool();
