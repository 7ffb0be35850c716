/*
 * Moves a window or door along its owner wall. Prepare reads the opening and its wall, refuses
 * polygonal walls and picks the arc or straight calculator. MoveWD then writes the calculated
 * position into objLoc. Prepare must succeed before MoveWD, because MoveWD works on the records
 * Prepare read. Automatic mode keeps the installing mover in two file-scope values so the
 * free-function handler can reach it.
 */
#include "ZR_Openingshift.hpp"

#include <cstring>

#include "HostAPI/ElementTypes.h"
#include "HostAPI/HostErrors.h"
#include "ZR_ElementMask.hpp"
#include "ZR_Report.hpp"

namespace {

// True while NewElementHandler is installed; the mover it serves.
bool autoPlaceInstalled = false;
ZR_Openingshift* autoPlaceMover = nullptr;

bool IsOpeningType(Int32 typeID) { return typeID == HostWindowID || typeID == HostDoorID; }

}  // namespace

bool ZR_Openingshift::GetElement(const GS::Guid& guid, HostElementRecord* record)
{
    std::memset(record->raw, 0, sizeof(record->raw));
    record->header.guid = guid;
    GSErrCode err = ACAPI_Element_Get(record, 0);
    if (err == NoError)
        return true;
    // A missing element is an expected miss and is not reported; any other error raises the two
    // alerts below.
    if (err == APIERR_BADINDEX)
        return false;
    ZR_ReportAlert("APIERR_BADINDEX = %d", static_cast<int>(APIERR_BADINDEX));
    ZR_ReportAlert("ZR_Openingshift::GetElement:ACAPI_Element_Get error= %d", static_cast<int>(err));
    return false;
}

bool ZR_Openingshift::Prepare()
{
    if (!GetElement(openingGuid, &opening))
        return false;
    if (!IsOpeningType(opening.header.typeID))
        return false;
    wallGuid = opening.window.owner;
    if (!GetElement(wallGuid, &wall))
        return false;
    if (wall.wall.geometryType == HostWall_Polygonal)
        return false;
    // Polygonal walls were refused above, so the wall here is either arc or straight.
    calculator = wall.wall.isArc != 0 ? static_cast<ZR_CalPosWall*>(&arc) : &straight;
    calculator->Init(&wall, &opening, mode, distance);
    return true;
}

bool ZR_Openingshift::MoveWD()
{
    if (calculator == nullptr || !calculator->CollectLimits())
        return false;
    HostElementRecord mask;
    ZR_MaskField(mask.window.objLoc);
    const double newPosition = calculator->GetNewPosition();
    // The position is computed before these checks, but it is written only when the ends were read
    // and the opening fits the span.
    if (!calculator->EndsRead())
        return false;
    if (!calculator->FitsSpan()) {
        ZR_ReportError("Openingshift: the distance %.4f does not fit the free span of the wall; the opening stays.",
                       distance);
        return false;
    }
    opening.window.objLoc = newPosition;
    GSErrCode err = ACAPI_Element_Change(&opening, &mask, nullptr, 0, true);
    if (err != NoError) {
        ZR_ReportAlert("ZR_Openingshift::MoveWD:ACAPI_Element_Change error = %d", static_cast<int>(err));
        return false;
    }
    return true;
}

void ZR_Openingshift::SetAutoPlace(bool on)
{
    // Switching on a second time does not reinstall the handler. Switching off always clears both
    // the element catcher and the observer.
    if (on && autoPlace)
        return;
    HostElementEventHandler handler = on ? NewElementHandler : nullptr;
    HostCatchNewElement(nullptr, handler);
    HostInstallElementObserver(handler);
    autoPlaceInstalled = on;
    autoPlaceMover = on ? this : nullptr;
    autoPlace = on;
}

GSErrCode NewElementHandler(const HostNotifyElement* notification)
{
    // The handler also receives notifications for observed elements, so it ignores anything that
    // is not a new window or door. It returns NoError in every case.
    if (notification == nullptr || notification->notifID != HostElemNotify_New || !autoPlaceInstalled ||
        autoPlaceMover == nullptr || !IsOpeningType(notification->elemHead.typeID))
        return NoError;
    autoPlaceMover->SetOpening(notification->elemHead.guid);
    if (autoPlaceMover->Prepare())
        autoPlaceMover->MoveWD();
    return NoError;
}
