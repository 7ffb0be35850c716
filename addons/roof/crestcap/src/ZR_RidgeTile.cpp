/*
 * Computes where a row of ridge tiles goes and fills the object record from it, then writes the
 * record's block settings into the part's parameters and reads them back after the settings
 * dialog. Placement runs ZR_CalcTileValues through CalcTileGeometry and then creates the object.
 * ridgeHeight is kept from the last computation for the parameter step.
 */
#include "ZR_RidgeTile.hpp"

#include <algorithm>
#include <cmath>

#include "ZRData.hpp"
#include "ZR_Params.hpp"
#include "ZR_Report.hpp"

namespace {

// An edge whose upward perpendicular is shorter than this has no plan direction.
constexpr double NoDirection = 1e-9;

double NumberOf(GSConstHandle params, const char* name)
{
    // A null handle, a missing name and a text parameter all read as 0.
    if (params == nullptr)
        return 0.0;
    const Int32 index = ZR_FindParamIndex(params, name);
    if (index < 0)
        return 0.0;
    const libPartParameter& parameter = reinterpret_cast<const libPartParameter*>(*params)[index];
    return parameter.typeId == HostParType_String ? 0.0 : parameter.value.real;
}

}  // namespace

bool ZR_CalcTileValues(const ZR_3DPoint& p1, const ZR_3DPoint& p2, const Geometry::Vector3D& normal,
                       double innerRadius, double ridgeDistance, ZR_TileValues& values)
{
    const Geometry::Coord3D a{p1.x, p1.y, p1.z};
    const Geometry::Coord3D b{p2.x, p2.y, p2.z};
    const Geometry::Vector3D edge = Geometry::SubVectors3D(b, a);
    // A zero-length edge has no direction.
    if (Geometry::LenVector3D(edge) < NoDirection)
        return false;
    const Geometry::Vector3D u = Geometry::UnitVector3D(edge);
    const Geometry::Vector3D up{0.0, 0.0, 1.0};
    // (u × up) × u is the part of up perpendicular to the edge. For u = (1,0,0) it is (0,0,1); for
    // a vertical edge u × up is zero, so v is zero.
    const Geometry::Vector3D v = Geometry::MulvVectors3D(Geometry::MulvVectors3D(u, up), u);
    if (Geometry::LenVector3D(v) < NoDirection)
        return false;
    // For a level ridge on a 30° plane the tilt is about 0.524. A 60° plane is clamped to 0.785.
    values.tilt = std::min(Geometry::GetVectors3DAngle(v, normal), ZR_MaxTileTilt);
    // Both ends move down along v by innerRadius · tan(tilt) times |v|. For r = 0.1, tilt 0.524
    // and a level edge, Q1.z = P1.z − 0.0577.
    const Geometry::Vector3D f = Geometry::MulVector3D(v, -innerRadius * std::tan(values.tilt));
    const Geometry::Coord3D q1 = Geometry::AddVectors3D(a, f);
    const Geometry::Coord3D q2 = Geometry::AddVectors3D(b, f);

    values.position = ZR_Coord(p1.x, p1.y);
    values.angle = Geometry::ComputeFi({p1.x, p1.y}, {p2.x, p2.y});
    // The call stores the current story's index in values.story and returns that story's level.
    const double storyLevel = ZRData::GetActStoryLevel(&values.story);
    values.level = q1.z + ridgeDistance - storyLevel;
    // The plan length uses the unmoved ends. The ridge height equals p2.z − p1.z because both ends
    // move by the same vector.
    values.planLength = Geometry::Dist({p1.x, p1.y}, {p2.x, p2.y});
    values.ridgeHeight = q2.z - q1.z;
    return true;
}

ZR_RidgeTile::ZR_RidgeTile(Int32 libIndex, const char* uniqueId, ZR_mAddOnData& record)
    : ZR_Object(libIndex, uniqueId), record(record)
{
}

bool ZR_RidgeTile::CalcTileGeometry(const ZR_3DPoint& p1, const ZR_3DPoint& p2, const Geometry::Vector3D& normal)
{
    ZR_TileValues values;
    if (!ZR_CalcTileValues(p1, p2, normal, GetInnerRadius(), record.block.ridgeDistance, values))
        return false;
    element.object.pos = ZR_ToHost(values.position);
    element.object.angle = values.angle;
    element.header.floorInd = values.story;
    element.object.level = values.level;
    element.object.xRatio = values.planLength;
    ridgeHeight = values.ridgeHeight;
    return true;
}

bool ZR_RidgeTile::PlaceTile(const ZR_3DPoint& p1, const ZR_3DPoint& p2, const Geometry::Vector3D& normal)
{
    // Reflection is cleared before every row.
    element.object.reflected = false;
    if (!CalcTileGeometry(p1, p2, normal))
        return true;
    return createObject() == NoError;
}

GSErrCode ZR_RidgeTileAC::addOnDataToObject(ZR_Params& params)
{
    const ZR_CrestcapBlock& b = record.block;
    element.header.layer = b.tileLayer;
    // Layer, material and tile length come from the record's block at placement time.
    params.SetRealValue("mat1", b.tileMaterial);
    params.SetRealValue("tileLength", b.tileLength);
    const GSErrCode err = params.Error();
    if (err != NoError)
        ZR_ReportError("ZR_RidgeTileAC::addOnDataToObject():SetValues() error: %d", static_cast<int>(err));
    return err;
}

GSErrCode ZR_RidgeTileAC::calculatedDataToParams(ZR_Params& params)
{
    // This is the value from the most recent CalcTileGeometry.
    params.SetRealValue("ridgeHeight", ridgeHeight);
    const GSErrCode err = params.Error();
    if (err != NoError)
        ZR_ReportError("ZR_RidgeTileAC::calculatedDataToParams():SetValues() error: %d", static_cast<int>(err));
    return err;
}

GSErrCode ZR_RidgeTileAC::saveObjectSettingDlgChanges()
{
    ZR_CrestcapBlock& b = record.block;
    b.tileLayer = element.header.layer;
    b.tileLength = NumberOf(params, "tileLength");
    // The material number is narrowed to Int16 on its way back into the block.
    b.tileMaterial = static_cast<Int16>(NumberOf(params, "mat1"));
    return NoError;
}

double ZR_RidgeTileAC::GetInnerRadius() { return NumberOf(apiAddParTypes(), "innerRadius"); }
