/*
 * Reads what one labelling run needs from the host's databases. GetCurrentDatabase must come
 * first: it records the window in `current`, which GetSectionData checks and
 * ChangeBackToCurrentDatabaseID returns to. GetSectionData reads the section element and its memo
 * and turns the section line into segments. GetFloorPlanDatabase and ChangeBackToCurrentDatabaseID
 * switch away from that window and back. Every step stores its host error in `error` and runs only
 * while `error` is still NoError.
 */
#include "ZR_Database.hpp"

#include "HostAPI/Elements.h"
#include "ZR_Report.hpp"
#include "ZR_ScopedMemo.hpp"

namespace {

// The memo parts asked for with every element read.
constexpr UInt64 AllMemoParts = HostMemoMask_All;

// The section line's coordinates that the memo really holds, at most the record's count.
Int32 HeldCoordinates(const HostElementMemo& memo, Int32 counted)
{
    // Divides the memo block's byte size by the size of one coordinate. If the block holds 3
    // coordinates and the record counts 5, only 3 are used.
    const GSSize held = BMpGetSize(reinterpret_cast<GSConstPtr>(memo.sectionCoords)) /
                        static_cast<GSSize>(sizeof(HostCoord));
    return counted < held ? counted : static_cast<Int32>(held);
}

}  // namespace

GSErrCode ZR_Database::GetCurrentDatabase()
{
    // When an earlier step failed, the host is not asked again, and the old error is alerted and
    // returned.
    if (error == NoError) {
        current = HostDatabaseInfo{};
        error = HostGetCurrentDatabase(&current);
        if (error == NoError)
            return NoError;
    }
    ZR_ReportAlert("APIDb_GetCurrentDatabaseID error : %d", static_cast<int>(error));
    return error;
}

bool ZR_Database::GetSectionData(GS::Array<ZR_Section>& sections, Int32& rangeFlag, double& lower, double& upper)
{
    if (error != NoError)
        return false;
    // This check relies on `current` having been filled by GetCurrentDatabase.
    if (current.typeID != HostSectionDatabase) {
        ZR_ReportError("ZR_Database::GetSectionData:the current window is not sectionWindow.");
        return false;
    }
    HostElementRecord element;
    element.header.guid = current.elemGuid;
    error = ACAPI_Element_Get(&element, 0);
    if (error != NoError) {
        ZR_ReportAlert("ACAPI_Element_Get Section error: %d", static_cast<int>(error));
        return false;
    }
    ZR_ScopedMemo memo;
    // Asks for every memo part; only sectionCoords is used below.
    error = ACAPI_Element_GetMemo(current.elemGuid, memo.Get(), AllMemoParts);
    if (error != NoError) {
        ZR_ReportAlert("ACAPI_Element_GetMemo Section error: %d", static_cast<int>(error));
        return false;
    }
    if (memo->sectionCoords == nullptr) {
        ZR_ReportAlert("ACAPI_Element_GetMemo Section error: memo.coords == NULL");
        return false;
    }
    const HostCutPlaneRecord& cutPlane = element.cutPlane;
    rangeFlag = cutPlane.vertRange;
    lower = cutPlane.lowerLimit;
    upper = cutPlane.upperLimit;
    const bool direction = cutPlane.direction;
    const HostCoord* coords = memo->sectionCoords;
    // Pairs only while both coordinates exist: a trailing coordinate has no partner.
    const Int32 count = HeldCoordinates(*memo.Get(), cutPlane.nLineCoords);
    // With 5 coordinates, coordinates 0 and 1 and then 2 and 3 become segments, and coordinate 4
    // is dropped.
    for (Int32 i = 0; i + 1 < count; i += 2)
        ZR_AppendSection(sections, ZR_Section(coords[i], coords[i + 1], direction));
    return true;
}

GSErrCode ZR_Database::GetFloorPlanDatabase()
{
    if (error == NoError) {
        floorPlan = HostDatabaseInfo{};
        floorPlan.typeID = HostFloorPlanDatabase;
        error = HostChangeCurrentDatabase(&floorPlan);
        if (error == NoError)
            return NoError;
    }
    ZR_ReportAlert("GetFloorPlanDatabase::APIDb_ChangeCurrentDatabaseID error : %d", static_cast<int>(error));
    return error;
}

GSErrCode ZR_Database::ChangeBackToCurrentDatabaseID()
{
    if (error == NoError) {
        // Switches back to the database recorded by GetCurrentDatabase.
        error = HostChangeCurrentDatabase(&current);
        if (error == NoError)
            return NoError;
    }
    ZR_ReportAlert("ChangeBackToCurrentDatabaseID::APIDb_ChangeCurrentDatabaseID error : %d", static_cast<int>(error));
    return error;
}
