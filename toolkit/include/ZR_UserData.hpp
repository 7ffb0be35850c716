// An add-on's block of data on an element. The derived class fixes the layout, version and
// conversion between platforms; the holder reads, allocates and stores the block and owns its
// data handle.
#pragma once
#include "HostAPI/ElementData.h"
#include "HostAPI/Elements.h"

class ZR_UserData {
public:
    ZR_UserData() = default;
    ZR_UserData(const ZR_UserData&) = delete;
    ZR_UserData& operator=(const ZR_UserData&) = delete;

    // Allocates the data handle for that many entries of the derived layout (with AllocateHandle)
    // and, on success, sets the record's version and platform sign.
    virtual GSErrCode Allocate(Int32 entryCount) = 0;
    // Converts data read from an element into this machine's byte order, judged by the record's
    // version and platform sign.
    virtual void ConvertPlatform() = 0;

    // Reads this add-on's block of the element; no block is an empty result (answer 0, no handle).
    GSErrCode GetUserData(const HostElementRecord& element);
    // Replaces the data handle by a new cleared one of the size.
    GSErrCode AllocateHandle(GSSize byteCount);
    // Stores the block on the element.
    GSErrCode SetUserData(const HostElementRecord& element);

    GSErrCode Error() const { return error; }
    HostElementUserData& Record() { return record; }
    const HostElementUserData& Record() const { return record; }
    GSHandle Data() const { return record.dataHdl; }

protected:
    // The owner destroys the holder as its own class.
    ~ZR_UserData();

    GSErrCode error = NoError;
    HostElementUserData record{};
};
