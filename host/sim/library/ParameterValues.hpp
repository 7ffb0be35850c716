// Changing one value of an open set of parameters, as the parameter edit and the object settings
// dialog do: the value must suit the parameter's type and its value list; the part's parameter
// script runs after each change.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "LibraryPart.hpp"

namespace sim::library {

struct ParameterValue {
    std::optional<std::u16string> text;  // for a string parameter
    double number = 0.0;                 // for every other one
};

// "A" and "B" change the sizes. APIERR_BADNAME for a parameter the set lacks (or a title),
// APIERR_BADPARS for a value of the wrong kind or a text too long, APIERR_BADVALUE for a value
// outside the parameter's value list. `part` (may be null) gives the value lists and the script.
GSErrCode ChangeValue(const LibraryPart* part, ParameterSet& values, const std::string& name,
                      const ParameterValue& value);

struct ValueList {
    std::vector<std::u16string> texts;
    std::vector<double> numbers;
};
// The value list of a parameter of the set (empty when it has none); APIERR_BADNAME when the set
// lacks the parameter.
GSErrCode ValueListOf(const LibraryPart* part, const ParameterSet& values, const std::string& name, ValueList* list);

}  // namespace sim::library
