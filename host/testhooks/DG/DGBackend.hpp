// What stands behind the dialog library: the running host installs one backend at start, and
// every DG call reaches it. Nothing here is seen by an add-on's own code.
#pragma once
#include <string>
#include <vector>

#include "DG/DG.h"
#include "DG/DGModel.hpp"

namespace DG {

struct AlertRequest {
    Int16 kind = 0;
    GS::UniString title, largeText, smallText, button1, button2, button3;
};

struct OpenFileRequest {
    std::vector<DGTypePopupItem> filters;
    IO::Location defaultLocation;
    GS::UniString title;
    Int32 flags = 0;
};

class GS_EXPORT Backend {
public:
    virtual ~Backend();
    virtual short Alert(const AlertRequest& request) = 0;
    virtual bool GetOpenFile(const OpenFileRequest& request, IO::Location* chosen) = 0;
    virtual bool BrowseForFolder(const GS::UniString& title, IO::Location* chosen) = 0;

    // The user answers a modal dialog that has just opened: act on it (DG::User) until it is asked
    // to close or there is nothing more to do; the library then closes it with Cancel.
    virtual void RunModal(short dialId);
    // A modal dialog started running or a palette was shown.
    virtual void DialogOpened(const DialogState& dialog);
    // A modal dialog (and each of its tab pages) closed, or a palette was hidden: its final state.
    virtual void DialogClosed(const DialogState& dialog);
    // A call that does not fit the dialog or item it names.
    virtual void Fault(const std::string& text);
    // The resources of the add-on whose code runs, for dialogs made without a module.
    virtual const HostResourceModule* CallerResources();
};

// The backend in force, or null (every request then is a cancel).
GS_EXPORT Backend* CurrentBackend();
GS_EXPORT void SetBackend(Backend* backend);

}  // namespace DG
