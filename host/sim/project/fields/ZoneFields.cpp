/*
 * Registers the zone record's fields. roomName and roomNo are UTF-16 text and pass the byte size
 * of their array members. poly passes sizeof(HostPolygon) and true.
 */
#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using ZoneRecord = HostZoneRecord;
const ElementFieldRegistration zoneFields(HostZoneID, {
    {"pen", offsetof(ZoneRecord, pen), FieldKind::Int16},
    {"roomName", offsetof(ZoneRecord, roomName), FieldKind::Utf16Text, sizeof(ZoneRecord::roomName)},
    {"roomNo", offsetof(ZoneRecord, roomNo), FieldKind::Utf16Text, sizeof(ZoneRecord::roomNo)},
    {"roomBaseLev", offsetof(ZoneRecord, roomBaseLev), FieldKind::Double},
    {"roomHeight", offsetof(ZoneRecord, roomHeight), FieldKind::Double},
    {"poly", offsetof(ZoneRecord, poly), FieldKind::Int32, sizeof(HostPolygon), true},
});
}  // namespace
}  // namespace sim::project
