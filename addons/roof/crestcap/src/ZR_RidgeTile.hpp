// The ridge tile objects: one row of tiles along a ridge, an instance of the host's ridge tile part
// in its international or US edition.
#pragma once
#include "HostAPI/Geometry.h"
#include "ZR_Geometry.hpp"
#include "ZR_Object.hpp"
#include "ZR_mAddOnData.hpp"

// The lowering of a tile row on a plane is measured with at most this tilt (radians).
constexpr double ZR_MaxTileTilt = 0.785;

// What the tile row along P1 -> P2 on a plane with normal n is given.
struct ZR_TileValues {
    ZR_Coord position;     // P1 in plan
    double angle = 0.0;    // direction from P1 to P2 in plan
    double tilt = 0.0;     // clamped angle between the ridge's upward perpendicular and n
    double level = 0.0;    // of Q1, plus the ridge distance, above the current story
    Int16 story = 0;
    double planLength = 0.0;
    double ridgeHeight = 0.0;
};

// The values of the row; false for an edge without a plan direction (a vertical edge gets no tile).
bool ZR_CalcTileValues(const ZR_3DPoint& p1, const ZR_3DPoint& p2, const Geometry::Vector3D& normal,
                       double innerRadius, double ridgeDistance, ZR_TileValues& values);

class ZR_RidgeTile : public ZR_Object {
public:
    ZR_RidgeTile(Int32 libIndex, const char* uniqueId, ZR_mAddOnData& record);
    // Owners delete the edition's class through this one.
    virtual ~ZR_RidgeTile() = default;

    // The current inner radius of the tiles (0 when the part has none).
    virtual double GetInnerRadius() = 0;

    // Puts the row's values into the object record; false for an edge without a plan direction.
    bool CalcTileGeometry(const ZR_3DPoint& p1, const ZR_3DPoint& p2, const Geometry::Vector3D& normal);
    // Places one row of tiles from P1 to P2 on the plane with normal n. True when it was created, and
    // for a vertical edge, which gets none.
    bool PlaceTile(const ZR_3DPoint& p1, const ZR_3DPoint& p2, const Geometry::Vector3D& normal);

    double RidgeHeight() const { return ridgeHeight; }

protected:
    ZR_mAddOnData& record;
    double ridgeHeight = 0.0;
};

class ZR_RidgeTileAC : public ZR_RidgeTile {
public:
    using ZR_RidgeTile::ZR_RidgeTile;

    GSErrCode addOnDataToObject(ZR_Params& params) override;
    GSErrCode calculatedDataToParams(ZR_Params& params) override;
    GSErrCode saveObjectSettingDlgChanges() override;
    double GetInnerRadius() override;
};

class ZR_RidgeTileACInt : public ZR_RidgeTileAC {
public:
    using ZR_RidgeTileAC::ZR_RidgeTileAC;
};

class ZR_RidgeTileACUS : public ZR_RidgeTileAC {
public:
    using ZR_RidgeTileAC::ZR_RidgeTileAC;
};
