/*
 * Opens a host parameter edit for a library part's defaults, a placed object or the object tool,
 * and reads or changes values while it is open. The constructor opens the edit and the destructor
 * closes it only if the open succeeded. Value lists come back as handles of packed UTF-16 texts,
 * which `ZR_ReadValueTexts` splits and which are freed after each read. `error` is sticky: once a
 * call fails, later calls return that error without touching the host.
 */
#include "ZR_Params.hpp"

#include <new>

#include "ZR_Report.hpp"
#include "ZR_Text.hpp"

ZR_Params::ZR_Params(Int32 mode, const GS::Guid& elementGuid, Int32 libIndex)
{
    // A mode outside the three cases leaves the owner zeroed and opens it as it is.
    HostParamOwner owner{};
    switch (mode) {
        case ZR_ParamsLibPartDefaults:
            // The library-part defaults need only the index; the placed object needs the GUID,
            // index and type; the object tool needs only the type.
            owner.libIndex = libIndex;
            break;
        case ZR_ParamsPlacedObject:
            owner.guid = elementGuid;
            owner.libIndex = libIndex;
            owner.typeId = HostParamOwner_Object;
            break;
        case ZR_ParamsObjectToolDefault:
            owner.typeId = HostParamOwner_Object;
            break;
        default:
            break;
    }
    error = HostOpenParameters(&owner);
    // `open` records whether the destructor must close the edit.
    open = error == NoError;
    if (error != NoError)
        ZR_ReportError("ZR_Params::OpenParametersID() error : %d, libInd: %d", static_cast<int>(error),
                       static_cast<int>(libIndex));
}

// Closes the edit whatever happened since it was opened; an edit the host refused to open is not
// closed, so that opens and closes stay in balance.
ZR_Params::~ZR_Params()
{
    if (open)
        HostCloseParameters();
    FreeValueHandles();
}

void ZR_Params::FreeValueHandles() { ZR_FreeValueTexts(&valueRequest); }

void ZR_FreeValueTexts(HostParamValuesRecord* request)
{
    // Both the string and real value handles are freed, so no handle is kept between queries.
    BMhKill(&request->strValues);
    BMhKill(&request->realValues);
}

GSErrCode ZR_ReadValueTexts(const HostParamValuesRecord& request, GS::Array<GS::UniString>* texts)
{
    if (request.strValues == nullptr)
        return NoError;
    // `strValues` holds texts one after another, each ending in a zero unit. For example "ab\0c\0"
    // with `valueCount` 2 gives "ab" and "c".
    const char16_t* next = reinterpret_cast<const char16_t*>(*request.strValues);
    const char16_t* end = next + BMhGetSize(request.strValues) / static_cast<GSSize>(sizeof(char16_t));
    try {
        // The walk stops at `valueCount` texts or at the handle's end, whichever comes first; a
        // last text with no terminator is taken up to the end.
        for (Int16 i = 0; i < request.valueCount && next < end; ++i) {
            const char16_t* terminator = next;
            while (terminator < end && *terminator != u'\0')
                ++terminator;
            texts->Push(GS::UniString::FromUtf16(std::u16string_view(next, terminator - next)));
            next = terminator + 1;
        }
    } catch (const std::bad_alloc&) {
        return APIERR_MEMFULL;
    } catch (const GS::OutOfMemoryException&) {
        return APIERR_MEMFULL;
    }
    return NoError;
}

GSErrCode ZR_Params::SetRealValue(const char* name, double value)
{
    if (error != NoError)
        return error;
    // A fresh change record each time keeps values from an earlier change from being sent again.
    changeRequest = HostChangeParamRecord{};
    ZR_CopyText(changeRequest.name, sizeof changeRequest.name, name);
    changeRequest.realValue = value;
    error = HostChangeParameter(&changeRequest);
    if (error != NoError)
        ZR_ReportError("ZR_Params::SetRealValue() [%s] error : %d", name, static_cast<int>(error));
    return error;
}

GSErrCode ZR_Params::GetParamValuesID(const char* name)
{
    if (error != NoError)
        return error;
    // The handles of the previous query are freed before the record is reset, since resetting
    // would lose them.
    FreeValueHandles();
    valueRequest = HostParamValuesRecord{};
    ZR_CopyText(valueRequest.name, sizeof valueRequest.name, name);
    error = HostGetParamValues(&valueRequest);
    if (error != NoError)
        ZR_ReportError("ZR_Params::GetParamValuesID() error : %d", static_cast<int>(error));
    return error;
}

GSErrCode ZR_Params::GetParamValuesStr(const char* name)
{
    // The list is cleared first, so a failed read leaves it empty.
    values.Clear();
    if (GetParamValuesID(name) != NoError) {
        FreeValueHandles();
        ZR_ReportError("ZR_Params::GetParamValuesStr() error : %d", static_cast<int>(error));
        return error;
    }
    error = ZR_ReadValueTexts(valueRequest, &values);
    FreeValueHandles();
    return error;
}

Int32 ZR_Params::FindValueIndex(const char* name, const GS::UniString& text)
{
    if (error != NoError || GetParamValuesStr(name) != NoError)
        return -1;
    // The first equal text wins; -1 means the value is absent or a read failed.
    for (USize i = 0; i < values.GetSize(); ++i)
        if (values[i] == text)
            return static_cast<Int32>(i);
    return -1;
}

GSErrCode ZR_Params::SetStrValue(const char* name, Int32 index)
{
    if (error != NoError)
        return error;
    // The buffer is zeroed, so whatever is copied stays terminated.
    char16_t value[HostParStringSize] = {};
    if (GetParamValuesStr(name) == NoError) {
        // An index outside the list, or a text too long to fit beside its terminator, gives
        // `APIERR_BADPARS`. A failed value read has already set `error`, so the change is skipped
        // too.
        if (index < 0 || static_cast<USize>(index) >= values.GetSize() ||
            values[static_cast<USize>(index)].GetLength() >= HostParStringSize)
            error = APIERR_BADPARS;
        else
            values[static_cast<USize>(index)].Utf16().copy(value, HostParStringSize - 1);
    }
    if (error == NoError) {
        changeRequest = HostChangeParamRecord{};
        ZR_CopyText(changeRequest.name, sizeof changeRequest.name, name);
        changeRequest.uStrValue = value;
        error = HostChangeParameter(&changeRequest);
        // The pointer to the local buffer is cleared so that the held change record never points
        // at released stack memory.
        changeRequest.uStrValue = nullptr;
    }
    if (error != NoError)
        ZR_ReportError("ZR_Params::SetStrValue() error : %d", static_cast<int>(error));
    return error;
}
