// The base of the small add-ons' modeless palettes: a DG palette that the host knows as a
// modeless window, hides and shows itself on the host's hide messages, remembers a close by the
// user, and carries the check mark of the add-on's menu item while it is open.
#pragma once
#include <functional>

#include "DG/DGPanel.hpp"
#include "HostAPI/Palettes.h"

class ZR_Palette : public DG::Palette, public DG::PanelObserver {
public:
    ZR_Palette(short resId, const GS::Guid& paletteGuid);
    ~ZR_Palette() override;

    // Shows the palette (show flags 0x8000).
    void Show();
    // The host hides its palettes (begin) and shows them again (end).
    void HandleHideMessage(bool hideBegin);

    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;
    // The palette hides and remembers that it was closed; the object stays.
    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;

    // Registers the palette with the host as a modeless window; answers the host's result.
    GSErrCode RegisterWindow(HostPaletteControlProc callback, Int32 windowFlags);

    bool ClosedByUser() const { return closedByUser; }
    short ResourceId() const { return resourceId; }

protected:
    bool closedByUser = false;
    short resourceId;

private:
    void SetMenuCheckMark(bool checked);
};

// The palette toggle of a palette add-on's menu command: makes the palette on first use (and
// registers its window; a refusal is alerted with `refusedAlertFormat` and the code, and the
// palette is used all the same), then closes a visible palette or shows a hidden one.
void ZR_TogglePalette(ZR_Palette*& palette, const std::function<ZR_Palette*()>& make,
                      HostPaletteControlProc callback, Int32 windowFlags, const char* refusedAlertFormat);

// The body of a palette add-on's control callback: the host's messages for the palette's window.
GSErrCode ZR_HandlePaletteMessage(ZR_Palette* palette, Int32 referenceId, HostPaletteMessage message);
