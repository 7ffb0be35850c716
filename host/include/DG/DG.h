// The host's dialog library: alerts, the file and folder choosers, dialogs by id and item
// (DGFunctions.h) and the dialog classes. The running host answers the user's part through its
// dialog backend (the simulated host: its scripted user).
#pragma once
#include "DG/DGControls.hpp"
#include "DG/DGFunctions.h"
#include "DG/DGListBox.hpp"
#include "DG/DGPanel.hpp"
#include "DG/DGTreeView.hpp"
#include "DG/DGTypes.h"
#include "GSRoot/GSRoot.hpp"
#include "IO/Location.hpp"

enum DGAlertKind : Int16 { DG_ERROR = -1, DG_INFORMATION = 0, DG_WARNING = 1 };

// One entry of the open-file dialog's type pop-up.
struct DGTypePopupItem {
    GS::UniString text;        // the filter text shown
    GS::UniString extensions;  // extensions without dots, separated by ";"
    UInt32 macType = 0;        // four-character code
};

// Shows an alert and answers the button pressed (1 to 3). A cancelled alert answers the last
// button that has a text.
GS_EXPORT short DGAlert(Int16 kind, const GS::UniString& title, const GS::UniString& largeText,
                        const GS::UniString& smallText, const GS::UniString& button1,
                        const GS::UniString& button2 = GS::UniString(), const GS::UniString& button3 = GS::UniString());

// Asks the user for one existing file. True with *chosen set when the user confirmed one.
GS_EXPORT bool DGGetOpenFile(IO::Location* chosen, Int32 popupCount, const DGTypePopupItem* popupItems,
                             const IO::Location* defaultLocation, const GS::UniString& title, Int32 flags);

// Asks the user for a folder. True with *chosen set when the user confirmed one.
GS_EXPORT bool DGBrowseForFolder(IO::Location* chosen, const GS::UniString& title);
// The same starting at `start` (null: anywhere), optionally kept inside `root`; `flags` is passed
// through.
GS_EXPORT bool DGBrowseForFolder(IO::Location* chosen, const IO::Location* start, const GS::UniString& title,
                                 Int32 flags, const IO::Location* root);
