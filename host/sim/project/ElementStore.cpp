/*
 * Checks, adds, moves and filters elements held in the project state. Layer lookups go through
 * FindAttribute with HostLayerID, so placement checks and filters read the same layer flags.
 * AddElement appends to both the creation order and the guid map, which walks in creation order
 * such as SectionNumber depend on.
 */
#include "ElementStore.hpp"

#include "ElementFields.hpp"

namespace sim::project {

GSErrCode CheckPlacement(const ProjectState& state, const HostElementRecord& record)
{
    const AttributeEntry* layer = state.FindAttribute(HostLayerID, record.header.layer);
    // A missing layer is tested before a locked one, so an unknown layer yields APIERR_BADINDEX,
    // not APIERR_LOCKEDLAY.
    if (layer == nullptr || state.FindStory(record.header.floorInd) == nullptr)
        return APIERR_BADINDEX;
    if ((layer->record.header.flags & HostLayerFlag_Locked) != 0)
        return APIERR_LOCKEDLAY;
    return NoError;
}

bool LayerHasFlag(const ProjectState& state, const HostElementRecord& record, Int16 flag)
{
    const AttributeEntry* layer = state.FindAttribute(HostLayerID, record.header.layer);
    return layer != nullptr && (layer->record.header.flags & flag) != 0;
}

GS::Guid AddElement(ProjectState& state, StoredElement element)
{
    if (element.record.header.guid.IsNull())
        element.record.header.guid = GS::Guid::Generate();
    // Each added element takes the current counter and advances it, so draw indices rise in
    // insertion order; a counter at 7 gives index 7 and leaves 8.
    element.record.header.drawIndex = state.nextDrawIndex++;
    GS::Guid guid = element.record.header.guid;
    state.order.push_back(guid);
    state.elements[guid] = std::move(element);
    return guid;
}

void ShiftElement(StoredElement& element, double dx, double dy)
{
    ShiftRecordPoints(element.record, dx, dy);
    auto shift = [&](std::vector<HostCoord>& coords, size_t first) {
        for (size_t i = first; i < coords.size(); ++i) {
            coords[i].x += dx;
            coords[i].y += dy;
        }
    };
    // Polygon coords are counted from index 1, so slot 0 stays unmoved; section line coords start
    // at 0 and are all moved.
    shift(element.memo.coords, 1);
    shift(element.memo.sectionCoords, 0);
    for (RoofPlane& plane : element.planes) {
        ShiftRecordPoints(plane.record, dx, dy);
        shift(plane.memo.coords, 1);
    }
}

bool PassesFilter(const ProjectState& state, const StoredElement& element, UInt32 filterBits, GSType variationID)
{
    if (variationID != 0 && element.record.header.variationID != variationID)
        return false;
    // An editable filter rejects both an unknown layer and a locked one, because LayerHasFlag
    // alone answers false, and so would pass, for a missing layer.
    if ((filterBits & HostFilt_IsEditable) != 0 &&
        (state.FindAttribute(HostLayerID, element.record.header.layer) == nullptr ||
         LayerHasFlag(state, element.record, HostLayerFlag_Locked)))
        return false;
    // Here an unknown layer passes, since LayerHasFlag answers false when the layer is missing.
    if ((filterBits & HostFilt_OnVisLayer) != 0 && LayerHasFlag(state, element.record, HostLayerFlag_Hidden))
        return false;
    if ((filterBits & HostFilt_OnActFloor) != 0 && element.record.header.floorInd != state.currentStory)
        return false;
    if ((filterBits & HostFilt_InMyWorkspace) != 0 && !(element.database == state.currentDatabase))
        return false;
    return true;
}

}  // namespace sim::project
