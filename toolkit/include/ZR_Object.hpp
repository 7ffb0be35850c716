// An object element of one library part, filled with the object tool's defaults, created with its
// parameters and then given computed parameter values. Subclasses (gutters, ridge tiles, truss
// members ...) write the add-on's data and the computed values.
#pragma once
#include "HostAPI/Elements.h"
#include "HostAPI/LibParts.h"
#include "ZR_Params.hpp"

class ZR_Object {
public:
    // The part by library index and unique id (Eavesline, Crestcap).
    ZR_Object(Int32 libIndex, const char* uniqueId);
    // The part by unique id alone; its library index is searched (Braceframe).
    explicit ZR_Object(const char* uniqueId);
    ZR_Object(const ZR_Object&) = delete;
    ZR_Object& operator=(const ZR_Object&) = delete;

    // Writes the add-on's data into the element record and into the open edit of the part's defaults.
    virtual GSErrCode addOnDataToObject(ZR_Params& params) = 0;
    // Writes the computed values into the open edit of the created element.
    virtual GSErrCode calculatedDataToParams(ZR_Params& params) = 0;
    // Takes what the user changed in the host's object settings dialog back into the add-on's record.
    virtual GSErrCode saveObjectSettingDlgChanges() = 0;

    // The library index of the part with this unique id, 0 (with the error kept) when not found.
    Int32 libPartIndexForOwnUnID(const char* uniqueId);
    // Fetches the parameters of the edit of this mode (ZR_ParamsMode) with the add-on's data in
    // them and keeps them as the object's parameters.
    GSErrCode getActParameters(Int32 mode);
    // Fetches the object tool's default parameters with the add-on's data in them.
    GSErrCode prepareObjectForObjectSetting();
    // The object's parameters, fetched from the part's defaults when none are held; null after an error.
    GSHandle apiAddParTypes();
    // Takes the handle as the object's parameters, freeing those held before.
    void setAddParHandle(GSHandle params);
    // Takes the element and parameters the user set in the host's object settings dialog (the
    // record's parameter list passes to the object), keeping the object's story.
    GSErrCode applyObjectSettingDlg(HostObjectSettingsRecord* settings);
    // Creates one element from the record with the object's parameters, then writes the computed
    // values into the placed object.
    GSErrCode createObject();

    GSErrCode Error() const { return error; }
    HostElementRecord& Element() { return element; }
    const HostElementRecord& Element() const { return element; }
    const char* UniqueId() const { return uniqueId; }
    GSHandle Params() const { return params; }

protected:
    // Subclasses are destroyed as themselves.
    ~ZR_Object();

    GSErrCode error = NoError;
    HostElementRecord element;
    char uniqueId[128] = {};
    GSHandle params = nullptr;  // owned

private:
    void FillDefaults(Int32 libIndex, const char* uniqueId);
};
