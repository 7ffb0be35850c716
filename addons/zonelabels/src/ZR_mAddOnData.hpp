// Roomtag's preference record: which texts a label shows, their pens, sizes and styles, the font,
// the alignment and layer of the texts, and whether side-view events re-create the labels.
#pragma once
#include <cstddef>

#include "ZR_AddOnData.hpp"

// Alignment of the label texts (the texts' justification).
enum RoomtagAlignment : Int32 { RoomtagAlign_Left = 0, RoomtagAlign_Middle = 1, RoomtagAlign_Right = 2 };

struct RoomtagSettings {
    ZR_AddOnDataHead head;
    UInt8 showNumbers = 1;          // 0/1
    UInt8 showNames = 1;            // 0/1
    char unused0[6] = {};
    double numberSize = 2.5;
    double nameSize = 3.0;
    Int16 numberPen = 3;
    Int16 namePen = 7;
    Int16 numberStyle = 0;          // face bits: 1 bold, 2 italic, 4 underline
    Int16 nameStyle = 1;
    Int16 fontIndex = 5;            // font attribute index of both texts
    char unused1[2] = {};
    Int32 alignment = RoomtagAlign_Left;
    Int16 layerIndex = 1;
    UInt8 autoUpdate = 0;           // 0/1
    char unused2[5] = {};
};
static_assert(sizeof(RoomtagSettings) == 56);
static_assert(offsetof(RoomtagSettings, showNumbers) == 8);
static_assert(offsetof(RoomtagSettings, showNames) == 9);
static_assert(offsetof(RoomtagSettings, numberSize) == 16);
static_assert(offsetof(RoomtagSettings, nameSize) == 24);
static_assert(offsetof(RoomtagSettings, numberPen) == 32);
static_assert(offsetof(RoomtagSettings, namePen) == 34);
static_assert(offsetof(RoomtagSettings, numberStyle) == 36);
static_assert(offsetof(RoomtagSettings, nameStyle) == 38);
static_assert(offsetof(RoomtagSettings, fontIndex) == 40);
static_assert(offsetof(RoomtagSettings, alignment) == 44);
static_assert(offsetof(RoomtagSettings, layerIndex) == 48);
static_assert(offsetof(RoomtagSettings, autoUpdate) == 50);

class ZR_mAddOnData : public ZR_AddOnData {
public:
    // Reads the stored record; a missing or unusable one is replaced by the defaults and stored.
    ZR_mAddOnData();

    void SetDefaults() override;

    RoomtagSettings block;
};
