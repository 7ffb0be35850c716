// Openingshift's resource ids and fixed names.
#pragma once
#include "GSRoot/GSTypes.hpp"

namespace openingshift {

constexpr Int16 PaletteId = 32507;
constexpr Int16 PromptStringList = 32530;
constexpr Int32 PaletteWindowFlags = 1;
constexpr const char* MoveStepTitle = "Move Window/Door";

}  // namespace openingshift
