/*
 * Fills the About page with a fixed text and wires a button that opens the documentation address
 * through the shell. The constructor attaches the page's observers and creates the button only
 * when the page itself is valid, and the destructor detaches the panel observer and releases the
 * button.
 */
#include "ui/TabPageAbout.hpp"

#include "ImportDialogs.hpp"
#include "base/FileHelpers.hpp"

namespace ui {

const char* const documentationAddress = "https://quillbrook.example/scenova/documentation";

namespace {

const char* const aboutText =
    "Scenova (version 1.14) is a file format importer for ArchiCad. It can create ArchiCad library parts from "
    "Autodesk FBX, Alias OBJ, 3DStudio 3DS and Collada DAE files.\n\n"
    "This Add-On uses the Autodesk FBX SDK version 2015.";

}  // namespace

TabPageAbout::TabPageAbout(const DG::TabControl& control, importSession& session, const HostResourceModule& resources)
    : DG::TabPage(control, resources, aboutPageId), ui_simplifyClass(dialogHolder(aboutPageId)), session(session)
{
    // An invalid page gets no button and no observers.
    if (!IsValid())
        return;
    documentationButton = std::make_unique<DG::Button>(*this, aboutItem::documentation);
    documentationButton->Attach(*this);
    Attach(static_cast<DG::PanelObserver&>(*this));
    holder->dialogId = GetId();
    setItemText(aboutItem::text, aboutText);
}

TabPageAbout::~TabPageAbout()
{
    Detach(static_cast<DG::PanelObserver&>(*this));
    documentationButton.reset();
}

// The clicked item's id is forwarded; any id other than the documentation button's does nothing.
void TabPageAbout::ButtonClicked(const DG::ButtonClickEvent& ev) { aboutButtonClicked(ev.GetSource()->GetId()); }

void TabPageAbout::aboutButtonClicked(short item)
{
    if (item == aboutItem::documentation)
        openWithShell(documentationAddress);
}

}  // namespace ui
