#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using R = HostOpeningRecord;
std::vector<ElementField> OpeningFields()
{
    return {
        {"pen", offsetof(R, pen), FieldKind::Int16},
        {"material", offsetof(R, material), FieldKind::Int16},
        {"width", offsetof(R, width), FieldKind::Double},
        {"height", offsetof(R, height), FieldKind::Double},
        {"libInd", offsetof(R, libInd), FieldKind::Int32},
        {"owner", offsetof(R, owner), FieldKind::Guid},
        {"objLoc", offsetof(R, objLoc), FieldKind::Double},
    };
}
const ElementFieldRegistration windows(HostWindowID, OpeningFields());
const ElementFieldRegistration doors(HostDoorID, OpeningFields());
}  // namespace
}  // namespace sim::project
