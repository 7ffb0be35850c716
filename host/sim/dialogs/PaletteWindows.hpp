// The modeless windows (palettes) that add-ons register with the host, and the host's messages
// to them.
#pragma once
#include <functional>
#include <vector>

#include "../Host.hpp"
#include "HostAPI/Palettes.h"

namespace sim {

struct ModelessWindow {
    AddOn* addOn = nullptr;
    Int32 referenceId = 0;
    HostPaletteControlProc callback = nullptr;
    Int32 controlFlags = 0;
    GS::Guid guid;
};

class PaletteWindows : public HostArea {
public:
    explicit PaletteWindows(Host& host);

    const std::vector<ModelessWindow>& Windows() const { return windows; }
    const ModelessWindow* Find(Int32 referenceId) const;
    GSErrCode Register(const ModelessWindow& window);
    GSErrCode Unregister(const AddOn& addOn, Int32 referenceId);
    // Sends the message to the window with that reference id (0: every window), as its add-on.
    void Send(HostPaletteMessage message, Int32 referenceId);

    // Its windows, and the dialogs made from its resources, go with the add-on's code.
    void AddOnUnloading(AddOn& addOn) override;

private:
    Host& host;
    std::vector<ModelessWindow> windows;
};

// Runs `act` as the add-on whose resources the dialog was made from (guarded like any call into
// an add-on), or directly when no loaded add-on owns it.
void RunAsOwnerOf(Host& host, short dialId, const char* what, const std::function<void()>& act);

}  // namespace sim
