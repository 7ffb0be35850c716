// The free span of a wall around one of its windows or doors, and the opening's new position in
// it: the middle of the span, or a set distance from its nearer end. The span's limits are the
// wall's own outline ends, the corners of walls joined to it that touch its sides, and the
// crossings of its sides with the sides of walls connected along it.
#pragma once
#include "HostAPI/Elements.h"
#include "HostAPI/Geometry.h"
#include "ZR_Geometry.hpp"

// Positioning modes.
constexpr Int16 ZR_ModeMiddle = 1;
constexpr Int16 ZR_ModeNearerEnd = 2;

class ZR_CalPosWall {
public:
    // Keeps the records (they belong to the caller) and the mode's values; clears the limits.
    void Init(const HostElementRecord* wall, const HostElementRecord* opening, Int16 mode, double distance);
    // Reads the wall's relations and narrows the span to the obstacles around the opening.
    // False (after an alert) when the wall's relations cannot be read.
    bool CollectLimits();
    // The opening's two end points; false (after an alert) when the host cannot tell them.
    bool GetWDCoords(ZR_Coord* first, ZR_Coord* second) const;
    // Narrows the span by an obstacle at the point.
    void UpdateLimits(const ZR_Coord& point);

    // The opening's new position value (along the wall's reference line).
    virtual double GetNewPosition();
    virtual double PositionOf(const ZR_Coord& point) const = 0;
    virtual double HalfOpeningSize() const = 0;
    virtual void InitLimits() = 0;
    virtual bool IsOnWallSide(const ZR_Coord& point) const = 0;
    virtual void Setup(const HostWallRelation& relation) = 0;
    virtual void CutByArc(const Geometry::GenArc& arc) = 0;
    virtual void CutBySector(const Geometry::Sector& segment) = 0;

    double Low() const { return low; }
    double High() const { return high; }
    // After GetNewPosition: false when the opening's end points could not be read (the opening
    // must stay), or when the distance would put the opening beyond the span's other end.
    bool EndsRead() const { return endsRead; }
    bool FitsSpan() const;

protected:
    ~ZR_CalPosWall() = default;
    // The new position in the calculator's own measure (length or angle).
    double SpanPosition();

    const HostElementRecord* wall = nullptr;
    const HostElementRecord* opening = nullptr;
    ZR_Coord origin;
    double high = 0.0;
    double low = 0.0;
    double distance = 0.0;
    Int16 mode = ZR_ModeMiddle;
    double position = 0.0;
    // Set by GetWDCoords.
    mutable bool endsRead = true;

private:
    void AddOwnCorners(const HostWallRelation& relation);
    bool AddConnectedCorners(const HostWallRelation& relation);
    bool CutByConnectedWalls(const HostWallRelation& relation);
    void CutByArcWall(const HostWallRelation& other);
    void CutByStraightWall(const HostWallRelation& other);

    double lastSpanPosition = 0.0;
    double lastHalfSize = 0.0;
};

// Reads a wall's relation record; false after the alert when the host refuses.
bool ZR_ReadWallRelations(const GS::Guid& wallGuid, HostWallRelation* relation);
// The outline corner (1 to 4) of a relation record.
ZR_Coord ZR_RelationCorner(const HostWallRelation& relation, Int32 corner);
// The arc angle of the relation record's arc entry (from 0); 0 when it has none.
double ZR_RelationArcAngle(const HostWallRelation& relation, Int32 entry);
