// What a click in the plan hits and where it lands. The host snaps a click to what lies under the
// cursor: within HitTolerance of a vertex (or of a placed element's reference point) the click lands
// on the vertex; within HitTolerance of an edge it lands on the nearest point of that edge.
#pragma once
#include "ElementGeometry.hpp"

namespace sim::project {

struct Click {
    HostNeig neig{};     // neig id 0: nothing hit
    HostCoord point{};   // where the click lands: snapped when it hit an edge or vertex
};

// A click at the point on the element: its click neig, for polygon edges the first vertex of the
// edge under the point (0 when none), and the point snapped to the element.
Click ClickOn(const ProjectState& state, const StoredElement& element, const HostCoord& point);

// The topmost element in the current database on a visible layer under the point (within
// HitTolerance) whose click neig the filter lets through (no filter: every neig); nothing hit
// leaves the point as it is.
Click HitTest(const ProjectState& state, const HostCoord& point, const HostNeigFilter* filter);

bool FilterAllows(const HostNeigFilter& filter, Int32 neigID);

}  // namespace sim::project
