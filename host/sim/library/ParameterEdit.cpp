// 'OPAR' open (mode by the owner record), 'GPAR' the current values, 'CHGP' one change, 'GPVL' a
// value list, 'CPAR' close.
#include <cstring>

#include "FunctionRegistry.hpp"
#include "Libraries.hpp"
#include "LibraryText.hpp"
#include "ParameterEdits.hpp"
#include "ParameterValues.hpp"
#include "PartContents.hpp"

namespace sim::library {
namespace {

// The object tool's default (null guid) or a placed object, from the element database.
std::optional<ParameterEdits::Edit> ObjectEdit(Libraries& libraries, const PlacedObjectReader& reader,
                                               const HostParamOwner& owner)
{
    std::optional<PlacedObject> object;
    // A null guid selects the object tool's default and any other guid a placed object; when the
    // matching reader is unset, object stays empty and Open answers APIERR_BADID.
    if (owner.guid.IsNull() && reader.objectToolDefault)
        object = reader.objectToolDefault(libraries.TheHost());
    else if (!owner.guid.IsNull() && reader.placedObject)
        object = reader.placedObject(libraries.TheHost(), owner.guid);
    if (!object)
        return std::nullopt;
    // The values are copied out of the local object read here, so the edit holds its own set.
    return ParameterEdits::Edit{object->libIndex, object->values};
}

// 'OPAR': (HostParamOwner*).
GSErrCode Open(AddOn& addOn, void* p1, void*, void*)
{
    const auto* owner = static_cast<const HostParamOwner*>(p1);
    if (owner == nullptr)
        return APIERR_BADPARS;
    ParameterEdits& edits = addOn.host->Get<ParameterEdits>();
    // Only one edit may be open at a time: a second 'OPAR' before 'CPAR' is refused and leaves the
    // open edit as it was.
    if (edits.IsOpen())
        return APIERR_NESTING;
    Libraries& libraries = addOn.host->Get<Libraries>();
    std::optional<ParameterEdits::Edit> edit;
    // Part-defaults mode needs typeId 0, a null guid and a positive libIndex; typeId 0 with an
    // index of 0 or less falls through to APIERR_BADPARS.
    if (owner->typeId == 0 && owner->guid.IsNull() && owner->libIndex > 0) {
        const LibraryPart* part = libraries.PartByIndex(owner->libIndex);
        if (part == nullptr)
            return APIERR_BADINDEX;
        edit = ParameterEdits::Edit{part->index, {}};
        // The edit starts from the part's stored parameters, so a part without parameters answers
        // APIERR_NOLIBSECT here.
        if (GSErrCode result = ParametersOf(libraries, *part, &edit->values); result != NoError)
            return result;
    } else if (owner->typeId == HostParamOwner_Object) {
        edit = ObjectEdit(libraries, libraries.Reader(), *owner);
        if (!edit)
            return APIERR_BADID;
    } else {
        return APIERR_BADPARS;
    }
    // The script runs once on open with an empty name, so the first 'GPAR' already sees its
    // results; an object whose libIndex names no part is still opened, only without a script.
    if (const LibraryPart* part = libraries.PartByIndex(edit->libIndex))
        RunParameterScript(*part, edit->values, "");
    // The edit is stored only after every check has passed, so a failed open leaves the area
    // closed and the open count unchanged.
    edits.edit = std::move(edit);
    ++edits.opened;
    return NoError;
}

// 'GPAR': (HostGetParamsRecord*).
GSErrCode Current(AddOn& addOn, void* p1, void*, void*)
{
    auto* record = static_cast<HostGetParamsRecord*>(p1);
    if (record == nullptr)
        return APIERR_BADPARS;
    ParameterEdits& edits = addOn.host->Get<ParameterEdits>();
    if (!edits.IsOpen())
        return APIERR_REFUSEDCMD;
    const ParameterSet& values = edits.edit->values;
    // A new handle is made on each call, with each record's index set to its position; count is
    // the list size without A and B, which come through a and b.
    record->params = HandleFromList(values.list);
    if (record->params == nullptr)
        return APIERR_MEMFULL;
    record->a = values.a;
    record->b = values.b;
    record->count = static_cast<Int32>(values.list.size());
    return NoError;
}

// 'CHGP': (HostChangeParamRecord*).
GSErrCode Change(AddOn& addOn, void* p1, void*, void*)
{
    const auto* record = static_cast<const HostChangeParamRecord*>(p1);
    if (record == nullptr)
        return APIERR_BADPARS;
    ParameterEdits& edits = addOn.host->Get<ParameterEdits>();
    if (!edits.IsOpen())
        return APIERR_REFUSEDCMD;
    // realValue is always taken; ChangeValue uses the text for a string parameter and ignores the
    // number there, and refuses any text for a number parameter or for A and B.
    ParameterValue value;
    value.number = record->realValue;
    if (record->uStrValue != nullptr)
        value.text = WideField(record->uStrValue, HostParStringSize);
    // The part may be null when libIndex names no part; ChangeValue then checks only the kind of
    // value and skips value lists and the script.
    const LibraryPart* part = addOn.host->Get<Libraries>().PartByIndex(edits.edit->libIndex);
    return ChangeValue(part, edits.edit->values, NarrowField(record->name, HostParNameSize), value);
}

// Packs the texts one after another, each followed by a zero unit: for "Round" and "Flat" that is
// 6 + 5 = 11 units, 22 bytes. The block is zero-filled, so the terminators need no writing.
GSHandle TextsHandle(const std::vector<std::u16string>& texts)
{
    USize units = 0;
    for (const std::u16string& text : texts)
        units += text.size() + 1;
    GSHandle handle = BMhAllClear(static_cast<GSSize>(units * sizeof(char16_t)));
    if (handle == nullptr)
        return nullptr;
    char16_t* out = reinterpret_cast<char16_t*>(*handle);
    for (const std::u16string& text : texts) {
        std::copy(text.begin(), text.end(), out);
        out += text.size() + 1;
    }
    return handle;
}

// 'GPVL': (HostParamValuesRecord*).
GSErrCode Values(AddOn& addOn, void* p1, void*, void*)
{
    auto* record = static_cast<HostParamValuesRecord*>(p1);
    if (record == nullptr)
        return APIERR_BADPARS;
    // The outputs are cleared first, so every failure, a closed edit included, leaves null handles
    // and a count of 0.
    record->strValues = nullptr;
    record->realValues = nullptr;
    record->valueCount = 0;
    ParameterEdits& edits = addOn.host->Get<ParameterEdits>();
    if (!edits.IsOpen())
        return APIERR_REFUSEDCMD;
    const LibraryPart* part = addOn.host->Get<Libraries>().PartByIndex(edits.edit->libIndex);
    ValueList list;
    if (GSErrCode result = ValueListOf(part, edits.edit->values, NarrowField(record->name, HostParNameSize), &list);
        result != NoError)
        return result;
    // Texts win when a list has both kinds; a parameter without a list, and A or B, answer NoError
    // with both handles null.
    if (!list.texts.empty()) {
        record->strValues = TextsHandle(list.texts);
        if (record->strValues == nullptr)
            return APIERR_MEMFULL;
        record->valueCount = static_cast<Int16>(list.texts.size());
    } else if (!list.numbers.empty()) {
        GSHandle handle = nullptr;
        if (BMPtrToHandle(list.numbers.data(), &handle, static_cast<GSSize>(list.numbers.size() * sizeof(double))) !=
                NoError ||
            handle == nullptr)
            return APIERR_MEMFULL;
        record->realValues = handle;
        record->valueCount = static_cast<Int16>(list.numbers.size());
    }
    return NoError;
}

// 'CPAR'.
GSErrCode Close(AddOn& addOn, void*, void*, void*)
{
    ParameterEdits& edits = addOn.host->Get<ParameterEdits>();
    // A close with nothing open is refused but counted, which makes unbalanced calls visible
    // through StrayCloseCount.
    if (!edits.IsOpen()) {
        ++edits.strayCloses;
        return APIERR_REFUSEDCMD;
    }
    // Resetting drops the edit's values; nothing is written back to a part or an object.
    edits.edit.reset();
    ++edits.closed;
    return NoError;
}

// All five requests go to the Utility dispatcher under their four-character codes.
void RegisterParameterEdit(FunctionRegistry& registry)
{
    registry.AddRequest(Dispatcher::Utility, FourCC("OPAR"), Open);
    registry.AddRequest(Dispatcher::Utility, FourCC("GPAR"), Current);
    registry.AddRequest(Dispatcher::Utility, FourCC("CHGP"), Change);
    registry.AddRequest(Dispatcher::Utility, FourCC("GPVL"), Values);
    registry.AddRequest(Dispatcher::Utility, FourCC("CPAR"), Close);
}

const AreaRegistration parameterEditArea(RegisterParameterEdit);

}  // namespace
}  // namespace sim::library
