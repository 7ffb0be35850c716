// The items of string list 32522 (ZR_MessageStringList) that Crestcap shows.
#pragma once
#include "ZR_GetObjectsPtr.hpp"

namespace ZR_CrestcapMessage {
constexpr Int32 RidgeTilePartName = 20;  // "RIDGETILE", named by the not-found alert (item 13)
constexpr Int32 SelectRoofEdges = 21;    // the roof-edge prompt and the ridge info
}  // namespace ZR_CrestcapMessage
