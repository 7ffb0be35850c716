// The arrow pictures of the settings dialog (values 1 to 12 of its arrow control) and the host's
// arrow type codes they stand for.
#pragma once
#include "GSRoot/GSRoot.hpp"

constexpr short ZR_ArrowChoiceCount = 12;

// The arrow type of a picture; a value outside 1 to 12 gives the first picture's type.
Int32 ZR_ArrowTypeOfChoice(Int32 choice);
// The picture of an arrow type; a type without a picture gives picture 1.
Int32 ZR_ArrowChoiceOfType(Int32 arrowType);
