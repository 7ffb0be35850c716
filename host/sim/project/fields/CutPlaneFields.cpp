#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using R = HostCutPlaneRecord;
const ElementFieldRegistration registration(HostCutPlaneID, {
    {"vertRange", offsetof(R, vertRange), FieldKind::Int32},
    {"lowerLimit", offsetof(R, lowerLimit), FieldKind::Double},
    {"upperLimit", offsetof(R, upperLimit), FieldKind::Double},
    {"nLineCoords", offsetof(R, nLineCoords), FieldKind::Int16, 0, true},
    {"direction", offsetof(R, direction), FieldKind::Bool},
});
}  // namespace
}  // namespace sim::project
