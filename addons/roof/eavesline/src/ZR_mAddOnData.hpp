// Eavesline's preference record: every gutter and downspout setting in one 160-byte block of the
// host's add-on preferences. Lengths are metres; profile numbers count from 1; layers and
// materials are attribute indices.
#pragma once
#include "ZR_AddOnData.hpp"

struct ZR_EavesBlock {
    ZR_AddOnDataHead head;
    Int16 gutterProfile;
    Int16 gutterHanger;             // 1: the gutter has hangers
    Int16 gutterHangerProfile;
    Int16 reserved0;
    double gutterA;                 // horizontal position A
    double gutterB;                 // vertical position B
    double gutterRadius;
    double gutterWidth;
    double gutterHeight;
    double gutterHangerDistance;    // between two hangers
    double gutterHangerStart;       // of the first hanger
    Int16 gutterHangerMaterial;
    Int16 gutterLayer;
    Int16 gutterMaterial;
    Int16 referenceEdge;            // 1: the upper edge of the roof slab, else the lower
    Int16 downspoutProfile;
    char reserved1[6];
    double downspoutDiameter;
    double downspoutWidth;
    double downspoutHeight;
    double downspoutDistanceB;
    double downspoutBaseLevelA;     // absolute
    Int16 downspoutLayer;
    Int16 downspoutMaterial;
    Int16 downspoutHanger;          // 1: the downspout has hangers
    Int16 reserved2;
    double downspoutHangerDistance;
    double downspoutHangerStart;
    Int16 downspoutHangerMaterial;
    Int16 noRoofInfo;               // 1: do not show the roof info again
    Int16 noGutterPointInfo;        // 1: do not show the gutter-and-point info again
    char reserved3[2];
};
static_assert(offsetof(ZR_EavesBlock, gutterProfile) == 8);
static_assert(offsetof(ZR_EavesBlock, gutterHangerProfile) == 12);
static_assert(offsetof(ZR_EavesBlock, gutterA) == 16);
static_assert(offsetof(ZR_EavesBlock, gutterB) == 24);
static_assert(offsetof(ZR_EavesBlock, gutterRadius) == 32);
static_assert(offsetof(ZR_EavesBlock, gutterHangerDistance) == 56);
static_assert(offsetof(ZR_EavesBlock, gutterHangerStart) == 64);
static_assert(offsetof(ZR_EavesBlock, gutterHangerMaterial) == 72);
static_assert(offsetof(ZR_EavesBlock, gutterLayer) == 74);
static_assert(offsetof(ZR_EavesBlock, gutterMaterial) == 76);
static_assert(offsetof(ZR_EavesBlock, referenceEdge) == 78);
static_assert(offsetof(ZR_EavesBlock, downspoutProfile) == 80);
static_assert(offsetof(ZR_EavesBlock, downspoutDiameter) == 88);
static_assert(offsetof(ZR_EavesBlock, downspoutDistanceB) == 112);
static_assert(offsetof(ZR_EavesBlock, downspoutBaseLevelA) == 120);
static_assert(offsetof(ZR_EavesBlock, downspoutLayer) == 128);
static_assert(offsetof(ZR_EavesBlock, downspoutMaterial) == 130);
static_assert(offsetof(ZR_EavesBlock, downspoutHanger) == 132);
static_assert(offsetof(ZR_EavesBlock, downspoutHangerDistance) == 136);
static_assert(offsetof(ZR_EavesBlock, downspoutHangerStart) == 144);
static_assert(offsetof(ZR_EavesBlock, downspoutHangerMaterial) == 152);
static_assert(offsetof(ZR_EavesBlock, noRoofInfo) == 154);
static_assert(offsetof(ZR_EavesBlock, noGutterPointInfo) == 156);
static_assert(sizeof(ZR_EavesBlock) == 160);

class ZR_mAddOnData : public ZR_AddOnData {
public:
    // Reads the stored record (the defaults, stored at once, when there is no usable one).
    ZR_mAddOnData();
    ~ZR_mAddOnData() = default;

    void SetDefaults() override;

    ZR_EavesBlock block{};
};
