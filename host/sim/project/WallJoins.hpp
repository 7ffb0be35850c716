// How the host joins walls. Walls on the same story and in the same window meet where an end of
// one lies in the body of the other:
// - an L corner: the other wall's nearby end lies in this wall's body too. Both outlines are
//   mitred: each side runs on to the other wall's side on the same side of the turn.
// - a T: only this wall's end lies in the other's body. This wall's sides end on the other wall's
//   face that it comes from; the other wall keeps its outline.
// Walls whose bodies cross without such a join (an X) keep their outlines and are reported as
// crossing.
#pragma once
#include "ElementGeometry.hpp"

namespace sim::project {

// How another wall meets a wall, by the kind numbers of the relation record's connection items.
enum WallMeeting : Int32 {
    WallMeeting_None = 0,
    WallMeeting_AtBegin = 1,    // joined at this wall's begin
    WallMeeting_AtEnd = 2,      // joined at this wall's end
    WallMeeting_AlongSide = 3,  // its end lies on this wall's side away from this wall's ends
    WallMeeting_Crossing = 4,   // the bodies cross, neither ends in the other
};
WallMeeting MeetingOf(const HostWallRecord& wall, const HostWallRecord& other);

// Whether the two walls are in the same story and window, so that they can meet.
bool CanMeet(const StoredElement& wall, const StoredElement& other);

// The wall's outline as the host draws it: its ends trimmed or extended where it joins other walls.
WallOutline JoinedOutlineOfWall(const ProjectState& state, const StoredElement& wall);

}  // namespace sim::project
