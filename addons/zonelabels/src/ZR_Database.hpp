// The databases of one labelling run: the current window (which must be a section window), the
// section line of its section element, and the switch to the floor plan (where the zones are)
// and back. The first failing host call is kept; after it every step fails at once.
#pragma once
#include "HostAPI/Databases.h"
#include "ZR_Section.hpp"

class ZR_Database {
public:
    ZR_Database() = default;

    // Reads the current database; a failure is shown in an alert.
    GSErrCode GetCurrentDatabase();
    // Appends the section line's segments (in pairs of coordinates, in memo order) and gives the
    // section's height range. False when the current window is no section window (one report
    // line) or the section element cannot be read (an alert).
    bool GetSectionData(GS::Array<ZR_Section>& sections, Int32& rangeFlag, double& lower, double& upper);
    // Makes the floor plan the current database; a failure is shown in an alert.
    GSErrCode GetFloorPlanDatabase();
    // Makes the database read by GetCurrentDatabase current again; a failure is shown in an alert.
    GSErrCode ChangeBackToCurrentDatabaseID();

    GSErrCode Error() const { return error; }

private:
    GSErrCode error = NoError;
    HostDatabaseInfo current{};
    HostDatabaseInfo floorPlan{};
};
