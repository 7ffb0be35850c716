// Collecting the labels: the section line of the current window, cut with every zone on a visible
// layer of the floor plan.
#include "HostAPI/Elements.h"
#include "ZR_Report.hpp"
#include "ZR_Database.hpp"
#include "ZR_SectionCut.hpp"
#include "ZR_ZoneLabeler.hpp"

bool ZR_ZoneLabeler::Collect()
{
    ZR_Database database;
    GS::Array<ZR_Section> sections;
    ZR_HeightRange range;
    // The section line is read while the section database is current, and the zones are listed
    // only after the switch to the floor plan. Every exit after the switch goes back to the
    // current database.
    if (database.GetCurrentDatabase() != NoError ||
        !database.GetSectionData(sections, range.flag, range.lower, range.upper) ||
        database.GetFloorPlanDatabase() != NoError)
        return false;
    GS::Array<GS::Guid> zones;
    if (HostGetElementList(HostZoneID, &zones, HostFilt_OnVisLayer, 0, GS::Guid()) != NoError) {
        database.ChangeBackToCurrentDatabaseID();
        return false;
    }
    // The cap is checked before each zone, so one zone can push the list past ZR_MaximumLabels;
    // the check below then empties it.
    for (USize i = 0; i < zones.GetSize() && labels.GetSize() <= ZR_MaximumLabels; ++i)
        ProcessZone(zones[i], sections, range);
    // The database is restored before the cap check, so the alert path also leaves the section
    // window current.
    const bool back = database.ChangeBackToCurrentDatabaseID() == NoError;
    if (labels.GetSize() > ZR_MaximumLabels) {
        labels.Clear();
        ZR_ReportAlert("The section line crosses the zones at more than %u places; no labels were made.",
                       static_cast<unsigned>(ZR_MaximumLabels));
        return false;
    }
    return back;
}

void ZR_ZoneLabeler::ProcessZone(const GS::Guid& zone, const GS::Array<ZR_Section>& sections,
                                 const ZR_HeightRange& range)
{
    GS::Array<ZR_Section> edges;
    ZR_ZoneLabel zoneLabel;
    // A zone that cannot be read, or lies out of range, adds nothing and does not stop the other
    // zones.
    if (!GetZoneEdges(zone, range, edges, zoneLabel))
        return;
    for (const ZR_Section& section : sections)
        CutSectionSegment(section, edges, zoneLabel, labels);
}
