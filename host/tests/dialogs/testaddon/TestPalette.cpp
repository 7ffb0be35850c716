// The test deliverable's palette: a modeless window registered with the host that hides and shows
// itself on the host's messages, remembers a close by the user and puts a check mark on its menu
// item while it is open.
#include "DG/DG.h"
#include "HostAPI/Palettes.h"
#include "TestAddOn.hpp"

namespace dialogaddon {
namespace {

// Function-local static: the GUID is built once, on first use, and each palette construction gets
// the same object.
const GS::Guid& PaletteGuid()
{
    static const GS::Guid guid("{9597C98D-95BD-48d9-9999-C2297834807B}");
    return guid;
}

// Reads the item's current flags and changes only the checked bit, so any other flag on the
// Palette entry of MenuId is kept.
void SetMenuCheck(bool checked)
{
    HostMenuItemRef item{MenuId, 0, PaletteCommand, {0, 0}};
    UInt32 flags = 0;
    HostGetMenuItemFlags(&item, &flags);
    flags = checked ? (flags | HostMenuItem_Checked) : (flags & ~HostMenuItem_Checked);
    HostSetMenuItemFlags(&item, &flags);
}

class TestPalette : public DG::Palette,
                    public DG::PanelObserver,
                    public DG::ButtonItemObserver,
                    public DG::ListBoxObserver,
                    public DG::RadioItemObserver {
public:
    // Registers this object as observer of the panel and of each item, so the overrides below
    // receive their events.
    TestPalette() : DG::Palette(PaletteId, PaletteGuid())
    {
        Attach(*this);
        refresh.Attach(*this);
        list.Attach(*this);
        layers.Attach(*this);
        combinations.Attach(*this);
        layers.Select();
        // Column 1 spans 0 to 30 and holds the icon, column 2 spans 31 to 150 and holds the name;
        // ListBoxClicked uses column 1's end to tell icon clicks from others.
        list.SetTabFieldCount(2);
        list.SetTabFieldProperties(1, 0, 30, DG::ListBox::Center, DG::ListBox::NoTruncate);
        list.SetTabFieldProperties(2, 31, 150, DG::ListBox::Left, DG::ListBox::NoTruncate);
        Fill();
    }

    // Uses the same PaletteId that TogglePalette registered with.
    ~TestPalette() override { HostUnregisterModelessWindow(PaletteId); }

    void PanelOpened(const DG::PanelOpenEvent&) override { SetMenuCheck(true); }
    void PanelClosed(const DG::PanelCloseEvent&) override { SetMenuCheck(false); }

    // A user close only hides the window and records the close, so a later HideEnd does not bring
    // it back.
    void PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*) override
    {
        closedByUser = true;
        EndEventProcessing();
        Hide();
    }

    void PanelResized(const DG::PanelResizeEvent& ev) override
    {
        list.Resize(ev.GetHorizontalChange(), ev.GetVerticalChange());
    }

    // On HideBegin a visible palette is hidden and its user close forgotten; on HideEnd it is
    // shown only when hidden and not closed by the user. Trace: open palette, HideBegin hides it
    // and sets false, HideEnd shows it. A palette the user closed is invisible at HideBegin, so
    // the flag stays true and HideEnd leaves it hidden.
    void HandleHideMessage(bool hideBegin)
    {
        if (hideBegin && IsVisible()) {
            EndEventProcessing();
            Hide();
            closedByUser = false;
        } else if (!hideBegin && !IsVisible() && !closedByUser) {
            BeginEventProcessing();
            Show(0x8000);
        }
    }

    // Refills the list, which also resets every icon toggled by ListBoxClicked.
    void ButtonClicked(const DG::ButtonClickEvent&) override
    {
        Report("palette: refreshed");
        Fill();
    }

    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent&) override
    {
        // Reports the name in column 2 and the row's value, 1 to 3 as Fill set them.
        short row = list.GetSelectedItem();
        Report("palette: chose " + list.GetTabItemText(row, 2).ToUtf8() + " (" + std::to_string(list.GetItemValue(row)) +
               ")");
    }

    void ListBoxClicked(const DG::ListBoxClickEvent& ev) override
    {
        // Clicks right of the icon column are ignored.
        if (ev.GetMouseOffset().x > list.GetTabFieldEndPosition(1))
            return;
        short row = ev.GetListItem();
        // Swaps the clicked row's icon: 32101 becomes 32102, and any other icon becomes 32101.
        list.SetTabItemIcon(row, 1, list.GetTabItemIcon(row, 1) == 32101 ? 32102 : 32101);
    }

    void RadioItemChanged(const DG::RadioItemChangeEvent& ev) override
    {
        // Any source other than layers is reported as combinations.
        Report(std::string("palette: showing ") + (ev.GetSource() == &layers ? "layers" : "combinations"));
    }

private:
    // Clears every row, then appends three. BottomItem addresses the row just appended, and values
    // are i + 1, so 1, 2 and 3.
    void Fill()
    {
        list.DeleteItem(DG::ListBox::AllItems);
        const char* names[] = {"ArchiCAD Layer", "Walls", "Zones"};
        for (short i = 0; i < 3; ++i) {
            list.AppendItem();
            list.SetTabItemIcon(DG::ListBox::BottomItem, 1, 32101);
            list.SetTabItemText(DG::ListBox::BottomItem, 2, names[i]);
            list.SetItemValue(DG::ListBox::BottomItem, i + 1);
        }
    }

    // Item numbers 1 to 4 match the items of the Palette resource.
    DG::ListBox list{*this, 1};
    DG::Button refresh{*this, 2};
    DG::IconPushRadio layers{*this, 3};
    DG::IconPushRadio combinations{*this, 4};
    // Set by PanelCloseRequested; cleared when a host HideBegin hides a visible palette.
    bool closedByUser = false;
};

// The one palette: null until TogglePalette creates it and again after DeletePalette.
TestPalette* palette = nullptr;

// Host callback. It ignores calls before the palette exists and for another reference id. Close is
// routed through SendCloseRequest, so it takes the user's close path. Any other message is
// ignored, and the answer is always NoError.
GSErrCode PaletteControl(Int32 referenceId, HostPaletteMessage message, std::intptr_t)
{
    if (palette == nullptr || referenceId != PaletteId)
        return NoError;
    if (message == HostPalette_Close)
        palette->SendCloseRequest();
    else if (message == HostPalette_HideBegin)
        palette->HandleHideMessage(true);
    else if (message == HostPalette_HideEnd)
        palette->HandleHideMessage(false);
    return NoError;
}

}  // namespace

// The first call creates the palette and registers it; a refused registration is only reported and
// the palette is still used. Each call then flips visibility: a visible palette gets a close
// request, a hidden one resumes event processing and is shown.
GSErrCode TogglePalette()
{
    if (palette == nullptr) {
        palette = new TestPalette;
        if (GSErrCode err = ACAPI_RegisterModelessWindow(PaletteId, PaletteControl, 1015, GS::NULLGuid); err != NoError)
            Report("palette: the host refused the window: " + std::to_string(err));
    }
    if (palette->IsVisible()) {
        palette->SendCloseRequest();
    } else {
        palette->BeginEventProcessing();
        palette->Show(0x8000);
    }
    return NoError;
}

void DeletePalette()
{
    // Destroying it unregisters the window; null lets a later TogglePalette build a fresh one.
    delete palette;
    palette = nullptr;
}

}  // namespace dialogaddon
