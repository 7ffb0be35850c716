// One element record with the first host error of its operations.
#pragma once
#include "API_Common.hpp"

class ZR_Element : public API_Common {
public:
    // Copies the record and keeps the memo pointer (not owned).
    ZR_Element(const HostElementRecord& element, HostElementMemo* memo);
    // Reads the element.
    explicit ZR_Element(const GS::Guid& guid);

    using API_Common::GetElement;
    GSErrCode GetElement(const GS::Guid& guid);
    // Fills the record with the default element of the type.
    GSErrCode GetDefault(Int32 typeID);
    // Creates an element from the record and the memo; the new guid is then in the record.
    // Without a memo it alerts "API_Memo is not set!" and answers APIERR_BADPARS.
    GSErrCode CreateElement(HostElementMemo* memo);
};
