#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using R = HostZoneRecord;
const ElementFieldRegistration registration(HostZoneID, {
    {"pen", offsetof(R, pen), FieldKind::Int16},
    {"roomName", offsetof(R, roomName), FieldKind::Utf16Text, sizeof(R::roomName)},
    {"roomNo", offsetof(R, roomNo), FieldKind::Utf16Text, sizeof(R::roomNo)},
    {"roomBaseLev", offsetof(R, roomBaseLev), FieldKind::Double},
    {"roomHeight", offsetof(R, roomHeight), FieldKind::Double},
    {"poly", offsetof(R, poly), FieldKind::Int32, sizeof(HostPolygon), true},
});
}  // namespace
}  // namespace sim::project
