// The items of string list 32522 (ZR_MessageStringList) that Eavesline shows.
#pragma once
#include "ZR_GetObjectsPtr.hpp"

namespace ZR_EavesMessage {
constexpr Int32 EdgeNotHorizontal = 5;       // "The edge of the roof has to be horisontal!"
constexpr Int32 SelectRoofEdges = 6;         // the roof-edge prompt and the roof info
constexpr Int32 NotProperRoofEdge = 8;       // "Not proper roof edge!"
constexpr Int32 SelectGutterAndPoints = 9;   // the downspout point prompt and the downspout info
constexpr Int32 DownspoutNotCreated = 10;    // "Error during the downspout creation!"
constexpr Int32 SelectGutter = 12;           // the gutter prompt
constexpr Int32 GutterPartName = 14;         // "GUTTER", named by the not-found alert (item 13)
}  // namespace ZR_EavesMessage
