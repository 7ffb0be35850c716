// The named fields of the element records, per element type: what the project file reads and
// writes, what a change mask marks (a field is marked by a non-zero first byte in the mask), and
// what moving an element shifts. Each type's table lives in fields/<Type>Fields.cpp and registers
// itself; a new field is added to the record's struct and to its type's table.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HostAPI/Elements.h"

namespace sim::project {

enum class FieldKind {
    Int16,
    Int32,
    UInt8,
    Bool,
    Double,      // a length, level or angle: finite and within the plan's extent
    Sweep,       // the angle an arc sweeps: within one turn either way
    Coord,       // two doubles, a plan point within the plan's extent
    Sector,      // two plan points
    FourCC,      // written as four characters
    Guid,
    Utf16Text,   // size = bytes of the char16_t array
};

struct ElementField {
    const char* name;
    size_t offset;
    FieldKind kind;
    size_t size = 0;          // bytes; 0: the kind's own size
    bool hostOwned = false;   // kept by the host: not read from files, not changed by masks

    size_t Size() const;
};

// Registers the fields of one element type (once per type; later calls append).
void RegisterElementFields(Int32 typeID, std::vector<ElementField> fields);
struct ElementFieldRegistration {
    ElementFieldRegistration(Int32 typeID, std::vector<ElementField> fields) { RegisterElementFields(typeID, std::move(fields)); }
};

// The head's fields and then the type's own, in offset order.
const std::vector<ElementField>& FieldsOf(Int32 typeID);

// Element type names of the project file ("wall", "polyline" ...); 0 when unknown.
Int32 ElementTypeFromName(const std::string& name);
std::string ElementTypeName(Int32 typeID);

// Field values between a record and JSON. Reading throws std::runtime_error naming the field.
nlohmann::json FieldToJson(const HostElementRecord& record, const ElementField& field);
void FieldFromJson(HostElementRecord& record, const ElementField& field, const nlohmann::json& value);
// Every field that differs from the reference record (the type's default), by name.
nlohmann::json FieldsToJson(const HostElementRecord& record, const HostElementRecord& reference);
// Sets the named fields of the object; a name the type does not have is an error.
void FieldsFromJson(HostElementRecord& record, const nlohmann::json& fields);

// Copies into target the fields (and loose bytes) that the mask marks, except the host-owned ones
// and the type and guid.
void ApplyFieldMask(HostElementRecord& target, const HostElementRecord& source, const HostElementRecord& mask);

// Moves every plan point of the record by (dx, dy).
void ShiftRecordPoints(HostElementRecord& record, double dx, double dy);

}  // namespace sim::project
