// Changing parameter defaults of a saved part: after the import the material parameters start
// with the host materials made for the part.
#pragma once
#include <string_view>

#include "GSRoot/GSTypes.hpp"

struct sceneData;
struct writerSettings;

// The part's parameter list (a new handle the caller frees) with the slot of the first record of
// exactly that name, and the part's sizes; null when the list cannot be read or has no such record.
GSHandle findLibPartParameter(Int32 partIndex, std::string_view name, Int32* slot, double* a, double* b);

// Stores the value as the default of the named parameter and rewrites the part's parameter
// section. False when the part has no such parameter.
bool setLibPartParameterDefault(Int32 partIndex, std::string_view name, double value);

// With matCreateAC and the material parameters still on: _m1, _m2 ... default to the host
// material index of their material.
void setMaterialParameterDefaults(Int32 partIndex, const sceneData& data, const writerSettings& settings);
