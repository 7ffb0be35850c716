// A wall's outline and the walls connected to it. Another wall on the same story and in the same
// window is connected when one of its reference line's ends lies within this wall's body, or one
// of this wall's ends within its body: at this wall's begin or end (within the wall's thickness)
// it is listed in connBeg, elsewhere along the sides in connSide.
#include <cmath>
#include <cstring>

#include "../FunctionRegistry.hpp"
#include "../HandleCopies.hpp"
#include "ElementGeometry.hpp"
#include "HostAPI/Elements.h"
#include "ProjectArea.hpp"

namespace sim::project {
namespace {

using namespace Geometry;

// 0: not connected; 1, 2: at this wall's begin or end; 3: along its side.
Int32 ConnectionKind(const HostWallRecord& wall, const HostWallRecord& other)
{
    const double reach = std::fabs(wall.thickness) + HitTolerance;
    for (const HostCoord& end : {other.begC, other.endC}) {
        if (!WallBodyContains(wall, end))
            continue;
        if (Dist(end, wall.begC) <= reach)
            return 1;
        if (Dist(end, wall.endC) <= reach)
            return 2;
        return 3;
    }
    if (WallBodyContains(other, wall.begC))
        return 1;
    if (WallBodyContains(other, wall.endC))
        return 2;
    return 0;
}

GSErrCode GetRelations(HostAddOnToken token, const GS::Guid& guid, Int32, HostWallRelation* relation)
{
    if (relation == nullptr)
        return APIERR_BADPARS;
    *relation = HostWallRelation{};
    const ProjectState& state = StateOf(token);
    const StoredElement* wall = state.Find(guid);
    if (wall == nullptr)
        return APIERR_BADID;
    if (wall->Type() != HostWallID)
        return APIERR_BADPARS;
    WallOutline outline = OutlineOfWall(wall->record.wall);
    std::vector<HostCoord> coords(outline.corners, outline.corners + 5);
    std::vector<Int32> ends = {0, 4};
    std::vector<HostPolyArc> arcs;
    if (outline.isArc)
        arcs = {{1, 2, outline.arcAngle}, {3, 4, outline.arcAngle}};
    std::vector<HostWallConnection> atEnds, alongSides;
    for (const GS::Guid& otherGuid : state.order) {
        const StoredElement& other = state.elements.at(otherGuid);
        if (otherGuid == guid || other.Type() != HostWallID || !(other.database == wall->database) ||
            other.record.header.floorInd != wall->record.header.floorInd)
            continue;
        Int32 kind = ConnectionKind(wall->record.wall, other.record.wall);
        if (kind == 0)
            continue;
        (kind == 3 ? alongSides : atEnds).push_back({otherGuid, kind, 0});
    }
    if (!HandleFromEntries(coords, &relation->coords) || !HandleFromEntries(ends, &relation->pends) || !HandleFromEntries(arcs, &relation->parcs) ||
        !HandleFromEntries(atEnds, &relation->connBeg) || !HandleFromEntries(alongSides, &relation->connSide)) {
        BMhKill(reinterpret_cast<GSHandle*>(&relation->coords));
        BMhKill(reinterpret_cast<GSHandle*>(&relation->pends));
        BMhKill(reinterpret_cast<GSHandle*>(&relation->parcs));
        BMhKill(reinterpret_cast<GSHandle*>(&relation->connBeg));
        BMhKill(reinterpret_cast<GSHandle*>(&relation->connSide));
        *relation = HostWallRelation{};
        return APIERR_MEMFULL;
    }
    relation->kind = HostWallRelation_Outline;
    relation->nCoords = 4;
    relation->shape = outline.isArc ? HostWallSides_Arc : HostWallSides_Straight;
    relation->nConnBeg = static_cast<Int32>(atEnds.size());
    relation->nConnSide = static_cast<Int32>(alongSides.size());
    return NoError;
}

void RegisterWallRelations(FunctionRegistry& r) { SIM_REGISTER(r, HostGetElementRelations, GetRelations); }

}  // namespace

const AreaRegistration wallRelationFunctions(RegisterWallRelations);

}  // namespace sim::project
