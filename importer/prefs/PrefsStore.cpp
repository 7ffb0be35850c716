/*
 * Implements lookup, reset and the typed getters and setters of prefsClass. initPrefsStore records
 * the storage arguments and calls the virtual declareItems, which fills the item list before any
 * lookup can succeed. The getters and setters find an item by a linear search on its id, turn the
 * caller's element argument into a real index through resolveElement, then read or write the
 * vector alternative matching the item's type. Unknown ids and type mismatches are reported with a
 * beep and report lines rather than thrown.
 */
#include "prefs/PrefsStore.hpp"

#include <cstring>
#include <string>
#include <utility>

#include "HostAPI/Shell.h"
#include "base/ReportLog.hpp"

namespace {

template <typename T>
T* valueAt(prefsItem& item, int index)
{
    // Null when the item holds another alternative or the index lies outside the vector, so a
    // mismatch never indexes past the data.
    auto* values = std::get_if<std::vector<T>>(&item.data);
    return values != nullptr && index >= 0 && static_cast<USize>(index) < values->size() ? &(*values)[index] : nullptr;
}

template <typename T>
const T* valueAt(const prefsItem& item, int index)
{
    // The const_cast only lets both overloads share one body; nothing is written through it.
    return valueAt<T>(const_cast<prefsItem&>(item), index);
}

}  // namespace

void reportPrefsTypeError(const prefsItem& item, const char* callerText, UInt8 storageMode)
{
    WinBeep();
    std::string line = std::string("prefsClass internal ERROR (") + (callerText != nullptr ? callerText : "") +
                       ")  id:" + std::to_string(item.id) + "  prefs:" + std::to_string(storageMode);
    reportString(line.c_str());
    if (item.name != nullptr)
        reportString((std::string("Name:") + item.name).c_str());
    reportString(("Type:" + std::to_string(item.type)).c_str());
}

namespace archiCad {

void prefsClass::initPrefsStore(UInt8 storageMode, Int16 elementIndex, const char* elementGuidText)
{
    mode = storageMode;
    element = elementIndex;
    guidText = elementGuidText != nullptr ? elementGuidText : "";
    declareItems();
}

const prefsItem* prefsClass::findPrefsItem(Int16 id, const char* callerText) const
{
    // First match wins, so a later item with a duplicate id is never reached.
    for (const prefsItem& item : itemList)
        if (item.id == id)
            return &item;
    WinBeep();
    std::string line = std::string("Rendaxo plugin internal ERROR ") + (callerText != nullptr ? callerText : "") +
                       " ! Not initialized id:" + std::to_string(id);
    reportString(line.c_str());
    return nullptr;
}

prefsItem* prefsClass::findPrefsItem(Int16 id, const char* callerText)
{
    return const_cast<prefsItem*>(std::as_const(*this).findPrefsItem(id, callerText));
}

int prefsClass::findPrefsItemByName(const char* name) const
{
    // Items without a name never match; the answer is an index into items(), not an id.
    if (name == nullptr)
        return -1;
    for (USize i = 0; i < itemList.size(); ++i)
        if (itemList[i].name != nullptr && std::strcmp(itemList[i].name, name) == 0)
            return static_cast<int>(i);
    return -1;
}

void prefsClass::resetPrefsToDefaults()
{
    for (prefsItem& item : itemList) {
        std::visit(
            [&](auto& values) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(values)>, std::monostate>) {
                    // Copies the default, kept at position count, over the count working values;
                    // the minimum and maximum after it stay untouched. Monostate items and vectors
                    // no longer than count are skipped.
                    if (values.size() > item.count)
                        for (USize i = 0; i < item.count; ++i)
                            values[i] = values[item.count];
                }
            },
            item.data);
    }
}

int prefsClass::resolveElement(const prefsItem& item, Int8 elementArgument) const
{
    // Example: element -1 on an item whose indexKey list currently holds 3 resolves to index 2,
    // and a list value of 0 gives -1. Any index outside 0 to count-1 answers -1, so the default
    // and limits stored after the values are unreachable through the accessors.
    int index = elementArgument;
    if (elementArgument == -1) {
        if (item.indexKey == -1)
            index = 0;
        else
            index = getInt(item.indexKey, 0) - 1;
    }
    return index >= 0 && index < item.count ? index : -1;
}

Int16 prefsClass::getResId(Int16 id) const
{
    const prefsItem* item = findPrefsItem(id, "getResId");
    // The item's dialog item number, or 0 for an unknown id.
    return item != nullptr ? static_cast<Int16>(item->dialogItem) : Int16(0);
}

Int32 prefsClass::getInt(Int16 id, Int8 elementArgument) const
{
    const prefsItem* item = findPrefsItem(id, "getInt");
    if (item == nullptr)
        return 0;
    int index = resolveElement(*item, elementArgument);
    if (index < 0)
        return 0;
    switch (item->type) {
        // A bool reads as 0 or 1 whatever nonzero byte is stored.
        case prefsBool: return *valueAt<UInt8>(*item, index) != 0 ? 1 : 0;
        case prefsInt8: return *valueAt<Int8>(*item, index);
        case prefsList: return *valueAt<Int16>(*item, index);
        case prefsInt32: return *valueAt<Int32>(*item, index);
        default: reportPrefsTypeError(*item, "- getInt", mode); return 0;
    }
}

double prefsClass::getDouble(Int16 id, Int8 elementArgument) const
{
    const prefsItem* item = findPrefsItem(id, "getDouble");
    if (item == nullptr)
        return 0.0;
    int index = resolveElement(*item, elementArgument);
    if (index < 0)
        return 0.0;
    switch (item->type) {
        // A float item is widened to double on the way out.
        case prefsFloat: return *valueAt<float>(*item, index);
        case prefsDouble: return *valueAt<double>(*item, index);
        default: reportPrefsTypeError(*item, "- getDouble", mode); return 0.0;
    }
}

const char16_t* prefsClass::getString(Int16 id, Int8 elementArgument) const
{
    const prefsItem* item = findPrefsItem(id, "getString");
    if (item == nullptr)
        return nullptr;
    int index = resolveElement(*item, elementArgument);
    if (index < 0)
        return nullptr;
    if (item->type != prefsUniString) {
        reportPrefsTypeError(*item, "- getString", mode);
        return nullptr;
    }
    return valueAt<GS::UniString>(*item, index)->ToUStr();
}

prefsItem* prefsClass::findForSetter(Int16 id, const char* callerText, int* index)
{
    // Shared front of the setters: *index carries the element argument in and the resolved index
    // out. The set flag is raised as soon as the id is found, before the element is checked.
    prefsItem* item = findPrefsItem(id, callerText);
    if (item == nullptr)
        return nullptr;
    item->flags |= prefsItemSetFlag;
    *index = resolveElement(*item, static_cast<Int8>(*index));
    return *index < 0 ? nullptr : item;
}

bool prefsClass::set(Int16 id, Int32 value, Int8 elementArgument)
{
    int index = elementArgument;
    prefsItem* item = findForSetter(id, "set(Int32)", &index);
    if (item == nullptr)
        return false;
    switch (item->type) {
        // Plain narrowing casts, no range check: 300 stored into an Int8 item becomes 44, and 256
        // into a bool becomes 0.
        case prefsBool: *valueAt<UInt8>(*item, index) = static_cast<UInt8>(value); break;
        case prefsInt8: *valueAt<Int8>(*item, index) = static_cast<Int8>(value); break;
        case prefsList: *valueAt<Int16>(*item, index) = static_cast<Int16>(value); break;
        case prefsInt32: *valueAt<Int32>(*item, index) = value; break;
        default: reportPrefsTypeError(*item, "- set(Int32)", mode); break;
    }
    return true;
}

bool prefsClass::set(Int16 id, double value, Int8 elementArgument)
{
    int index = elementArgument;
    prefsItem* item = findForSetter(id, "set(double)", &index);
    if (item == nullptr)
        return false;
    switch (item->type) {
        // Narrowed to float, keeping about seven significant digits.
        case prefsFloat: *valueAt<float>(*item, index) = static_cast<float>(value); break;
        case prefsDouble: *valueAt<double>(*item, index) = value; break;
        default: reportPrefsTypeError(*item, "- set(double)", mode); break;
    }
    return true;
}

bool prefsClass::set(Int16 id, const vector3D& value, Int8 elementArgument)
{
    int index = elementArgument;
    prefsItem* item = findForSetter(id, "set(vector3D)", &index);
    if (item == nullptr)
        return false;
    if (item->type == prefsVector3D)
        *valueAt<vector3D>(*item, index) = value;
    else
        reportPrefsTypeError(*item, "- set(vector3D)", mode);
    return true;
}

bool prefsClass::set(Int16 id, const GS::UniString& value, Int8 elementArgument)
{
    int index = elementArgument;
    prefsItem* item = findForSetter(id, "set(UniString)", &index);
    if (item == nullptr)
        return false;
    if (item->type == prefsUniString)
        *valueAt<GS::UniString>(*item, index) = value;
    else
        reportPrefsTypeError(*item, "- set(UniString)", mode);
    return true;
}

bool prefsClass::set(Int16 id, const char16_t* value, Int8 elementArgument)
{
    // A null pointer stores an empty text rather than failing.
    return set(id, value != nullptr ? GS::UniString(value) : GS::UniString(), elementArgument);
}

}  // namespace archiCad
