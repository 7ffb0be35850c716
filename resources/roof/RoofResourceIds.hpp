// The ids of the resources both roof add-ons (Eavesline and Crestcap) carry alike: the message
// string list and the info dialog shown before roof edges are clicked.
#pragma once
#include "GSRoot/GSRoot.hpp"

namespace roof {

constexpr Int16 MessageStringList = 32522;
constexpr short InfoDialogId = 32547;

// The items of the info dialog.
namespace infoItem {
constexpr short Ok = 1;
constexpr short Message = 2;
constexpr short DoNotShowAgain = 3;
constexpr short Separator = 4;
}  // namespace infoItem

}  // namespace roof
