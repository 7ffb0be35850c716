#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using R = HostWallRecord;
const ElementFieldRegistration registration(HostWallID, {
    {"pen", offsetof(R, pen), FieldKind::Int16},
    {"material", offsetof(R, material), FieldKind::Int16},
    {"height", offsetof(R, height), FieldKind::Double},
    {"bottomOffset", offsetof(R, bottomOffset), FieldKind::Double},
    {"thickness", offsetof(R, thickness), FieldKind::Double},
    {"offset", offsetof(R, offset), FieldKind::Double},
    {"geometryType", offsetof(R, geometryType), FieldKind::Int32},
    {"begC", offsetof(R, begC), FieldKind::Coord},
    {"endC", offsetof(R, endC), FieldKind::Coord},
    {"isArc", offsetof(R, isArc), FieldKind::Int32, 0, true},
    {"arcAngle", offsetof(R, arcAngle), FieldKind::Sweep},
});
}  // namespace
}  // namespace sim::project
