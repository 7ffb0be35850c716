// Alerts, the file and folder choosers, and the backend that answers them.
#include "DG/DG.h"
#include "DG/DGBackend.hpp"

namespace DG {
namespace {
// The one backend for the process. It stays null until SetBackend is called, and nothing here ever
// deletes it.
Backend* current = nullptr;
}

Backend::~Backend() = default;
// The default hooks do nothing, and CallerResources returns null, so a backend overrides only what
// it needs.
void Backend::RunModal(short) {}
void Backend::DialogOpened(const DialogState&) {}
void Backend::DialogClosed(const DialogState&) {}
void Backend::Fault(const std::string&) {}
const HostResourceModule* Backend::CallerResources() { return nullptr; }

Backend* CurrentBackend() { return current; }
// Replaces the pointer outright. Passing nullptr makes every call below fall back to its
// no-backend answer.
void SetBackend(Backend* backend) { current = backend; }

}  // namespace DG

// The request bundles all the texts by value before it goes to the backend.
short DGAlert(Int16 kind, const GS::UniString& title, const GS::UniString& largeText, const GS::UniString& smallText,
              const GS::UniString& button1, const GS::UniString& button2, const GS::UniString& button3)
{
    DG::AlertRequest request{kind, title, largeText, smallText, button1, button2, button3};
    // For example, with button2 set and button3 empty, the fallback answer is 2; with both empty,
    // it is 1.
    if (DG::Backend* backend = DG::CurrentBackend())
        return backend->Alert(request);
    // Nobody to ask: the alert is dismissed with its last button.
    return !button3.IsEmpty() ? 3 : !button2.IsEmpty() ? 2 : 1;
}

// Returns false for a null chosen, before anything is built. Filters are copied only when
// popupItems is non-null, and a popupCount of zero or less adds none.
bool DGGetOpenFile(IO::Location* chosen, Int32 popupCount, const DGTypePopupItem* popupItems,
                   const IO::Location* defaultLocation, const GS::UniString& title, Int32 flags)
{
    if (chosen == nullptr)
        return false;
    DG::OpenFileRequest request;
    for (Int32 i = 0; popupItems != nullptr && i < popupCount; ++i)
        request.filters.push_back(popupItems[i]);
    if (defaultLocation != nullptr)
        request.defaultLocation = *defaultLocation;
    request.title = title;
    request.flags = flags;
    // The request is filled in even when no backend exists, and the answer is then false.
    DG::Backend* backend = DG::CurrentBackend();
    return backend != nullptr && backend->GetOpenFile(request, chosen);
}

bool DGBrowseForFolder(IO::Location* chosen, const GS::UniString& title)
{
    DG::Backend* backend = DG::CurrentBackend();
    // Either a null chosen or a missing backend gives false without asking anything.
    return chosen != nullptr && backend != nullptr && backend->BrowseForFolder(title, chosen);
}

// This overload drops the start location, the flags and the last location, and forwards only
// chosen and title.
bool DGBrowseForFolder(IO::Location* chosen, const IO::Location*, const GS::UniString& title, Int32,
                       const IO::Location*)
{
    return DGBrowseForFolder(chosen, title);
}
