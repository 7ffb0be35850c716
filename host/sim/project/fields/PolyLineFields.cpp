/*
 * Registers the polyline record's fields by name, byte offset and value kind. The arrow entries
 * reach into the nested arrowData: each offset adds the member's place in HostArrowData to Arrow,
 * the place of arrowData in the record, so they appear as flat fields. Only poly passes extra
 * arguments, sizeof(HostPolygon) and true.
 */
#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using PolyLineRecord = HostPolyLineRecord;
constexpr size_t Arrow = offsetof(PolyLineRecord, arrowData);
const ElementFieldRegistration polyLineFields(HostPolyLineID, {
    {"pen", offsetof(PolyLineRecord, pen), FieldKind::Int16},
    {"contPen", offsetof(PolyLineRecord, contPen), FieldKind::Int16},
    {"ltypeInd", offsetof(PolyLineRecord, ltypeInd), FieldKind::Int16},
    {"drawMode", offsetof(PolyLineRecord, drawMode), FieldKind::UInt8},
    {"penWeight", offsetof(PolyLineRecord, penWeight), FieldKind::Int16},
    {"arrowType", Arrow + offsetof(HostArrowData, arrowType), FieldKind::Int32},
    {"begArrow", Arrow + offsetof(HostArrowData, begArrow), FieldKind::Bool},
    {"endArrow", Arrow + offsetof(HostArrowData, endArrow), FieldKind::Bool},
    {"arrowPen", Arrow + offsetof(HostArrowData, arrowPen), FieldKind::Int16},
    {"arrowSize", Arrow + offsetof(HostArrowData, arrowSize), FieldKind::Double},
    {"lineScale", offsetof(PolyLineRecord, lineScale), FieldKind::Double},
    {"poly", offsetof(PolyLineRecord, poly), FieldKind::Int32, sizeof(HostPolygon), true},
});
}  // namespace
}  // namespace sim::project
