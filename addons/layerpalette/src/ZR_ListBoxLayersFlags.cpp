// What the list changes in the project: a layer's flag flipped from its row, a layer's flags
// set, and the layer states of a combination applied. These changes take effect at once, outside
// any undoable step.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ZR_ListBoxLayers.hpp"
#include "ZR_Report.hpp"
#include "ZR_Text.hpp"

namespace {

// Reads the attribute of the type and index into a zero-filled record.
GSErrCode ReadAttribute(Int32 typeID, Int16 index, HostAttribute* attribute)
{
    std::memset(attribute, 0, sizeof *attribute);
    attribute->header.typeID = typeID;
    attribute->header.index = index;
    return ACAPI_Attribute_Get(attribute);
}

// The layer statuses of the details, as many as both the combination's count and the handle the
// host returned hold.
std::vector<HostLayerStat> StatusesOf(const HostAttribute& combination, const HostAttributeDetails& details)
{
    if (details.layerStats == nullptr || combination.layerComb.lNumb <= 0)
        return {};
    const GSSize held = BMhGetSize(reinterpret_cast<GSConstHandle>(details.layerStats)) /
                        static_cast<GSSize>(sizeof(HostLayerStat));
    const GSSize count = std::min<GSSize>(held, combination.layerComb.lNumb);
    const HostLayerStat* first = *details.layerStats;
    return std::vector<HostLayerStat>(first, first + count);
}

}  // namespace

void ZR_ListBoxLayers::ToggleLayerFlag(short row, Int16 bit)
{
    const Int16 index = static_cast<Int16>(GetItemValue(row));
    HostAttribute layer;
    const GSErrCode err = index < 1 ? GSErrCode(APIERR_BADINDEX) : ReadAttribute(HostLayerID, index, &layer);
    if (err == APIERR_DELETED || err == APIERR_BADINDEX) {
        ZR_ReportAlert("Layer was not found");
        return;
    }
    if (err != NoError) {
        ZR_ReportAlert("Unable to get the layer definition");
        return;
    }
    layer.header.flags = static_cast<Int16>(layer.header.flags ^ bit);
    if (HostModifyAttribute(&layer, nullptr) != NoError)
        ZR_ReportAlert("Unable to modify the layer");
    // The row shows the layer as it now is, whether or not the change was taken.
    if (ReadAttribute(HostLayerID, index, &layer) == NoError)
        ShowFlags(row, layer.header.flags);
}

void ZR_ListBoxLayers::SetLayerFlags(Int16 flags, Int16 index)
{
    HostAttribute layer;
    GSErrCode err = ReadAttribute(HostLayerID, index, &layer);
    if (err != NoError) {
        ZR_ReportError("Unable to get the layer definition : %d", static_cast<int>(err));
        return;
    }
    layer.header.flags = flags;
    err = HostModifyAttribute(&layer, nullptr);
    if (err != NoError)
        ZR_ReportError("Unable to modify the layer : %d", static_cast<int>(err));
}

void ZR_ListBoxLayers::ApplyLayerCombination()
{
    if (selectedRow == 0)
        return;
    HostAttribute combination;
    std::memset(&combination, 0, sizeof combination);
    combination.header.typeID = HostLayerCombID;
    const std::string name = GetTabItemText(selectedRow, NameColumn).ToUtf8();
    ZR_CopyText(combination.header.name, sizeof combination.header.name, name.c_str());
    GSErrCode err = ACAPI_Attribute_Search(&combination.header);
    if (err != NoError) {
        ZR_ReportError("ACAPI_Attribute_Search : %d", static_cast<int>(err));
        return;
    }
    err = ReadAttribute(HostLayerCombID, combination.header.index, &combination);
    if (err != NoError) {
        ZR_ReportError("ACAPI_Attribute_Get : %d", static_cast<int>(err));
        return;
    }
    HostAttributeDetails details{};
    err = HostGetAttributeDetails(HostLayerCombID, combination.header.index, &details);
    if (err != NoError) {
        ZR_ReportError("ACAPI_Attribute_Get : %d", static_cast<int>(err));
        HostDisposeAttributeDetails(&details);
        return;
    }
    const std::vector<HostLayerStat> statuses = StatusesOf(combination, details);
    HostDisposeAttributeDetails(&details);
    for (const HostLayerStat& status : statuses)
        SetLayerFlags(status.lFlags, status.lInd);
}
