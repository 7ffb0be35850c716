// Egresspath's preference record: the look of new routes (length text, polyline, arrows, layer)
// and the do-not-show flags of its two info dialogs, kept as one 72-byte block in the host's
// add-on preferences.
#pragma once
#include <cstddef>

#include "ZR_AddOnData.hpp"

struct ZR_EgresspathPrefs {
    ZR_AddOnDataHead head;           // version 6400, 4 reserved bytes
    double labelSize;                // text size of the length text
    Int16 labelPen;
    Int16 labelStyle;                // face bits: bit 0 bold, bit 1 italic, bit 2 underline
    Int16 labelFont;                 // font attribute index
    char pad0[2];
    Int32 labelAlignment;            // 0 left, 1 middle, 2 right
    Int16 linePen;
    Int16 lineType;                  // line type attribute index
    Int16 penWeight;                 // always 0; goes into the polyline's pen weight
    char pad1[6];
    Int32 arrowType;                 // the host's arrow type code
    UInt8 arrowAtStart;              // 0/1
    UInt8 arrowAtEnd;                // 0/1
    Int16 arrowPen;
    double arrowSize;
    double lineScale;                // always -1.0; goes into the polyline's line scale
    Int16 layer;                     // layer of the polyline and its text
    Int16 hideConLengthInfo;         // do not show the info before setting the connected length
    Int16 hideSectionHeightInfo;     // do not show the info before setting a section height
    char pad2[2];
};
static_assert(sizeof(ZR_EgresspathPrefs) == 72);
static_assert(offsetof(ZR_EgresspathPrefs, labelSize) == 8);
static_assert(offsetof(ZR_EgresspathPrefs, labelPen) == 16);
static_assert(offsetof(ZR_EgresspathPrefs, labelStyle) == 18);
static_assert(offsetof(ZR_EgresspathPrefs, labelFont) == 20);
static_assert(offsetof(ZR_EgresspathPrefs, labelAlignment) == 24);
static_assert(offsetof(ZR_EgresspathPrefs, linePen) == 28);
static_assert(offsetof(ZR_EgresspathPrefs, lineType) == 30);
static_assert(offsetof(ZR_EgresspathPrefs, penWeight) == 32);
static_assert(offsetof(ZR_EgresspathPrefs, arrowType) == 40);
static_assert(offsetof(ZR_EgresspathPrefs, arrowAtStart) == 44);
static_assert(offsetof(ZR_EgresspathPrefs, arrowAtEnd) == 45);
static_assert(offsetof(ZR_EgresspathPrefs, arrowPen) == 46);
static_assert(offsetof(ZR_EgresspathPrefs, arrowSize) == 48);
static_assert(offsetof(ZR_EgresspathPrefs, lineScale) == 56);
static_assert(offsetof(ZR_EgresspathPrefs, layer) == 64);
static_assert(offsetof(ZR_EgresspathPrefs, hideConLengthInfo) == 66);
static_assert(offsetof(ZR_EgresspathPrefs, hideSectionHeightInfo) == 68);

class ZR_mAddOnData : public ZR_AddOnData {
public:
    // Reads the stored record (or stores the defaults).
    ZR_mAddOnData();
    ~ZR_mAddOnData() = default;

    void SetDefaults() override;

    ZR_EgresspathPrefs block{};
    // The connected length the settings dialog took for the route being created; never stored.
    double connectedLength = 0.0;
};
