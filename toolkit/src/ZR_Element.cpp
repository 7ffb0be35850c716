/*
 * Holds one element record and its last error. Reading by guid and creating keep the error sticky:
 * after a failure they return it without calling the host. GetDefault does not check the earlier
 * error and overwrites the record, so a successful GetDefault clears it.
 */
#include "ZR_Element.hpp"

#include "ZR_Report.hpp"

ZR_Element::ZR_Element(const HostElementRecord& element, HostElementMemo* memo)
{
    this->element = element;
    this->memo = memo;
}

// The read's result is left in error for the caller to check.
ZR_Element::ZR_Element(const GS::Guid& guid) { GetElement(guid); }

GSErrCode ZR_Element::GetElement(const GS::Guid& guid)
{
    if (error != NoError)
        return error;
    // The record is cleared so that only the guid selects the element.
    element = HostElementRecord();
    element.header.guid = guid;
    error = ACAPI_Element_Get(&element, 0);
    if (error != NoError)
        ZR_ReportError("ZR_Element::GetElement->API_Element_Get error: %d", static_cast<int>(error));
    return error;
}

GSErrCode ZR_Element::GetDefault(Int32 typeID)
{
    element = HostElementRecord();
    element.header.typeID = typeID;
    error = ACAPI_Element_GetDefaults(&element, nullptr);
    if (error != NoError)
        ZR_ReportError("ZR_Element::GetDefault : ACAPI_Element_GetDefaults = %d", static_cast<int>(error));
    return error;
}

GSErrCode ZR_Element::CreateElement(HostElementMemo* memo)
{
    if (error != NoError)
        return error;
    // A null memo is refused with APIERR_BADPARS and an alert, and the error stays set for later
    // calls.
    if (memo == nullptr) {
        ZR_ReportAlert("API_Memo is not set!");
        error = APIERR_BADPARS;
        return error;
    }
    error = ACAPI_Element_Create(&element, memo);
    if (error != NoError)
        ZR_ReportError("ZR_Element::CreateElement->ACAPI_Element_Create error: %d", static_cast<int>(error));
    return error;
}
