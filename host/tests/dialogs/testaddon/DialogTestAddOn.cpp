// Entry points and the menu of the dialog test deliverable.
#include "TestAddOn.hpp"

namespace dialogaddon {

void Report(const std::string& line) { HostWriteReport(line.c_str(), false); }

namespace {

// Maps a menu item to its dialog; an unknown item returns NoError.
GSErrCode MenuCommand(const HostMenuParams* params)
{
    switch (params->itemIndex) {
        case SettingsCommand: return RunSettingsDialog();
        case NameCommand: return RunNameDialog();
        case RollDownCommand: return RunRollDownDialog();
        case PaletteCommand:
            // Only the palette command asks the host to keep the add-on loaded; the modal dialogs
            // end before their commands return.
            HostKeepAddOnLoaded(true);
            return TogglePalette();
        default: return NoError;
    }
}

}  // namespace
}  // namespace dialogaddon

Int32 AddOnIdentify(HostEnvirParams* envir)
{
    // The name and the description come from entries 1 and 2 of one string resource.
    RSGetIndStringUtf8(envir->addOnName, sizeof envir->addOnName, 32000, 1);
    RSGetIndStringUtf8(envir->addOnDescription, sizeof envir->addOnDescription, 32000, 2);
    return HostAddOn_Command;
}

GSErrCode AddOnRegister() { return HostRegisterMenu(dialogaddon::MenuId, 32520, 13, 0); }

GSErrCode AddOnStart() { return HostInstallMenuHandler(dialogaddon::MenuId, dialogaddon::MenuCommand); }

GSErrCode AddOnRelease()
{
    // The palette is deleted when the host releases the add-on.
    dialogaddon::DeletePalette();
    return NoError;
}
