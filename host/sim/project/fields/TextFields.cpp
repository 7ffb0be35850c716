/*
 * Registers the text record's fields by name, byte offset in HostTextRecord and value kind. Every
 * entry is a single value with no extra arguments, and loc is the only coordinate. The table is
 * built at static initialization, when the namespace-scope registration object is constructed.
 */
#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using TextRecord = HostTextRecord;
const ElementFieldRegistration textFields(HostTextID, {
    {"pen", offsetof(TextRecord, pen), FieldKind::Int16},
    {"faceBits", offsetof(TextRecord, faceBits), FieldKind::Int16},
    {"font", offsetof(TextRecord, font), FieldKind::Int16},
    {"anchor", offsetof(TextRecord, anchor), FieldKind::Int32},
    {"just", offsetof(TextRecord, just), FieldKind::Int32},
    {"size", offsetof(TextRecord, size), FieldKind::Double},
    {"spacing", offsetof(TextRecord, spacing), FieldKind::Double},
    {"angle", offsetof(TextRecord, angle), FieldKind::Double},
    {"lineSpacingKind", offsetof(TextRecord, lineSpacingKind), FieldKind::Int32},
    {"nonBreaking", offsetof(TextRecord, nonBreaking), FieldKind::Bool},
    {"loc", offsetof(TextRecord, loc), FieldKind::Coord},
    {"width", offsetof(TextRecord, width), FieldKind::Double},
    {"charCode", offsetof(TextRecord, charCode), FieldKind::Int16},
    {"multiStyle", offsetof(TextRecord, multiStyle), FieldKind::Bool},
});
}  // namespace
}  // namespace sim::project
