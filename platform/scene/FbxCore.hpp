// The object model of the scene platform: objects with unique ids, names and typed properties
// that other objects connect to, the manager that owns them, IO settings and status codes.
#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FbxMath.hpp"

using FbxLongLong = std::int64_t;
using FbxUInt64 = std::uint64_t;

class FbxManager;
class FbxObject;
struct FbxTakeInfo;

// A named value of an object: one double, three doubles or a text, plus the objects connected
// to it as sources (textures on a material's colour, file textures on a layered texture).
class FbxProperty {
public:
    struct Record {
        std::string name;
        FbxDouble3 value;
        int width = 1;  // 1 for a number, 3 for a colour or vector
        std::vector<FbxObject*> sources;
        // The sources of each class asked for, picked out of `sources` once, so that a walk over
        // them by index takes time in proportion to their number. A class asked for later is
        // added at the end, which leaves the lists picked before where they are.
        mutable std::list<std::pair<std::type_index, std::vector<FbxObject*>>> sourcesByClass;
    };

    FbxProperty() = default;
    explicit FbxProperty(Record* record) : record(record) {}

    bool IsValid() const { return record != nullptr; }
    const char* GetName() const { return record ? record->name.c_str() : ""; }
    // True for a colour or vector (three doubles), false for one number.
    bool IsTriple() const { return record && record->width == 3; }
    template <class T>
    T Get() const;
    void Set(double value);
    void Set(const FbxDouble3& value);

    bool ConnectSrcObject(FbxObject* object);
    template <class T>
    int GetSrcObjectCount() const;
    template <class T>
    T* GetSrcObject(int index) const;
    // The sources of that class, in the order they were connected; null without a record. What
    // it answers stays valid, and the same, while no source is connected to the property (asking
    // for other classes in between changes nothing of it).
    template <class T>
    const std::vector<FbxObject*>* sourcesOf() const;

private:
    Record* record = nullptr;
};

class FbxObject {
public:
    virtual ~FbxObject();
    FbxObject(const FbxObject&) = delete;
    FbxObject& operator=(const FbxObject&) = delete;

    FbxUInt64 GetUniqueID() const { return uniqueId; }
    const char* GetName() const { return name.c_str(); }
    void SetName(const char* newName) { name = newName ? newName : ""; }
    FbxManager* GetFbxManager() const { return manager; }

    // True when the object is of that class or of a class derived from it.
    template <class T>
    bool Is() const
    {
        if constexpr (std::is_same_v<T, FbxObject>) {
            return true;
        } else {
            return dynamic_cast<const T*>(this) != nullptr;
        }
    }

    // The named property; invalid when the object has none of that name.
    FbxProperty FindProperty(const char* propertyName) const;
    // Adds the property with that value, or sets it when the object has it already.
    FbxProperty AddProperty(const char* propertyName, double value);
    FbxProperty AddProperty(const char* propertyName, const FbxDouble3& value);
    // The object's properties in the order they were added.
    int GetPropertyCount() const { return int(properties.size()); }
    FbxProperty GetPropertyAt(int index) const
    {
        return index >= 0 && index < GetPropertyCount() ? FbxProperty(properties[index].get()) : FbxProperty();
    }

protected:
    FbxObject(FbxManager& manager, const char* name);

private:
    // Objects of a few properties look them up one by one; from this many on, through an index by
    // name, so that an object of very many properties (a damaged handover) takes time in proportion.
    static constexpr std::size_t indexedFrom = 16;

    FbxProperty::Record* findRecord(std::string_view propertyName) const;

    FbxManager* manager;
    FbxUInt64 uniqueId;
    std::string name;
    std::vector<std::unique_ptr<FbxProperty::Record>> properties;
    // The properties by name once there are indexedFrom of them (the names are the records' own).
    std::unordered_map<std::string_view, FbxProperty::Record*> propertiesByName;
};

template <>
double FbxProperty::Get<double>() const;
template <>
FbxDouble3 FbxProperty::Get<FbxDouble3>() const;

template <class T>
const std::vector<FbxObject*>* FbxProperty::sourcesOf() const
{
    if (!record) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, FbxObject>) {
        return &record->sources;
    } else {
        for (const auto& [type, picked] : record->sourcesByClass) {
            if (type == typeid(T)) {
                return &picked;
            }
        }
        std::vector<FbxObject*> picked;
        for (FbxObject* source : record->sources) {
            if (source->Is<T>()) {
                picked.push_back(source);
            }
        }
        return &record->sourcesByClass.emplace_back(typeid(T), std::move(picked)).second;
    }
}

template <class T>
int FbxProperty::GetSrcObjectCount() const
{
    const std::vector<FbxObject*>* sources = sourcesOf<T>();
    return sources ? int(sources->size()) : 0;
}

template <class T>
T* FbxProperty::GetSrcObject(int index) const
{
    const std::vector<FbxObject*>* sources = sourcesOf<T>();
    return sources && index >= 0 && std::size_t(index) < sources->size() ? static_cast<T*>((*sources)[index]) : nullptr;
}

// Result of a platform call that can fail.
class FbxStatus {
public:
    enum EStatusCode {
        eSuccess = 0,
        eFailure = 1,
        eInsufficientMemory = 2,
        eInvalidParameter = 3,
        eIndexOutOfRange = 4,
        ePasswordError = 5,
        eInvalidFileVersion = 6,
        eInvalidFile = 7,
        // The reader's handover was refused for its size, not for damage: its records would take
        // more memory than the bytes that came allow.
        eRefusedForSize = 8,
    };

    EStatusCode GetCode() const { return code; }
    const char* GetErrorString() const { return code == eSuccess ? "Success" : message.c_str(); }
    void SetCode(EStatusCode newCode, const std::string& text = std::string())
    {
        code = newCode;
        message = text;
    }
    void Clear() { SetCode(eSuccess); }
    bool Error() const { return code != eSuccess; }

private:
    EStatusCode code = eSuccess;
    std::string message;
};

// What a reader's caller keeps of each animation stack it is told of, beyond the stack itself
// (the lines that report it), in bytes.
using FbxAnimStackCost = std::function<std::uint64_t(const FbxTakeInfo&)>;

// Reading switches by path ("Import|AdvOptGrp|FileFormat|Fbx|Material"): booleans and texts; and
// what the caller keeps of each animation stack, which a reader that hands the stacks over charges
// with each against the memory the handover may take (none unless set).
class FbxIOSettings : public FbxObject {
public:
    static FbxIOSettings* Create(FbxManager* manager, const char* name);

    void SetBoolProp(const char* path, bool value);
    bool GetBoolProp(const char* path, bool defaultValue) const;
    void SetStringProp(const char* path, const char* value);
    std::string GetStringProp(const char* path, const char* defaultValue) const;

    void SetAnimStackCost(FbxAnimStackCost cost) { animStackCost = std::move(cost); }
    const FbxAnimStackCost& GetAnimStackCost() const { return animStackCost; }

private:
    using FbxObject::FbxObject;
    struct Switch {
        std::string path;
        std::string text;
        bool value = false;
    };
    const Switch* find(const char* path) const;
    Switch& findOrAdd(const char* path);
    std::vector<Switch> switches;
    FbxAnimStackCost animStackCost;
};

// Creates and owns every platform object; destroying it destroys all it still owns.
class FbxManager {
public:
    static FbxManager* Create();
    void Destroy();

    void SetIOSettings(FbxIOSettings* settings) { ioSettings = settings; }
    FbxIOSettings* GetIOSettings() const { return ioSettings; }
    // The FBX file version this platform reads and writes as its own.
    static void GetFileFormatVersion(int& major, int& minor, int& revision);

    // Takes the object into the manager's ownership and answers it.
    template <class T>
    T* Adopt(std::unique_ptr<T> object)
    {
        T* raw = object.get();
        owned.push_back(std::move(object));
        return raw;
    }
    // Destroys an object the manager owns now.
    void DestroyObject(FbxObject* object);
    FbxUInt64 NextUniqueId() { return ++lastUniqueId; }

private:
    FbxManager() = default;
    ~FbxManager();
    std::vector<std::unique_ptr<FbxObject>> owned;
    FbxIOSettings* ioSettings = nullptr;
    FbxUInt64 lastUniqueId = 0;
};
