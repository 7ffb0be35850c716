// The base of the small add-ons' preference records: one fixed-size block in the host's add-on
// preferences, accepted back only with the record's version and this system's platform sign.
#pragma once
#include "GSRoot/GSRoot.hpp"

// The version every small add-on's record carries, and the platform sign it accepts.
constexpr Int16 ZR_AddOnDataVersion = 6400;
constexpr UInt16 ZR_AddOnDataPlatformSign = 0x5757;

// The head every stored block begins with; the add-on's own fields follow at offset 8.
struct ZR_AddOnDataHead {
    Int32 version = ZR_AddOnDataVersion;
    char reserved[4] = {};
};
static_assert(sizeof(ZR_AddOnDataHead) == 8);

class ZR_AddOnData {
public:
    // Keeps where the block lies, its length and version; reads nothing.
    ZR_AddOnData(void* block, Int32 size, Int16 version);

    // Fills the whole block (the head included) with the add-on's defaults.
    virtual void SetDefaults() = 0;

    // Fills the block from the host's preferences; a missing, unreadable or foreign block is
    // replaced by the defaults, which are stored at once. The block is valid afterwards in any case.
    void GetData();
    // Stores the block; a failure is written to the report window with an alert.
    GSErrCode SaveData();

    GSErrCode Error() const { return error; }
    Int32 Size() const { return size; }
    Int16 Version() const { return version; }

protected:
    // Records live on the stack and are destroyed as their own class.
    ~ZR_AddOnData() = default;
    ZR_AddOnData(const ZR_AddOnData&) = delete;
    ZR_AddOnData& operator=(const ZR_AddOnData&) = delete;

    GSErrCode error = NoError;
    void* block;
    Int16 version;
    Int32 size;

private:
    bool ReadStoredBlock();
};
