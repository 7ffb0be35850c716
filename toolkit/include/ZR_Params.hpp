// The host's parameter edit of a library part or a placed object: opened by the constructor,
// closed by the destructor, with its value setters and value lists. Each operation keeps the
// first host error and returns at once while one is held.
#pragma once
#include "GSRoot/GSRoot.hpp"
#include "HostAPI/LibParts.h"

// Whose parameters a ZR_Params opens.
enum ZR_ParamsMode : Int32 {
    ZR_ParamsLibPartDefaults = 0,   // the library part's own defaults (by library index)
    ZR_ParamsPlacedObject = 1,      // the parameters of a placed object (by its guid)
    ZR_ParamsObjectToolDefault = 2  // the object tool's default element
};

class ZR_LibPart {
public:
    // Fetches the current parameter list of the edit that is open now into a cleared record; the
    // record's handle then belongs to the caller. A failure is also shown in an alert.
    GSErrCode GetActParametersID(HostGetParamsRecord* current);
    GSErrCode Error() const { return error; }

protected:
    GSErrCode error = NoError;
};

class ZR_Params : public ZR_LibPart {
public:
    ZR_Params(Int32 mode, const GS::Guid& elementGuid, Int32 libIndex);
    ~ZR_Params();
    ZR_Params(const ZR_Params&) = delete;
    ZR_Params& operator=(const ZR_Params&) = delete;

    GSErrCode SetRealValue(const char* name, double value);
    // Reads the value list of a parameter into the value-list request (both handles new).
    GSErrCode GetParamValuesID(const char* name);
    // Reads the value texts of a parameter into Values(); the request's handles are freed.
    GSErrCode GetParamValuesStr(const char* name);
    // The position of the text among the parameter's value texts, -1 when absent or unreadable.
    Int32 FindValueIndex(const char* name, const GS::UniString& text);
    // Sets a string parameter to the value text at the index of its value list. An index outside
    // the list, or a text too long for the host's field, sends nothing and answers APIERR_BADPARS.
    GSErrCode SetStrValue(const char* name, Int32 index);

    const GS::Array<GS::UniString>& Values() const { return values; }

private:
    void FreeValueHandles();

    bool open = false;  // the host opened the edit; the destructor closes it then
    HostParamValuesRecord valueRequest{};
    GS::Array<GS::UniString> values;
    HostChangeParamRecord changeRequest{};
};

// Appends the value texts of a value-list answer to *texts: valueCount zero-terminated UTF-16
// texts one after the other, never read past the handle's end. APIERR_MEMFULL when the host's
// allocator runs out while appending.
GSErrCode ZR_ReadValueTexts(const HostParamValuesRecord& request, GS::Array<GS::UniString>* texts);
// Frees both handles of a value-list answer.
void ZR_FreeValueTexts(HostParamValuesRecord* request);

// The current parameters of an open edit ('GPAR'); the parameter list is freed with the holder
// unless it was taken.
class ZR_ParamList {
public:
    ZR_ParamList() = default;
    ~ZR_ParamList();
    ZR_ParamList(const ZR_ParamList&) = delete;
    ZR_ParamList& operator=(const ZR_ParamList&) = delete;

    HostGetParamsRecord* Record() { return &record; }
    GSHandle Params() const { return record.params; }

private:
    HostGetParamsRecord record{};
};

// The index of the first parameter record with exactly this name, -1 (with a report line) when
// there is none.
Int32 ZR_FindParamIndex(GSConstHandle params, const char* name);

// One named parameter of a parameter list (the list is not owned).
class ZR_ParamRef {
public:
    ZR_ParamRef(const char* name, GSConstHandle params);
    // The parameter's description, or "Error" when the list has no such parameter.
    GS::UniString GetDescription() const;
    Int32 Index() const { return index; }

private:
    GSConstHandle params;
    Int32 index;
};
