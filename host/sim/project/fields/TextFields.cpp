#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using R = HostTextRecord;
const ElementFieldRegistration registration(HostTextID, {
    {"pen", offsetof(R, pen), FieldKind::Int16},
    {"faceBits", offsetof(R, faceBits), FieldKind::Int16},
    {"font", offsetof(R, font), FieldKind::Int16},
    {"anchor", offsetof(R, anchor), FieldKind::Int32},
    {"just", offsetof(R, just), FieldKind::Int32},
    {"size", offsetof(R, size), FieldKind::Double},
    {"spacing", offsetof(R, spacing), FieldKind::Double},
    {"angle", offsetof(R, angle), FieldKind::Double},
    {"lineSpacingKind", offsetof(R, lineSpacingKind), FieldKind::Int32},
    {"nonBreaking", offsetof(R, nonBreaking), FieldKind::Bool},
    {"loc", offsetof(R, loc), FieldKind::Coord},
    {"width", offsetof(R, width), FieldKind::Double},
    {"charCode", offsetof(R, charCode), FieldKind::Int16},
    {"multiStyle", offsetof(R, multiStyle), FieldKind::Bool},
});
}  // namespace
}  // namespace sim::project
