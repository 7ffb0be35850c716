#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using R = HostRoofRecord;
const ElementFieldRegistration registration(HostRoofID, {
    {"roofClass", offsetof(R, roofClass), FieldKind::Int32},
    {"pen", offsetof(R, pen), FieldKind::Int16},
    {"thickness", offsetof(R, thickness), FieldKind::Double},
    {"angle", offsetof(R, angle), FieldKind::Double},
    {"level", offsetof(R, level), FieldKind::Double},
    {"pivotLine", offsetof(R, pivotLine), FieldKind::Sector},
    {"posSign", offsetof(R, posSign), FieldKind::Bool},
    {"poly", offsetof(R, poly), FieldKind::Int32, sizeof(HostPolygon), true},
});
}  // namespace
}  // namespace sim::project
