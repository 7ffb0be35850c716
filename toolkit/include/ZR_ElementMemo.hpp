// The memo of one element (its coordinates, texts, parameters ...), read from the host or built
// by the add-on, with the first host error of its operations. Handles that the host filled in or
// that the wrapper allocated are owned and freed with the wrapper.
#pragma once
#include "GSRoot/GSRoot.hpp"
#include "HostAPI/Memos.h"

class ZR_ElementMemo {
public:
    // An empty memo to build.
    ZR_ElementMemo() = default;
    // The memo parts of the mask (by default the polygon) of the element; reads nothing yet.
    explicit ZR_ElementMemo(const GS::Guid& guid, UInt64 mask = HostMemoMask_Polygon);
    ~ZR_ElementMemo();
    ZR_ElementMemo(const ZR_ElementMemo&) = delete;
    ZR_ElementMemo& operator=(const ZR_ElementMemo&) = delete;

    // Reads the memo parts of the mask from the host.
    GSErrCode GetMemo();
    // Allocates a cleared handle of the size into the memo's field (freeing what the field held
    // before). APIERR_MEMFULL when the host cannot allocate it.
    template <typename T>
    GSErrCode AllocateHandle(T**& field, GSSize byteSize)
    {
        GSHandle handle = reinterpret_cast<GSHandle>(field);
        GSErrCode err = AllocateInto(&handle, byteSize);
        field = reinterpret_cast<T**>(handle);
        return err;
    }

    GSErrCode Error() const { return error; }
    HostElementMemo& Memo() { return memo; }
    const HostElementMemo& Memo() const { return memo; }
    const GS::Guid& Guid() const { return guid; }

protected:
    GSErrCode AllocateInto(GSHandle* field, GSSize byteSize);
    void Dispose();

    GSErrCode error = NoError;
    GS::Guid guid;
    UInt64 mask = HostMemoMask_Polygon;
    HostElementMemo memo{};
    bool owned = false;
};
