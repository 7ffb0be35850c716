/*
 * Builds one field table from HostObjectRecord's offsets and registers it twice, once for object
 * elements and once for lamps, so both types use the same names at the same byte offsets.
 * ObjectFields returns a new vector on each call, so each registration gets its own copy.
 */
#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using ObjectRecord = HostObjectRecord;
std::vector<ElementField> ObjectFields()
{
    return {
        {"pen", offsetof(ObjectRecord, pen), FieldKind::Int16},
        {"mat", offsetof(ObjectRecord, mat), FieldKind::Int16},
        {"fixedSize", offsetof(ObjectRecord, fixedSize), FieldKind::Bool},
        {"reflected", offsetof(ObjectRecord, reflected), FieldKind::Bool},
        {"angle", offsetof(ObjectRecord, angle), FieldKind::Double},
        {"level", offsetof(ObjectRecord, level), FieldKind::Double},
        {"xRatio", offsetof(ObjectRecord, xRatio), FieldKind::Double},
        {"yRatio", offsetof(ObjectRecord, yRatio), FieldKind::Double},
        {"libInd", offsetof(ObjectRecord, libInd), FieldKind::Int32},
        {"pos", offsetof(ObjectRecord, pos), FieldKind::Coord},
    };
}
const ElementFieldRegistration objects(HostObjectID, ObjectFields());
// Lamps are read with HostObjectRecord's offsets, so these fields must lie in a lamp's record
// where they lie in an object's.
const ElementFieldRegistration lamps(HostLampID, ObjectFields());
}  // namespace
}  // namespace sim::project
