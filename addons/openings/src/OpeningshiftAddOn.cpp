// Openingshift on the small add-ons' frame: stays loaded from its start; its menu item creates the
// opening mover once and toggles the palette.
#include "OpeningshiftResourceIds.hpp"
#include "ZR_AddOnFrame.hpp"
#include "ZR_mPalette.hpp"

namespace {

ZR_Openingshift* mover = nullptr;
ZR_Palette* palette = nullptr;

GSErrCode PaletteControl(Int32 referenceId, HostPaletteMessage message, std::intptr_t)
{
    return ZR_HandlePaletteMessage(palette, referenceId, message);
}

void TogglePalette()
{
    if (mover == nullptr)
        mover = new ZR_Openingshift;
    ZR_TogglePalette(palette, [] { return new ZR_mPalette(mover); }, PaletteControl, openingshift::PaletteWindowFlags,
                     "ZR_Palette::PanelOpened: ACAPI_RegisterModelessWindow failed. error = %d");
}

void Release()
{
    if (mover != nullptr) {
        mover->SetAutoPlace(false);
        delete mover;
        mover = nullptr;
    }
    delete palette;
    palette = nullptr;
}

}  // namespace

const ZR_AddOnIdentity& ZR_ThisAddOn()
{
    static const ZR_AddOnIdentity identity{
        .addOnType = HostAddOn_Command,
        .menuPositionCode = 12,
        .commands = {{ZR_AnyMenuItem, nullptr, TogglePalette}},
        .keepLoadedAtStart = true,
        .release = Release,
    };
    return identity;
}
