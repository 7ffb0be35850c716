#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using R = HostObjectRecord;
std::vector<ElementField> ObjectFields()
{
    return {
        {"pen", offsetof(R, pen), FieldKind::Int16},
        {"mat", offsetof(R, mat), FieldKind::Int16},
        {"fixedSize", offsetof(R, fixedSize), FieldKind::Bool},
        {"reflected", offsetof(R, reflected), FieldKind::Bool},
        {"angle", offsetof(R, angle), FieldKind::Double},
        {"level", offsetof(R, level), FieldKind::Double},
        {"xRatio", offsetof(R, xRatio), FieldKind::Double},
        {"yRatio", offsetof(R, yRatio), FieldKind::Double},
        {"libInd", offsetof(R, libInd), FieldKind::Int32},
        {"pos", offsetof(R, pos), FieldKind::Coord},
    };
}
const ElementFieldRegistration objects(HostObjectID, ObjectFields());
const ElementFieldRegistration lamps(HostLampID, ObjectFields());
}  // namespace
}  // namespace sim::project
