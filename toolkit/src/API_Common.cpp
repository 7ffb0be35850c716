/*
 * Wraps host calls for reading elements, defaults and attributes, and for asking the user to pick
 * a point. Each call writes its own failure report through ZR_Report, so callers only check the
 * answer. Element and attribute readers return the host's error code, and the point pickers answer
 * true or false. Point picking goes through AskForPoint, which fills the request and tells a
 * cancel apart from a failure. PickElement then turns the picked neig into an element type for
 * GetPoint and GetNeigElement.
 */
#include "API_Common.hpp"

#include <cstring>
#include <initializer_list>

#include "HostAPI/ElementData.h"
#include "HostAPI/Input.h"
#include "ZR_Report.hpp"
#include "ZR_Text.hpp"

GSErrCode API_Common::GetElement(const GS::Guid& guid, HostElementRecord* element)
{
    *element = HostElementRecord();
    element->header.guid = guid;
    GSErrCode err = ACAPI_Element_Get(element, 0);
    if (err != NoError)
        ZR_ReportError("API_Common::GetElement->API_Element_Get error: %d", static_cast<int>(err));
    return err;
}

GSErrCode API_Common::getElementDefaults(HostElementRecord* element, Int32 typeID, GSType variationID)
{
    *element = HostElementRecord();
    element->header.typeID = typeID;
    element->header.variationID = variationID;
    GSErrCode err = ACAPI_Element_GetDefaults(element, nullptr);
    if (err != NoError)
        ZR_ReportAlert("API_Common::getElementDefaults/ACAPI_Element_GetDefaults() : %d", static_cast<int>(err));
    return err;
}

bool API_Common::HasUserData(const GS::Guid& guid)
{
    HostElementRecord element;
    if (GetElement(guid, &element) != NoError)
        return false;
    // Zero-initialised so the data handle is null when the host reads nothing. The handle is freed
    // right away because only the presence of the block is wanted.
    HostElementUserData userData{};
    const bool has = ACAPI_Element_GetUserData(&element.header, &userData, 0) == NoError;
    BMhKill(&userData.dataHdl);
    return has;
}

namespace {

// Reads the attribute; a failure other than `quiet` writes the report line.
GSErrCode GetAttributeReported(HostAttribute* attribute, GSErrCode quiet)
{
    GSErrCode err = ACAPI_Attribute_Get(attribute);
    if (err != NoError && err != quiet)
        ZR_ReportError("API_Common::getAttribute/ACAPI_Attribute_Get() error: %d", static_cast<int>(err));
    return err;
}

}  // namespace

// Passes NoError as the quiet code, so every failure is reported.
GSErrCode API_Common::getAttribute(HostAttribute* attribute) { return GetAttributeReported(attribute, NoError); }

GSErrCode API_Common::getAttributeUnlessDeleted(HostAttribute* attribute)
{
    // A deleted attribute is an expected answer here and is returned without a report line.
    return GetAttributeReported(attribute, APIERR_DELETED);
}

GSErrCode API_Common::getAttributeNumber(Int32 typeID, Int32* count)
{
    GSErrCode err = ACAPI_Attribute_GetNum(typeID, count);
    if (err != NoError)
        ZR_ReportError("API_Common::getAttributeNumber/ACAPI_Attribute_GetNum() error: %d", static_cast<int>(err));
    return err;
}

Int32 ZR_NeigToElemType(Int32 neigID)
{
    // The neig id is copied into a local because the host call takes a pointer. Any conversion
    // failure answers 0, which callers read as no element.
    Int32 typeID = 0;
    if (HostNeigToElemType(&neigID, &typeID) != NoError)
        return 0;
    return typeID;
}

namespace {

// Asks the user for a point with the prompt and cursor forms; false after ESC (silently) or a
// failure (with its report line).
bool AskForPoint(HostGetPointType* point, const char* prompt, std::initializer_list<Int32> cursors,
                 const char* failureText)
{
    *point = HostGetPointType{};
    ZR_CopyText(point->prompt, sizeof point->prompt, prompt);
    point->enableQuickSelection = true;
    // The cursor forms are written in list order, starting at slot 0.
    Int32 slot = 0;
    for (Int32 cursor : cursors)
        point->cursorSet[slot++] = cursor;
    GSErrCode err = HostGetPoint(point);
    // ESC is not a failure, so it returns false without a report.
    if (err == APIERR_CANCEL)
        return false;
    if (err != NoError) {
        ZR_ReportApiError(failureText, err);
        return false;
    }
    return true;
}

// The element pick of GetPoint and GetNeigElement.
bool PickElement(const char* prompt, Int32 wantedType, GS::Guid* guid, ZR_Coord* point)
{
    HostGetPointType input;
    if (!AskForPoint(&input, prompt, {20, 22, 22}, "Error in APIIo_GetPointID"))
        return false;
    const Int32 typeID = ZR_NeigToElemType(input.neig.neigID);
    // The guid is written before the type test, so a caller gets the picked neig's guid even when
    // the answer is false.
    if (guid != nullptr)
        *guid = input.neig.guid;
    if (typeID == 0)
        return false;
    if (point != nullptr)
        *point = ZR_Coord(input.pos.x, input.pos.y);
    // A wantedType of 0 accepts any element type; otherwise the picked type must match exactly.
    return wantedType == 0 || wantedType == typeID;
}

}  // namespace

bool API_Common::GetPoint(const char* prompt, Int32 wantedType, GS::Guid* guid)
{
    return PickElement(prompt, wantedType, guid, nullptr);
}

bool API_Common::GetNeigElement(const char* prompt, Int32 wantedType, GS::Guid* guid, ZR_Coord* point)
{
    return PickElement(prompt, wantedType, guid, point);
}

bool API_Common::GetPointD(const char* prompt, ZR_Coord* point)
{
    // Only the position is taken; unlike PickElement, no element type is checked.
    HostGetPointType input;
    if (!AskForPoint(&input, prompt, {12, 13, 15, 14, 16, 25, 33, 25}, "Error in APICmd_GetPointIDd"))
        return false;
    if (point != nullptr)
        *point = ZR_Coord(input.pos.x, input.pos.y);
    return true;
}
