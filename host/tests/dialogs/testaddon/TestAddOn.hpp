// A deliverable made for the dialog layer's tests: each menu item shows one kind of dialog the
// add-ons use, and reports what the user left in it.
#pragma once
#include "HostAPI/HostAPI.h"

namespace dialogaddon {

enum Resource : short {
    SettingsDialogId = 32540,
    NameDialogId = 32541,
    PaletteId = 32505,
    OptionsPageId = 32550,
    AboutPageId = 32551,
    ItemsPageId = 32552,
    MenuId = 32500,
};

enum MenuItem : Int32 { SettingsCommand = 1, NameCommand = 2, RollDownCommand = 3, PaletteCommand = 4 };

GSErrCode RunSettingsDialog();
GSErrCode RunNameDialog();
GSErrCode RunRollDownDialog();
// Creates the palette on first use and shows or closes it.
GSErrCode TogglePalette();
void DeletePalette();

// Writes one report line.
void Report(const std::string& line);

}  // namespace dialogaddon
