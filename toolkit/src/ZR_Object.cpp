/*
 * Builds a library-part object element and gathers the parameter handle it is placed with. The
 * constructors fill the element defaults and find the library index. `getActParameters` opens a
 * parameter edit, lets the object write its own data into it and keeps the resulting handle.
 * `createObject` places the element first, then reopens the placed object's parameters by GUID,
 * writes calculated data and stores the result back. `error` is sticky: once set, most steps
 * return it at once, and the destructor always disposes the held handle.
 */
#include "ZR_Object.hpp"

#include <cstring>

#include "API_Common.hpp"
#include "ZR_Report.hpp"
#include "ZR_Text.hpp"

namespace {

// The part of the settings record's element that returns into the object.
constexpr USize SettingsElementPart = 328;

// The parameter handle is passed to the host as a typed handle to parameter records.
HostAddParType** AsAddPars(GSHandle params) { return reinterpret_cast<HostAddParType**>(params); }

}  // namespace

ZR_Object::ZR_Object(Int32 libIndex, const char* uniqueId) { FillDefaults(libIndex, uniqueId); }

ZR_Object::ZR_Object(const char* uniqueId)
{
    FillDefaults(0, uniqueId);
    // The library index comes from a search by unique ID, so any index given to `FillDefaults` is
    // replaced. A failed search leaves index 0 and a set `error`.
    element.object.libInd = libPartIndexForOwnUnID(uniqueId);
}

ZR_Object::~ZR_Object() { HostDisposeAddParHdl(&params); }

void ZR_Object::FillDefaults(Int32 libIndex, const char* uniqueId)
{
    // The element defaults come from the object type, and their result becomes the starting
    // `error`.
    error = API_Common::getElementDefaults(&element, HostObjectID, 0);
    element.object.libInd = libIndex;
    ZR_CopyText(this->uniqueId, sizeof this->uniqueId, uniqueId);
}

Int32 ZR_Object::libPartIndexForOwnUnID(const char* uniqueId)
{
    libPartRecord part{};
    ZR_CopyText(part.ownUniqueId, sizeof part.ownUniqueId, uniqueId);
    error = ACAPI_LibPart_Search(&part, false, false);
    // The search may leave a location in the record; it is deleted whatever the outcome, because
    // only the index is kept.
    delete part.location;
    if (error != NoError) {
        ZR_ReportError("ZR_Object::libPartIndexForOwnUnID():ACAPI_LibPart_Search() error: %d", static_cast<int>(error));
        return 0;
    }
    return part.index;
}

GSErrCode ZR_Object::getActParameters(Int32 mode)
{
    if (error != NoError)
        return error;
    // The edit's mode chooses whose parameters are opened (see `ZR_Params`). The edit closes when
    // `edit` leaves scope, after the handle has been read.
    ZR_Params edit(mode, GS::NULLGuid, element.object.libInd);
    error = edit.Error();
    if (error != NoError) {
        ZR_ReportError("ZR_Object::getActParameters():ZR_Params error.");
        return error;
    }
    // Runs before the read so that the object's own data is part of the handle that is kept.
    error = addOnDataToObject(edit);
    if (error != NoError) {
        ZR_ReportError("ZR_Object::getActParameters():addOnDataToObject error.");
        return error;
    }
    HostGetParamsRecord current{};
    error = edit.GetActParametersID(&current);
    if (error != NoError) {
        // On failure the handle the host may have filled is disposed here, because it is never
        // given to the object.
        HostDisposeAddParHdl(&current.params);
        ZR_ReportError("ZR_Object::getActParameters():GetActParametersID() error.");
        return error;
    }
    // The object takes ownership of the handle and disposes it in `setAddParHandle` or the
    // destructor.
    setAddParHandle(current.params);
    return error;
}

GSErrCode ZR_Object::prepareObjectForObjectSetting()
{
    // The object tool's defaults are used, not the library part's own defaults.
    if (getActParameters(ZR_ParamsObjectToolDefault) != NoError)
        ZR_ReportError("ZR_Object::prepareObjectForObjectSetting():getActParameters() error.");
    return error;
}

GSHandle ZR_Object::apiAddParTypes()
{
    if (error != NoError)
        return nullptr;
    // Parameters are loaded lazily: the first call with no handle reads the library part's
    // defaults, and later calls return the same handle. The object keeps ownership, so callers
    // must not dispose it.
    if (params == nullptr && getActParameters(ZR_ParamsLibPartDefaults) != NoError) {
        ZR_ReportError("ZR_Object::apiAddParTypes():getActParameters() error.");
        return nullptr;
    }
    return params;
}

void ZR_Object::setAddParHandle(GSHandle newParams)
{
    // The old handle is kept when it is the same one, so passing the current handle again does not
    // free it.
    if (newParams != params)
        HostDisposeAddParHdl(&params);
    params = newParams;
}

GSErrCode ZR_Object::applyObjectSettingDlg(HostObjectSettingsRecord* settings)
{
    setAddParHandle(settings->addPars);
    // Ownership moves to the object; nulling the field keeps the settings record from disposing
    // the handle as well.
    settings->addPars = nullptr;
    const Int16 story = element.header.floorInd;
    // Only the first `SettingsElementPart` bytes of the dialog's element are copied. The story
    // index is saved before the copy and restored after it, so the object keeps its own story.
    std::memcpy(element.raw, settings->element, SettingsElementPart);
    element.header.floorInd = story;
    return saveObjectSettingDlgChanges();
}

GSErrCode ZR_Object::createObject()
{
    // `current` owns the re-read parameter handle and disposes it when `createObject` returns,
    // after the element change has used it.
    ZR_ParamList current;
    HostElementMemo memo{};
    memo.params = AsAddPars(apiAddParTypes());

    // A held error does not stop the create: the element is then made without parameters.
    error = ACAPI_Element_Create(&element, &memo);
    if (error != NoError) {
        ZR_ReportError("ZR_Object::createObject():ACAPI_Element_Create() error: %d", static_cast<int>(error));
        return error;
    }
    // The placed element's GUID opens the parameters of that instance, not of the library part.
    ZR_Params edit(ZR_ParamsPlacedObject, element.header.guid, 0);
    error = edit.Error();
    if (error != NoError) {
        ZR_ReportError("ZR_Object::createObject():zrParams.Error() error.");
        return error;
    }
    error = calculatedDataToParams(edit);
    if (error != NoError) {
        ZR_ReportError("ZR_Object::createObject():calculatedDataToParams() error.");
        return error;
    }
    error = edit.GetActParametersID(current.Record());
    if (error != NoError) {
        ZR_ReportError("ZR_Object::createObject():GetActParametersID() error.");
        return error;
    }
    // The memo now points at the re-read handle, and only the parameters are changed
    // (`HostMemoMask_AddPars`).
    memo.params = AsAddPars(current.Params());
    error = ACAPI_Element_Change(&element, nullptr, &memo, HostMemoMask_AddPars, true);
    if (error != NoError)
        ZR_ReportError("ZR_Object::createObject():ACAPI_Element_Change() error: %d", static_cast<int>(error));
    return error;
}
