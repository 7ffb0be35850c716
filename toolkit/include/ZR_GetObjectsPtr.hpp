// The base of the add-ons' finders: each looks up its library parts by unique id and, when they
// are all there, builds its objects (and its dialog).
#pragma once
#include "HostAPI/LibParts.h"

// The add-ons' messages and library-part names (Eavesline and Crestcap).
constexpr Int16 ZR_MessageStringList = 32522;
// Its item "%s object of ArchiCAD is not found. ..." that names a missing part.
constexpr Int32 ZR_PartNotFoundItem = 13;

class ZR_GetObjectsPtr {
public:
    explicit ZR_GetObjectsPtr(void* context) : context(context) {}
    virtual ~ZR_GetObjectsPtr() = default;
    ZR_GetObjectsPtr(const ZR_GetObjectsPtr&) = delete;
    ZR_GetObjectsPtr& operator=(const ZR_GetObjectsPtr&) = delete;

    // True when the add-on's parts were found and its objects built.
    virtual bool Find() = 0;

    // Searches the part with this unique id; on success the record holds its library index and
    // unique id. Answers the search's result.
    GSErrCode searchLibPart(const char* uniqueId);
    // Alerts that the part named by item `nameItem` of string list 32522 was not found.
    GSErrCode ReportNotFound(Int32 nameItem);

    const libPartRecord& LibPart() const { return libPart; }

protected:
    void* context;
    libPartRecord libPart{};
};
