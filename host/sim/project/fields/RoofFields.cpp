/*
 * Registers the roof record's fields by name, byte offset in HostRoofRecord and value kind.
 * pivotLine is read as a sector, and poly is read as Int32 and is the only entry that passes
 * sizeof(HostPolygon) and true.
 */
#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using RoofRecord = HostRoofRecord;
const ElementFieldRegistration roofFields(HostRoofID, {
    {"roofClass", offsetof(RoofRecord, roofClass), FieldKind::Int32},
    {"pen", offsetof(RoofRecord, pen), FieldKind::Int16},
    {"thickness", offsetof(RoofRecord, thickness), FieldKind::Double},
    {"angle", offsetof(RoofRecord, angle), FieldKind::Double},
    {"level", offsetof(RoofRecord, level), FieldKind::Double},
    {"pivotLine", offsetof(RoofRecord, pivotLine), FieldKind::Sector},
    {"posSign", offsetof(RoofRecord, posSign), FieldKind::Bool},
    {"poly", offsetof(RoofRecord, poly), FieldKind::Int32, sizeof(HostPolygon), true},
});
}  // namespace
}  // namespace sim::project
