#include "ZR_mAddOnData.hpp"

// block is registered with its byte size before GetData reads into it.
ZR_mAddOnData::ZR_mAddOnData() : ZR_AddOnData(&block, sizeof block, ZR_AddOnDataVersion) { GetData(); }

void ZR_mAddOnData::SetDefaults() { block = BraceframeSettings{}; }
