// The stretches of one section segment that lie inside one zone, as labels.
#pragma once
#include "ZR_Section.hpp"
#include "ZR_ZoneLabel.hpp"

// Cuts the section segment with the zone's edges and adds (unique) one label for every stretch
// between neighbouring cut points (the segment's ends included) whose middle lies inside the zone:
// a copy of the zone's label with x the middle's position along the section's direction.
void CutSectionSegment(const ZR_Section& section, const GS::Array<ZR_Section>& edges, const ZR_ZoneLabel& zone,
                          GS::Array<ZR_ZoneLabel>& labels);
