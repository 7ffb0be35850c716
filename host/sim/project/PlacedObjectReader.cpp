// Hands the library's parameter edits and object settings dialog the objects of the element
// database: a placed object by guid, and the object tool's default.
#include <cstring>

#include "../library/PlacedObjects.hpp"
#include "HostAPI/ElementTypes.h"
#include "ProjectArea.hpp"

namespace sim::project {
namespace {

// Copies the library index, the two ratios and every whole parameter record; any bytes short of a
// full record at the end are dropped.
PlacedObject ObjectOf(const HostElementRecord& record, const std::vector<char>& params)
{
    PlacedObject object;
    object.libIndex = record.object.libInd;
    object.values.a = record.object.xRatio;
    object.values.b = record.object.yRatio;
    const size_t count = params.size() / sizeof(libPartParameter);
    object.values.list.resize(count);
    if (count > 0)
        std::memcpy(object.values.list.data(), params.data(), count * sizeof(libPartParameter));
    return object;
}

std::optional<PlacedObject> Placed(Host& host, const GS::Guid& guid)
{
    const StoredElement* element = Project(host).State().Find(guid);
    // Empty unless the guid names a stored element of the object type.
    if (element == nullptr || element->Type() != HostObjectID)
        return std::nullopt;
    return ObjectOf(element->record, element->memo.params);
}

std::optional<PlacedObject> ToolDefault(Host& host)
{
    const ProjectState& state = Project(host).State();
    auto found = state.defaults.find(HostObjectID);
    // Empty when there is no object default, or when it names no library part (index 0 or less).
    if (found == state.defaults.end() || found->second.record.object.libInd <= 0)
        return std::nullopt;
    PlacedObject object = ObjectOf(found->second.record, found->second.params);
    const char* raw = reinterpret_cast<const char*>(&found->second.record);
    // Unlike Placed, the default also hands out the whole element record as bytes.
    object.element.assign(raw, raw + sizeof(HostElementRecord));
    return object;
}

struct ReaderRegistration {
    // A namespace-scope object whose constructor registers both readers during static
    // initialisation of this file.
    ReaderRegistration() { RegisterPlacedObjectReader({Placed, ToolDefault}); }
};
const ReaderRegistration placedObjectReaderRegistration;

}  // namespace
}  // namespace sim::project
