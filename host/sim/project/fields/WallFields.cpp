/*
 * Registers the wall record's fields by name, byte offset in HostWallRecord and value kind. begC
 * and endC are coordinates and arcAngle is a sweep. Only isArc passes extra arguments, 0 and true,
 * as nLineCoords does for the cut plane.
 */
#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using WallRecord = HostWallRecord;
const ElementFieldRegistration wallFields(HostWallID, {
    {"pen", offsetof(WallRecord, pen), FieldKind::Int16},
    {"material", offsetof(WallRecord, material), FieldKind::Int16},
    {"height", offsetof(WallRecord, height), FieldKind::Double},
    {"bottomOffset", offsetof(WallRecord, bottomOffset), FieldKind::Double},
    {"thickness", offsetof(WallRecord, thickness), FieldKind::Double},
    {"offset", offsetof(WallRecord, offset), FieldKind::Double},
    {"geometryType", offsetof(WallRecord, geometryType), FieldKind::Int32},
    {"begC", offsetof(WallRecord, begC), FieldKind::Coord},
    {"endC", offsetof(WallRecord, endC), FieldKind::Coord},
    {"isArc", offsetof(WallRecord, isArc), FieldKind::Int32, 0, true},
    {"arcAngle", offsetof(WallRecord, arcAngle), FieldKind::Sweep},
});
}  // namespace
}  // namespace sim::project
