/*
 * Computes a new position for a window or door within the free span of its wall. Init stores the
 * records and the mode. CollectLimits reads the wall's relation record; the subclass's Setup and
 * InitLimits open the span between the wall's ends, and UpdateLimits narrows it with the wall's
 * own corners, the corners of walls joined at its start that touch its sides, and the crossings
 * with walls connected along its sides. GetNewPosition then picks the middle of the span or a set
 * distance from the nearer end. Every host relation record is disposed once, either on a failed
 * read or after use. Subclasses supply the measure along the wall.
 */
#include "ZR_CalPosWall.hpp"

#include <algorithm>

#include "GSRoot/GSRoot.hpp"
#include "HostAPI/HostAPI.h"
#include "HostAPI/Input.h"
#include "ZR_Report.hpp"

// On failure the partly filled record is disposed here, so the caller must not dispose it again.
bool ZR_ReadWallRelations(const GS::Guid& wallGuid, HostWallRelation* relation)
{
    GSErrCode err = HostGetElementRelations(wallGuid, 0, relation);
    if (err != NoError) {
        ZR_ReportAlert("ZR_Openingshift::GetRelations: err = %d", static_cast<int>(err));
        HostDisposeWallRelation(relation);
        return false;
    }
    return true;
}

ZR_Coord ZR_RelationCorner(const HostWallRelation& relation, Int32 corner)
{
    // Out-of-range corners and a missing coordinate handle give a default-built coordinate instead
    // of reading past the handle.
    if (relation.coords == nullptr || corner < 0 || corner > relation.nCoords)
        return {};
    return ZR_FromHost((*relation.coords)[corner]);
}

double ZR_RelationArcAngle(const HostWallRelation& relation, Int32 entry)
{
    if (relation.parcs == nullptr)
        return 0.0;
    // The arc count is taken from the handle's byte size. For example, a handle holding two arcs
    // gives count 2, so entry 1 is the last one readable.
    const USize count = static_cast<USize>(BMhGetSize(reinterpret_cast<GSConstHandle>(relation.parcs))) / sizeof(HostPolyArc);
    if (entry < 0 || static_cast<USize>(entry) >= count)
        return 0.0;
    return (*relation.parcs)[entry].arcAngle;
}

void ZR_CalPosWall::Init(const HostElementRecord* wallRecord, const HostElementRecord* openingRecord, Int16 newMode,
                         double newDistance)
{
    // Only the pointers are kept, so both records must outlive the calculator. high and low stay 0
    // until InitLimits sets them.
    wall = wallRecord;
    opening = openingRecord;
    mode = newMode;
    distance = newDistance;
    high = 0.0;
    low = 0.0;
    endsRead = true;
}

// A point past the opening's position can only lower high, and any other point can only raise low.
// With position 3 in a span of 0–10, a point at 7 gives high 7, a point at 1 gives low 1, and a
// point at 12 changes nothing. A point exactly at the position counts toward low.
void ZR_CalPosWall::UpdateLimits(const ZR_Coord& point)
{
    const double p = PositionOf(point);
    if (p > position)
        high = std::min(high, p);
    else
        low = std::max(low, p);
}

bool ZR_CalPosWall::GetWDCoords(ZR_Coord* first, ZR_Coord* second) const
{
    ZR_Coord* ends[2] = {first, second};
    // The host is asked for the opening's neighbour point at inIndex 0 and then at 1. The door or
    // window neighbour kind follows the opening's type.
    for (Int32 index = 0; index < 2; ++index) {
        HostNeig neig{};
        neig.neigID = opening->header.typeID == HostWindowID ? HostNeig_Window : HostNeig_Door;
        neig.guid = opening->header.guid;
        neig.inIndex = index;
        neig.subIndex = 0;
        HostCoord3D point{};
        GSErrCode err = HostUtilityRequest(FourCC("NTOC"), &neig, &point);
        if (err != NoError) {
            ZR_ReportAlert("ZR_CalPosWall::GetWDCoords:APIAny_NeigToCoordID = %d", static_cast<int>(err));
            // endsRead is mutable so this const method can record that the ends could not be read.
            // A failure on the second end leaves *first already written.
            endsRead = false;
            return false;
        }
        *ends[index] = {point.x, point.y};
    }
    return true;
}

void ZR_CalPosWall::AddOwnCorners(const HostWallRelation& relation)
{
    // Setup must run before InitLimits, because the limits are measured along geometry that Setup
    // builds. The wall's own corners 1 to 4 then narrow the span.
    Setup(relation);
    InitLimits();
    for (Int32 corner = 1; corner <= 4; ++corner)
        UpdateLimits(ZR_RelationCorner(relation, corner));
}

bool ZR_CalPosWall::AddConnectedCorners(const HostWallRelation& relation)
{
    // Corners of walls joined at the start count only when they lie on this wall's sides. The
    // first unreadable wall stops the loop, and narrowing already done is kept.
    for (Int32 i = 0; i < relation.nConnBeg; ++i) {
        HostWallRelation other{};
        if (!ZR_ReadWallRelations((*relation.connBeg)[i].guid, &other))
            return false;
        for (Int32 corner = 1; corner <= 4; ++corner) {
            const ZR_Coord point = ZR_RelationCorner(other, corner);
            if (IsOnWallSide(point))
                UpdateLimits(point);
        }
        HostDisposeWallRelation(&other);
    }
    return true;
}

void ZR_CalPosWall::CutByArcWall(const HostWallRelation& other)
{
    // Corners 1–2 with arc entry 0 form one side, and corners 3–4 with arc entry 1 form the other.
    CutByArc(Geometry::SetGenArc(ZR_ToHost(ZR_RelationCorner(other, 1)), ZR_ToHost(ZR_RelationCorner(other, 2)),
                                 ZR_RelationArcAngle(other, 0)));
    CutByArc(Geometry::SetGenArc(ZR_ToHost(ZR_RelationCorner(other, 3)), ZR_ToHost(ZR_RelationCorner(other, 4)),
                                 ZR_RelationArcAngle(other, 1)));
}

void ZR_CalPosWall::CutByStraightWall(const HostWallRelation& other)
{
    CutBySector({ZR_ToHost(ZR_RelationCorner(other, 1)), ZR_ToHost(ZR_RelationCorner(other, 2))});
    CutBySector({ZR_ToHost(ZR_RelationCorner(other, 3)), ZR_ToHost(ZR_RelationCorner(other, 4))});
}

bool ZR_CalPosWall::CutByConnectedWalls(const HostWallRelation& relation)
{
    for (Int32 i = 0; i < relation.nConnSide; ++i) {
        HostWallRelation other{};
        if (!ZR_ReadWallRelations((*relation.connSide)[i].guid, &other))
            return false;
        // Only connected walls of the outline kind cut the span. Others are read and disposed
        // without effect.
        if (other.kind == HostWallRelation_Outline) {
            if (other.shape == HostWallSides_Arc)
                CutByArcWall(other);
            else
                CutByStraightWall(other);
        }
        HostDisposeWallRelation(&other);
    }
    return true;
}

bool ZR_CalPosWall::CollectLimits()
{
    HostWallRelation relation{};
    // Nothing is narrowed if the wall's own relations cannot be read, and the alert has already
    // been given.
    if (!ZR_ReadWallRelations(wall->header.guid, &relation))
        return false;
    AddOwnCorners(relation);
    // A connected wall whose relations cannot be read ends its list; the limits found so far hold.
    if (relation.nConnBeg > 0)
        AddConnectedCorners(relation);
    if (relation.nConnSide > 0)
        CutByConnectedWalls(relation);
    HostDisposeWallRelation(&relation);
    return true;
}

double ZR_CalPosWall::SpanPosition()
{
    // lastHalfSize is reset first, so middle mode keeps it 0 and never asks for the opening's
    // ends. With low 2 and high 8, the middle is 5.
    lastHalfSize = 0.0;
    if (mode != ZR_ModeNearerEnd) {
        lastSpanPosition = (low + high) * 0.5;
        return lastSpanPosition;
    }
    lastHalfSize = HalfOpeningSize();
    // The end farther from the current position loses, and a tie goes to low. With low 0, high 10,
    // position 7, distance 1 and half size 0.5, 7 > 3 gives 10 − 1 − 0.5 = 8.5.
    if (position - low > high - position)
        lastSpanPosition = high - distance - lastHalfSize;
    else
        lastSpanPosition = low + distance + lastHalfSize;
    return lastSpanPosition;
}

double ZR_CalPosWall::GetNewPosition() { return SpanPosition(); }

bool ZR_CalPosWall::FitsSpan() const
{
    // Checks the opening's both edges against the span with a small slack. 8.5 ± 0.5 lies within
    // 0–10, so it fits.
    const double tolerance = 1e-9;
    return lastSpanPosition - lastHalfSize >= low - tolerance && lastSpanPosition + lastHalfSize <= high + tolerance;
}
