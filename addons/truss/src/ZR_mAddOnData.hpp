// Braceframe's preference record: which members are built, their sizes, the truss height, base
// elevation and post spacing, and the attribute and layer of every member.
#pragma once
#include <cstddef>

#include "ZR_AddOnData.hpp"

struct BraceframeSettings {
    ZR_AddOnDataHead head;
    // Which members are built: 0 no, any other byte yes (a stored record may hold any byte here).
    UInt8 buildPosts = 1;
    UInt8 buildStruts = 1;
    UInt8 buildMidPurlin = 1;
    UInt8 buildBasePurlin = 1;
    char unused0[4] = {};
    double postB = 0.15;
    double postA = 0.15;            // half of it is the post's half width
    double strutB = 0.15;
    double strutH = 0.15;           // the strut's parameter "h"
    double strutA = 0.5;            // also the strut's distance from the post face
    double midPurlinWidth = 0.15;
    double midPurlinHeight = 0.15;
    double basePurlinWidth = 0.15;
    double basePurlinHeight = 0.15;
    double trussHeight = 1.0;       // from the base to the top of the mid purlin
    double baseElevation = 0.0;     // project elevation of the truss bottom
    double postSpacing = 2.0;
    Int16 attributeIndex = 14;      // written to every member's attribute field
    Int16 layer = 1;                // layer of every member
    char unused1[4] = {};
};
static_assert(sizeof(BraceframeSettings) == 120);
static_assert(offsetof(BraceframeSettings, buildPosts) == 8);
static_assert(offsetof(BraceframeSettings, buildStruts) == 9);
static_assert(offsetof(BraceframeSettings, buildMidPurlin) == 10);
static_assert(offsetof(BraceframeSettings, buildBasePurlin) == 11);
static_assert(offsetof(BraceframeSettings, postB) == 16);
static_assert(offsetof(BraceframeSettings, postA) == 24);
static_assert(offsetof(BraceframeSettings, strutB) == 32);
static_assert(offsetof(BraceframeSettings, strutH) == 40);
static_assert(offsetof(BraceframeSettings, strutA) == 48);
static_assert(offsetof(BraceframeSettings, midPurlinWidth) == 56);
static_assert(offsetof(BraceframeSettings, midPurlinHeight) == 64);
static_assert(offsetof(BraceframeSettings, basePurlinWidth) == 72);
static_assert(offsetof(BraceframeSettings, basePurlinHeight) == 80);
static_assert(offsetof(BraceframeSettings, trussHeight) == 88);
static_assert(offsetof(BraceframeSettings, baseElevation) == 96);
static_assert(offsetof(BraceframeSettings, postSpacing) == 104);
static_assert(offsetof(BraceframeSettings, attributeIndex) == 112);
static_assert(offsetof(BraceframeSettings, layer) == 114);

class ZR_mAddOnData : public ZR_AddOnData {
public:
    // Reads the stored record; a missing or unusable one is replaced by the defaults and stored.
    ZR_mAddOnData();

    void SetDefaults() override;

    BraceframeSettings block;
};
