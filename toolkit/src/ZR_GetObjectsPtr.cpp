/*
 * Looks up a library part by its unique ID into the held part record, and reports a "part not
 * found" message that names the part through a resource string.
 */
#include "ZR_GetObjectsPtr.hpp"

#include "HostAPI/Resources.h"

#include "ZR_Report.hpp"
#include "ZR_Text.hpp"

GSErrCode ZR_GetObjectsPtr::searchLibPart(const char* uniqueId)
{
    // The record is reset first, so nothing from an earlier search reaches the host.
    libPart = libPartRecord{};
    ZR_CopyText(libPart.ownUniqueId, sizeof libPart.ownUniqueId, uniqueId);
    GSErrCode err = ACAPI_LibPart_Search(&libPart, false, false);
    // Deleting the location and nulling it means the record never keeps a pointer to it; deleting
    // a null pointer does nothing.
    delete libPart.location;
    libPart.location = nullptr;
    return err;
}

GSErrCode ZR_GetObjectsPtr::ReportNotFound(Int32 nameItem)
{
    char partName[256];
    // The part's name is read from the message list at the caller's item and put into the
    // not-found text.
    RSGetIndStringUtf8(partName, sizeof partName, ZR_MessageStringList, nameItem);
    return ZR_ReportResStringWith(ZR_MessageStringList, ZR_PartNotFoundItem, partName, true);
}
