/*
 * Registers one field table, built from HostOpeningRecord's offsets, for both windows and doors.
 * Each registration gets its own copy from OpeningFields. owner is read as a guid.
 */
#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using OpeningRecord = HostOpeningRecord;
std::vector<ElementField> OpeningFields()
{
    return {
        {"pen", offsetof(OpeningRecord, pen), FieldKind::Int16},
        {"material", offsetof(OpeningRecord, material), FieldKind::Int16},
        {"width", offsetof(OpeningRecord, width), FieldKind::Double},
        {"height", offsetof(OpeningRecord, height), FieldKind::Double},
        {"libInd", offsetof(OpeningRecord, libInd), FieldKind::Int32},
        {"owner", offsetof(OpeningRecord, owner), FieldKind::Guid},
        {"objLoc", offsetof(OpeningRecord, objLoc), FieldKind::Double},
    };
}
const ElementFieldRegistration windows(HostWindowID, OpeningFields());
const ElementFieldRegistration doors(HostDoorID, OpeningFields());
}  // namespace
}  // namespace sim::project
