/*
 * Implements the basic object model. Objects hold named properties, and each property stores one
 * or three doubles plus a list of connected source objects. IO settings hold boolean and text
 * switches keyed by a path string. The manager hands out unique ids, owns every object adopted
 * into it, and destroys them newest first. Property lookup scans the list linearly until the count
 * reaches indexedFrom. From then on it uses a name map, which AddProperty keeps filled.
 */
#include "FbxCore.hpp"

#include <algorithm>
#include <cstring>

FbxObject::FbxObject(FbxManager& owner, const char* objectName)
    : manager(&owner), uniqueId(owner.NextUniqueId()), name(objectName ? objectName : "")
{
}

FbxObject::~FbxObject() = default;

// Below indexedFrom the map is empty, so the vector is scanned and the first record with an equal
// name wins. At or above it, the map holds every record, because AddProperty indexes them all at
// the moment the count reaches the threshold.
FbxProperty::Record* FbxObject::findRecord(std::string_view propertyName) const
{
    if (properties.size() >= indexedFrom) {
        const auto found = propertiesByName.find(propertyName);
        return found == propertiesByName.end() ? nullptr : found->second;
    }
    for (const auto& record : properties) {
        if (record->name == propertyName) {
            return record.get();
        }
    }
    return nullptr;
}

FbxProperty FbxObject::FindProperty(const char* propertyName) const { return FbxProperty(findRecord(propertyName)); }

FbxProperty FbxObject::AddProperty(const char* propertyName, double value)
{
    FbxProperty::Record* record = findRecord(propertyName);
    if (!record) {
        properties.push_back(std::make_unique<FbxProperty::Record>());
        record = properties.back().get();
        record->name = propertyName;
        // Reaching the threshold indexes all existing records in one pass, and each later record
        // is added singly. Records live behind unique_ptr, so the raw pointers in the map stay
        // valid as the vector grows.
        if (properties.size() == indexedFrom) {
            for (const auto& indexed : properties) {
                propertiesByName.emplace(indexed->name, indexed.get());
            }
        } else if (properties.size() > indexedFrom) {
            propertiesByName.emplace(record->name, record);
        }
    }
    // A name that already exists is reused rather than duplicated, and its value is overwritten as
    // a one-wide scalar.
    FbxProperty property(record);
    property.Set(value);
    return property;
}

FbxProperty FbxObject::AddProperty(const char* propertyName, const FbxDouble3& value)
{
    // Creates or reuses the record through the scalar overload, then widens it to three
    // components.
    FbxProperty property = AddProperty(propertyName, 0.0);
    property.Set(value);
    return property;
}

template <>
double FbxProperty::Get<double>() const
{
    return record ? record->value[0] : 0.0;
}

template <>
FbxDouble3 FbxProperty::Get<FbxDouble3>() const
{
    if (!record) {
        return FbxDouble3();
    }
    // A scalar is broadcast: after Set(0.5), this returns (0.5, 0.5, 0.5).
    if (record->width == 1) {
        return FbxDouble3(record->value[0], record->value[0], record->value[0]);
    }
    return record->value;
}

void FbxProperty::Set(double value)
{
    if (record) {
        record->value = FbxDouble3(value, 0.0, 0.0);
        record->width = 1;
    }
}

void FbxProperty::Set(const FbxDouble3& value)
{
    if (record) {
        record->value = value;
        record->width = 3;
    }
}

bool FbxProperty::ConnectSrcObject(FbxObject* object)
{
    if (!record || !object) {
        return false;
    }
    record->sources.push_back(object);
    // Discards the per-class view of the sources so that none of it predates the source just
    // added.
    record->sourcesByClass.clear();
    return true;
}

FbxIOSettings* FbxIOSettings::Create(FbxManager* manager, const char* name)
{
    return manager->Adopt(std::unique_ptr<FbxIOSettings>(new FbxIOSettings(*manager, name)));
}

const FbxIOSettings::Switch* FbxIOSettings::find(const char* path) const
{
    // Exact match on the path, and the first entry found wins.
    for (const Switch& entry : switches) {
        if (entry.path == path) {
            return &entry;
        }
    }
    return nullptr;
}

FbxIOSettings::Switch& FbxIOSettings::findOrAdd(const char* path)
{
    for (Switch& entry : switches) {
        if (entry.path == path) {
            return entry;
        }
    }
    // A new switch starts with empty text and false. One entry per path carries both the boolean
    // and the text.
    switches.push_back(Switch{path, std::string(), false});
    return switches.back();
}

void FbxIOSettings::SetBoolProp(const char* path, bool value) { findOrAdd(path).value = value; }

bool FbxIOSettings::GetBoolProp(const char* path, bool defaultValue) const
{
    const Switch* entry = find(path);
    return entry ? entry->value : defaultValue;
}

void FbxIOSettings::SetStringProp(const char* path, const char* value) { findOrAdd(path).text = value ? value : ""; }

std::string FbxIOSettings::GetStringProp(const char* path, const char* defaultValue) const
{
    const Switch* entry = find(path);
    // A missing path yields the default, and a null default yields an empty string.
    return entry ? entry->text : std::string(defaultValue ? defaultValue : "");
}

FbxManager* FbxManager::Create() { return new FbxManager(); }

void FbxManager::Destroy() { delete this; }

FbxManager::~FbxManager()
{
    // Newest first: a scene goes before the settings it was read with.
    while (!owned.empty()) {
        owned.pop_back();
    }
}

void FbxManager::GetFileFormatVersion(int& major, int& minor, int& revision)
{
    major = 7;
    minor = 4;
    revision = 0;
}

void FbxManager::DestroyObject(FbxObject* object)
{
    // A pointer the manager does not own is ignored. Erasing the entry destroys the object.
    auto found = std::find_if(owned.begin(), owned.end(), [object](const auto& entry) { return entry.get() == object; });
    if (found != owned.end()) {
        // Clears the stored settings pointer first so that GetIOSettings does not return a
        // destroyed object.
        if (object == ioSettings) {
            ioSettings = nullptr;
        }
        owned.erase(found);
    }
}
