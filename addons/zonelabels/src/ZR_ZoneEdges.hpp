// A zone as Roomtag cuts it: its label (name, number, base level) and the edges of its outline.
#pragma once
#include "GSRoot/GSRoot.hpp"
#include "ZR_Section.hpp"
#include "ZR_ZoneLabel.hpp"

// The height range a section shows.
struct ZR_HeightRange {
    Int32 flag = 0;  // 1: only lower .. upper is shown
    double lower = 0.0;
    double upper = 0.0;
};

// Reads the zone into its label template and one edge per outline side. False when the zone
// cannot be read, an edge not kept or an arc of its outline sweeps more than one turn (an alert
// each), and silently when the zone lies wholly above or below the shown range or its outline is
// otherwise unusable.
bool GetZoneEdges(const GS::Guid& zone, const ZR_HeightRange& range, GS::Array<ZR_Section>& edges,
                     ZR_ZoneLabel& label);
