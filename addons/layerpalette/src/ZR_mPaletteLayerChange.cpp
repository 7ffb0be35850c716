// The change-layer button's step: every selected element that is editable and lies in the
// current window moves to the layer chosen in the list.
#include <cstring>

#include "API_Common.hpp"
#include "HostAPI/Elements.h"
#include "HostAPI/Selection.h"
#include "ZR_ElementMask.hpp"
#include "ZR_Report.hpp"
#include "ZR_mPalette.hpp"

namespace {

// The selection's neigs; the handle is freed when the holder goes.
class SelectedNeigs {
public:
    SelectedNeigs() = default;
    ~SelectedNeigs() { BMhKill(&neigs); }
    SelectedNeigs(const SelectedNeigs&) = delete;
    SelectedNeigs& operator=(const SelectedNeigs&) = delete;

    // Reads the editable selected elements; an empty selection answers 0 with none.
    GSErrCode Read()
    {
        GSErrCode err = HostGetSelection(&info, &neigs, true, true, 0);
        GSHandle marquee = reinterpret_cast<GSHandle>(info.marquee);
        BMhKill(&marquee);
        info.marquee = nullptr;
        return err == APIERR_NOSEL ? GSErrCode(NoError) : err;
    }
    bool Empty() const { return info.typeID == HostSelEmpty || neigs == nullptr; }
    Int32 Count() const { return neigs == nullptr ? 0 : BMhGetSize(neigs) / static_cast<GSSize>(sizeof(HostNeig)); }
    const HostNeig& operator[](Int32 index) const { return reinterpret_cast<const HostNeig*>(*neigs)[index]; }

private:
    HostSelectionInfo info{};
    GSHandle neigs = nullptr;
};

// The element may be changed here: its layer is not locked and it lies in the current window.
bool MayChange(const GS::Guid& guid)
{
    return HostFilterElement(guid, HostFilt_IsEditable, 0, GS::NULLGuid) &&
           HostFilterElement(guid, HostFilt_InMyWorkspace, 0, GS::NULLGuid);
}

bool LayerExists(Int16 index)
{
    if (index < 1)
        return false;
    HostAttribute layer;
    std::memset(&layer, 0, sizeof layer);
    layer.header.typeID = HostLayerID;
    layer.header.index = index;
    return ACAPI_Attribute_Get(&layer) == NoError;
}

GSErrCode MoveToLayer(const GS::Guid& guid, Int16 layer)
{
    HostElementRecord element;
    GSErrCode err = API_Common::GetElement(guid, &element);
    if (err != NoError)
        return err;
    element.header.layer = layer;
    HostElementRecord mask;
    ZR_MaskField(mask.header.layer);
    err = ACAPI_Element_Change(&element, &mask, nullptr, 0, true);
    if (err != NoError)
        ZR_ReportError("ZR_mPalette::ChangeSelElemsLayer:ACAPI_Element_Change error (%d).", static_cast<int>(err));
    return err;
}

}  // namespace

GSErrCode ZR_mPalette::ChangeSelElemsLayer()
{
    SelectedNeigs selection;
    GSErrCode err = selection.Read();
    if (err != NoError || selection.Empty())
        return err;
    // A combination's index is never taken for a layer.
    if (list.Mode() != ZR_ListBoxLayers::LayerMode)
        return NoError;
    const Int16 target = list.SelectedValue();
    if (!LayerExists(target)) {
        ZR_ReportError("ZR_mPalette::ChangeSelElemsLayer: no layer %d to move the elements to.", static_cast<int>(target));
        return APIERR_BADINDEX;
    }
    for (Int32 i = 0; i < selection.Count() && err == NoError; ++i) {
        const GS::Guid& guid = selection[i].guid;
        if (MayChange(guid))
            err = MoveToLayer(guid, target);
    }
    return err;
}
