/*
 * Names the cut plane record's fields: each entry gives a name, its byte offset in
 * HostCutPlaneRecord and the kind of value read there. Only nLineCoords passes extra arguments, 0
 * and true.
 */
#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using CutPlaneRecord = HostCutPlaneRecord;
const ElementFieldRegistration cutPlaneFields(HostCutPlaneID, {
    {"vertRange", offsetof(CutPlaneRecord, vertRange), FieldKind::Int32},
    {"lowerLimit", offsetof(CutPlaneRecord, lowerLimit), FieldKind::Double},
    {"upperLimit", offsetof(CutPlaneRecord, upperLimit), FieldKind::Double},
    {"nLineCoords", offsetof(CutPlaneRecord, nLineCoords), FieldKind::Int16, 0, true},
    {"direction", offsetof(CutPlaneRecord, direction), FieldKind::Bool},
});
}  // namespace
}  // namespace sim::project
