// The host's base library, as the add-ons see it.
#pragma once
#include "GSRoot/Array.hpp"
#include "GSRoot/ByteOrder.hpp"
#include "GSRoot/Exceptions.hpp"
#include "GSRoot/GSTypes.hpp"
#include "GSRoot/Guid.hpp"
#include "GSRoot/Memory.hpp"
#include "GSRoot/UniString.hpp"
#include "GSRoot/Utf.hpp"

namespace GS {
// The host's line end on this platform.
inline constexpr const char* EOL = "\n";
}  // namespace GS
