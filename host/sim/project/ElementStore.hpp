// Adding, changing and removing elements of the project state, with the checks every road
// (host functions, scripted edits, the project file) shares.
#pragma once
#include "ProjectState.hpp"

namespace sim::project {

// The element's layer and story exist; the layer is not locked.
// APIERR_BADINDEX: no such layer or story; APIERR_LOCKEDLAY: the layer is locked.
GSErrCode CheckPlacement(const ProjectState& state, const HostElementRecord& record);

// True when the element's layer exists and carries the flag (HostLayerFlags).
bool LayerHasFlag(const ProjectState& state, const HostElementRecord& record, Int16 flag);

// Adds the element (its memo completed before): a new guid unless it has one, the next drawing
// index, the end of the creation order. Answers its guid.
GS::Guid AddElement(ProjectState& state, StoredElement element);

// Moves every plan point of the element, its memo and its roof planes by (dx, dy).
void ShiftElement(StoredElement& element, double dx, double dy);

// Whether the element passes the filter bits (HostElemFilterBits) and the variation (0: any).
// The rule of each bit:
//   HostFilt_IsEditable      the element's layer exists and is not locked;
//   HostFilt_OnVisLayer      its layer is not hidden;
//   HostFilt_OnActFloor      it stands on the current story;
//   HostFilt_HasAccessRight  always passes (a single-user project: nobody else holds it);
//   HostFilt_InMyWorkspace   it lies in the current database (the floor plan or the section
//                            window the user works in).
bool PassesFilter(const ProjectState& state, const StoredElement& element, UInt32 filterBits, GSType variationID);

}  // namespace sim::project
