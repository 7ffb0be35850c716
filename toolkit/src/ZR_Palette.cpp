/*
 * Wraps a dialog palette as a modeless host window that hides and shows itself around host hide
 * messages and keeps a menu check mark in step. `ZR_TogglePalette` creates and registers the
 * palette lazily, then shows it or requests its close. `ZR_HandlePaletteMessage` routes host
 * messages by resource ID. A close request only hides the palette, and `closedByUser` stops a
 * user-closed palette from coming back when a host hide ends.
 */
#include "ZR_Palette.hpp"

#include "HostAPI/HostAPI.h"
#include "ZR_AddOnFrame.hpp"
#include "ZR_Report.hpp"

namespace {

constexpr Int32 PaletteShowFlags = 0x8000;

}  // namespace

ZR_Palette::ZR_Palette(short resId, const GS::Guid& paletteGuid) : DG::Palette(resId, paletteGuid), resourceId(resId)
{
    // The palette observes its own panel events to update the menu check mark.
    Attach(static_cast<DG::PanelObserver&>(*this));
}

ZR_Palette::~ZR_Palette()
{
    // The window is unregistered by the same resource ID it was registered with.
    HostUnregisterModelessWindow(resourceId);
    Detach(static_cast<DG::PanelObserver&>(*this));
}

void ZR_Palette::Show() { DG::Palette::Show(PaletteShowFlags); }

void ZR_Palette::HandleHideMessage(bool hideBegin)
{
    // At hide begin a visible palette is hidden and marked as not closed by the user, so that the
    // matching hide end shows it again.
    if (hideBegin) {
        if (IsVisible()) {
            EndEventProcessing();
            Hide();
            closedByUser = false;
        }
    } else if (!IsVisible() && !closedByUser) {
        BeginEventProcessing();
        Show();
    }
}

void ZR_Palette::SetMenuCheckMark(bool checked)
{
    HostMenuItemRef item{};
    item.menuResID = ZR_MenuStringList;
    // The check mark always goes on the first item of the `ZR_MenuStringList` menu.
    item.itemIndex = 1;
    UInt32 flags = 0;
    HostGetMenuItemFlags(&item, &flags);
    // The flags are read and changed in place, so only the checked bit changes and the other flags
    // stay as they were.
    flags = checked ? (flags | HostMenuItem_Checked) : (flags & ~HostMenuItem_Checked);
    HostSetMenuItemFlags(&item, &flags);
}

void ZR_Palette::PanelOpened(const DG::PanelOpenEvent&) { SetMenuCheckMark(true); }

void ZR_Palette::PanelClosed(const DG::PanelCloseEvent&) { SetMenuCheckMark(false); }

void ZR_Palette::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool* accepted)
{
    // Setting `closedByUser` keeps the next hide end from showing the palette again.
    closedByUser = true;
    EndEventProcessing();
    Hide();
    if (accepted != nullptr)
        *accepted = false;  // hidden here already
}

GSErrCode ZR_Palette::RegisterWindow(HostPaletteControlProc callback, Int32 windowFlags)
{
    return ACAPI_RegisterModelessWindow(resourceId, callback, windowFlags, GS::NULLGuid);
}

// The pointer is passed by reference so that the first call can store the newly made palette for
// later calls.
void ZR_TogglePalette(ZR_Palette*& palette, const std::function<ZR_Palette*()>& make,
                      HostPaletteControlProc callback, Int32 windowFlags, const char* refusedAlertFormat)
{
    if (palette == nullptr) {
        palette = make();
        // When `make` returns null nothing is shown, and the next call tries again.
        if (palette == nullptr)
            return;
        GSErrCode err = palette->RegisterWindow(callback, windowFlags);
        // A failed registration is only reported; the palette is still shown.
        if (err != NoError)
            ZR_ReportAlert(refusedAlertFormat, static_cast<int>(err));
    }
    if (palette->IsVisible()) {
        // A visible palette goes through `PanelCloseRequested`, which hides it.
        palette->SendCloseRequest();
    } else {
        palette->BeginEventProcessing();
        palette->Show();
    }
}

GSErrCode ZR_HandlePaletteMessage(ZR_Palette* palette, Int32 referenceId, HostPaletteMessage message)
{
    // Messages for other windows, or with no palette yet, are ignored and still answer `NoError`.
    if (palette == nullptr || referenceId != palette->ResourceId())
        return NoError;
    switch (message) {
        case HostPalette_Close: palette->SendCloseRequest(); break;
        case HostPalette_HideBegin: palette->HandleHideMessage(true); break;
        case HostPalette_HideEnd: palette->HandleHideMessage(false); break;
        default: break;
    }
    return NoError;
}
