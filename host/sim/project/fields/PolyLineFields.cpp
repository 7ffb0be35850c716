#include "../ElementFields.hpp"

namespace sim::project {
namespace {
using R = HostPolyLineRecord;
constexpr size_t Arrow = offsetof(R, arrowData);
const ElementFieldRegistration registration(HostPolyLineID, {
    {"pen", offsetof(R, pen), FieldKind::Int16},
    {"contPen", offsetof(R, contPen), FieldKind::Int16},
    {"ltypeInd", offsetof(R, ltypeInd), FieldKind::Int16},
    {"drawMode", offsetof(R, drawMode), FieldKind::UInt8},
    {"penWeight", offsetof(R, penWeight), FieldKind::Int16},
    {"arrowType", Arrow + offsetof(HostArrowData, arrowType), FieldKind::Int32},
    {"begArrow", Arrow + offsetof(HostArrowData, begArrow), FieldKind::Bool},
    {"endArrow", Arrow + offsetof(HostArrowData, endArrow), FieldKind::Bool},
    {"arrowPen", Arrow + offsetof(HostArrowData, arrowPen), FieldKind::Int16},
    {"arrowSize", Arrow + offsetof(HostArrowData, arrowSize), FieldKind::Double},
    {"lineScale", offsetof(R, lineScale), FieldKind::Double},
    {"poly", offsetof(R, poly), FieldKind::Int32, sizeof(HostPolygon), true},
});
}  // namespace
}  // namespace sim::project
