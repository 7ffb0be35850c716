// A wall's outline, joined to the walls that meet it, and the walls connected to it (WallJoins.hpp):
// the walls joined to it at its ends or with an end on its sides are listed in connBeg, the walls
// that cross it in connSide.
#include <cmath>
#include <cstring>

#include "../FunctionRegistry.hpp"
#include "../HandleCopies.hpp"
#include "WallJoins.hpp"
#include "HostAPI/Elements.h"
#include "ProjectArea.hpp"

namespace sim::project {
namespace {

using namespace Geometry;

// Fills a wall's relation record with its joined outline as a polygon and sorts the other walls
// that meet it into two lists. The unnamed Int32 argument is ignored. It returns APIERR_BADPARS
// for a null record or a non-wall, APIERR_BADID for an unknown guid, and APIERR_MEMFULL when a
// handle cannot be made.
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
    WallOutline outline = JoinedOutlineOfWall(state, *wall);
    // Five corners go into coords, while nCoords below is set to 4. pends marks one contour that
    // spans indices 0 to 4.
    std::vector<HostCoord> coords(outline.corners, outline.corners + 5);
    std::vector<Int32> ends = {0, 4};
    std::vector<HostPolyArc> arcs;
    // An arc wall bends on the outline's edges from corner 1 to corner 2 and from corner 3 to
    // corner 4, and each edge has its own angle.
    if (outline.isArc)
        arcs = {{1, 2, outline.arcAngles[0]}, {3, 4, outline.arcAngles[1]}};
    std::vector<HostWallConnection> joined, crossing;
    // The loop walks state.order, so both lists keep the project's element order. It skips the
    // wall itself, non-walls and walls that cannot meet it.
    for (const GS::Guid& otherGuid : state.order) {
        const StoredElement& other = state.elements.at(otherGuid);
        if (otherGuid == guid || other.Type() != HostWallID || !CanMeet(*wall, other))
            continue;
        WallMeeting meeting = MeetingOf(wall->record.wall, other.record.wall);
        // Only crossings go to connSide. Joins at the begin, at the end and along a side all go to
        // connBeg, and each item keeps its meeting kind.
        if (meeting == WallMeeting_None)
            continue;
        (meeting == WallMeeting_Crossing ? crossing : joined).push_back({otherGuid, meeting, 0});
    }
    // The conversions stop at the first failure, so handles that were never reached are still the
    // empty ones from the reset. All five are freed before the record is cleared again.
    if (!HandleFromEntries(coords, &relation->coords) || !HandleFromEntries(ends, &relation->pends) || !HandleFromEntries(arcs, &relation->parcs) ||
        !HandleFromEntries(joined, &relation->connBeg) || !HandleFromEntries(crossing, &relation->connSide)) {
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
    relation->nConnBeg = static_cast<Int32>(joined.size());
    relation->nConnSide = static_cast<Int32>(crossing.size());
    return NoError;
}

void RegisterWallRelations(FunctionRegistry& r) { SIM_REGISTER(r, HostGetElementRelations, GetRelations); }

}  // namespace

const AreaRegistration wallRelationFunctions(RegisterWallRelations);

}  // namespace sim::project
