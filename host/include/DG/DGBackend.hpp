// What stands behind the dialog library: the running host installs one backend at start, and
// every DG call reaches it. Nothing here is seen by an add-on's own code.
#pragma once
#include <vector>
#include "DG/DG.h"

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
};

// The backend in force, or null (every request then is a cancel).
GS_EXPORT Backend* CurrentBackend();
GS_EXPORT void SetBackend(Backend* backend);

}  // namespace DG
