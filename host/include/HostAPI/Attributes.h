// Attributes of the project: layers, layer combinations, fonts, materials and the like, each
// type numbered from 1. An index whose attribute was deleted stays a hole (APIERR_DELETED).
#pragma once
#include <cstddef>
#include "GSRoot/UniString.hpp"
#include "HostAPI/HostErrors.h"

namespace IO {
class Location;
}

enum HostAttrTypeID : Int32 {
    HostPenID = 1,
    HostLayerID = 2,
    HostLinetypeID = 3,
    HostFilltypeID = 4,
    HostCompWallID = 5,
    HostMaterialID = 6,
    HostCityID = 7,
    HostLayerCombID = 8,
    HostZoneCatID = 9,
    HostFontID = 10,
    HostLastAttrTypeID = HostFontID,
};

struct HostAttrHead {
    Int32 typeID;                    // HostAttrTypeID
    Int16 index;
    Int16 flags;                     // layers: HostLayerFlags
    char name[256];                  // UTF-8, zero-terminated
    char reserved0[24];
    GS::UniString* uniStringNamePtr; // when set, Get also writes the name here
};
static_assert(sizeof(HostAttrHead) == 296);
static_assert(offsetof(HostAttrHead, index) == 4);
static_assert(offsetof(HostAttrHead, flags) == 6);
static_assert(offsetof(HostAttrHead, name) == 8);
static_assert(offsetof(HostAttrHead, uniStringNamePtr) == 288);

struct HostLayerCombRecord {
    HostAttrHead head;
    Int16 lNumb;                     // number of layer statuses (the details' list)
};
static_assert(offsetof(HostLayerCombRecord, lNumb) == 296);

// Material flags (texture).
enum HostMaterialFlags : Int16 { HostMaterial_HasTexture = 4096 };

struct HostMaterialRecord {
    HostAttrHead head;
    char pad0[8];
    Int16 ambientPc;                 // per cent
    Int16 diffusePc;
    Int16 specularPc;
    Int16 transpPc;
    Int16 shine;                     // x 100
    Int16 reserved0;
    Int16 emissionAtt;               // x 1000
    Int16 reserved1;
    double surfaceRGB[3];
    double specularRGB[3];
    double emissionRGB[3];
    char pad1[8];
    Int16 textureFlags;              // HostMaterialFlags
    char pad2[550];
    const IO::Location* texture;     // the texture file; the host keeps a copy of the path
};
static_assert(offsetof(HostMaterialRecord, ambientPc) == 304);
static_assert(offsetof(HostMaterialRecord, diffusePc) == 306);
static_assert(offsetof(HostMaterialRecord, specularPc) == 308);
static_assert(offsetof(HostMaterialRecord, transpPc) == 310);
static_assert(offsetof(HostMaterialRecord, shine) == 312);
static_assert(offsetof(HostMaterialRecord, emissionAtt) == 316);
static_assert(offsetof(HostMaterialRecord, surfaceRGB) == 320);
static_assert(offsetof(HostMaterialRecord, specularRGB) == 344);
static_assert(offsetof(HostMaterialRecord, emissionRGB) == 368);
static_assert(offsetof(HostMaterialRecord, textureFlags) == 400);
static_assert(offsetof(HostMaterialRecord, texture) == 952);

union HostAttribute {
    HostAttrHead header;
    HostAttrHead layer;
    HostAttrHead font;
    HostLayerCombRecord layerComb;
    HostMaterialRecord material;
    char raw[1376];
};
static_assert(sizeof(HostAttribute) == 1376);

// A layer's state inside a layer combination.
struct HostLayerStat {
    Int16 lInd;                      // layer index
    Int16 lFlags;                    // HostLayerFlags
    Int32 reserved;
};
static_assert(sizeof(HostLayerStat) == 8);

// Details of an attribute; for a layer combination, the layer statuses. Handles belong to the
// caller (HostDisposeAttributeDetails).
struct HostAttributeDetails {
    char reserved0[96];
    HostLayerStat** layerStats;
    char reserved1[8];
};
static_assert(sizeof(HostAttributeDetails) == 112);
static_assert(offsetof(HostAttributeDetails, layerStats) == 96);

// The number of indices of the type, holes included (the highest index in use).
// APIERR_BADID: not an attribute type.
GSErrCode ACAPI_Attribute_GetNum(Int32 typeID, Int32* count);
// Reads the attribute of header.typeID and header.index into *attribute (the caller's name
// pointer is kept and filled). APIERR_DELETED: a hole; APIERR_BADINDEX: beyond the last index.
GSErrCode ACAPI_Attribute_Get(HostAttribute* attribute);
// Finds the attribute of header->typeID whose name equals header->name (exactly) and fills
// header->index. APIERR_BADNAME: none.
GSErrCode ACAPI_Attribute_Search(HostAttrHead* header);
// Creates an attribute from the record (index and name taken from it; the index is assigned) and
// writes its index into the record. APIERR_ATTREXIST: one of that name exists; its index is written
// into the record. APIERR_BADNAME: an empty name. details is reserved (pass null).
GSErrCode HostCreateAttribute(HostAttribute* attribute, HostAttributeDetails* details);
// Writes the record over the attribute of its type and index (the name may change when no other
// attribute has it). Layer combinations take their layer statuses from details when given.
GSErrCode HostModifyAttribute(HostAttribute* attribute, HostAttributeDetails* details);
// Fills the details of the attribute (cleared first); layer combinations get their statuses.
GSErrCode HostGetAttributeDetails(Int32 typeID, Int32 index, HostAttributeDetails* details);
// Frees the details' handles and clears them. Part of the API kit.
void HostDisposeAttributeDetails(HostAttributeDetails* details);
