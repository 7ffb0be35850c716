// Databases: the floor plan and the windows of the section lines ('GDAT', 'CDAT'), and the
// redraw of the current one ('DRDB').
#pragma once
#include <cstddef>
#include "GSRoot/Guid.hpp"
#include "HostAPI/HostErrors.h"

enum HostDatabaseTypeID : Int32 { HostFloorPlanDatabase = 1, HostSectionDatabase = 2 };

struct HostDatabaseInfo {
    Int32 typeID;                    // HostDatabaseTypeID
    Int32 index;                     // 0 for the floor plan, the section's number from 1
    char16_t title[256];             // UTF-16, zero-terminated
    char reserved0[1056];
    GS::Guid elemGuid;               // a section window's cut plane; null for the floor plan
    char reserved1[32];
};
static_assert(sizeof(HostDatabaseInfo) == 1624);
static_assert(offsetof(HostDatabaseInfo, elemGuid) == 1576);

// The current database (HostDatabaseRequest 'GDAT').
GSErrCode HostGetCurrentDatabase(HostDatabaseInfo* info);
// Makes the database current (HostDatabaseRequest 'CDAT'): the floor plan for type 1, the section
// window of the cut plane elemGuid for type 2. APIERR_BADDATABASE: there is no such database.
GSErrCode HostChangeCurrentDatabase(const HostDatabaseInfo* info);
// Redraws the current database's window (HostDatabaseRequest 'DRDB').
GSErrCode HostRedrawDatabase();
