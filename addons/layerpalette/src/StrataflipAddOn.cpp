// Strataflip on the small add-ons' frame: the menu command keeps the add-on loaded and shows or
// hides the "Layer Switch" palette, which lives until the add-on is released; the palette follows
// the host's selection and its messages.
#include "HostAPI/Notifications.h"
#include "StrataflipResourceIds.hpp"
#include "ZR_AddOnFrame.hpp"
#include "ZR_mPalette.hpp"

namespace {

constexpr Int32 PaletteWindowFlags = 1015;
const char* const RefusedWindowAlert = "ZR_Palette::PanelOpened: ACAPI_RegisterModelessWindow failed: %d";

ZR_mPalette* palette = nullptr;

GSErrCode PaletteControl(Int32 referenceId, HostPaletteMessage message, std::intptr_t)
{
    return ZR_HandlePaletteMessage(palette, referenceId, message);
}

// The host's selection changed: the list follows the first selected element's layer, and the
// change-layer button works only while something is selected.
GSErrCode SelectionChangeHandler(const HostNeig* selElemNeig)
{
    if (palette == nullptr || !palette->IsVisible() || selElemNeig == nullptr)
        return NoError;
    if (selElemNeig->neigID != 0) {
        palette->SelectLayerOfSelection(ZR_mPalette::GetElementLayer(selElemNeig->guid));
        palette->SetSelectionPresent(true);
    } else {
        palette->SetSelectionPresent(false);
    }
    return NoError;
}

void TogglePalette()
{
    ZR_Palette* shown = palette;
    ZR_TogglePalette(shown, [] { return new ZR_mPalette; }, PaletteControl, PaletteWindowFlags, RefusedWindowAlert);
    palette = static_cast<ZR_mPalette*>(shown);
}

GSErrCode StartStrataflip() { return HostCatchSelectionChange(SelectionChangeHandler); }

// The selection handler goes first, so that nothing reaches a palette that is going.
void ReleaseStrataflip()
{
    HostCatchSelectionChange(nullptr);
    if (palette != nullptr) {
        palette->SendCloseRequest();
        delete palette;
        palette = nullptr;
    }
}

}  // namespace

const ZR_AddOnIdentity& ZR_ThisAddOn()
{
    static const ZR_AddOnIdentity identity{
        .addOnType = HostAddOn_Command,
        .menuPositionCode = 12,
        .commands = {{ZR_AnyMenuItem, nullptr, TogglePalette}},
        .keepLoadedOnCommand = true,
        .start = StartStrataflip,
        .release = ReleaseStrataflip,
    };
    return identity;
}
