// Crestcap's preference record: the ridge tile settings in one 40-byte block of the host's add-on
// preferences. Lengths are metres; layer and material are attribute indices.
#pragma once
#include "ZR_AddOnData.hpp"

struct ZR_CrestcapBlock {
    ZR_AddOnDataHead head;
    double tileLength;
    Int16 tileMaterial;
    Int16 tileLayer;
    char reserved0[4];
    double ridgeDistance;  // A, added to the tile's level
    Int16 noRoofInfo;      // 1: do not show the ridge info again
    char reserved1[6];
};
static_assert(offsetof(ZR_CrestcapBlock, tileLength) == 8);
static_assert(offsetof(ZR_CrestcapBlock, tileMaterial) == 16);
static_assert(offsetof(ZR_CrestcapBlock, tileLayer) == 18);
static_assert(offsetof(ZR_CrestcapBlock, ridgeDistance) == 24);
static_assert(offsetof(ZR_CrestcapBlock, noRoofInfo) == 32);
static_assert(sizeof(ZR_CrestcapBlock) == 40);

class ZR_mAddOnData : public ZR_AddOnData {
public:
    // Reads the stored record (the defaults, stored at once, when there is no usable one).
    ZR_mAddOnData();
    ~ZR_mAddOnData() = default;

    void SetDefaults() override;

    ZR_CrestcapBlock block{};
};
