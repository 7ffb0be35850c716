/*
 * Builds a fixed-size modal dialog whose only items are an OK and a Cancel button, numbered 1 and
 * 2. Buttons binds to those numbers and turns clicks into close requests. The dialog owns a
 * surface of two panels over itself. Each panel keeps one integer flag per tab it added, and the
 * surface keeps a separate list of the panels marked as added.
 */
#include "UD/RollDownDialog.hpp"

#include <algorithm>

namespace UD {
namespace {

constexpr Int32 SurfaceWidth = 520;
constexpr Int32 SurfaceHeight = 640;
constexpr Int32 PanelCount = 2;

HostResDialog Description(const GS::UniString& okText, short okWidth, const GS::UniString& cancelText,
                          short cancelWidth)
{
    HostResDialog dialog;
    dialog.kind = HostDialogKind::Modal;
    dialog.width = SurfaceWidth;
    dialog.height = SurfaceHeight;
    dialog.growable = true;
    HostResDialogItem ok;
    ok.number = 1;
    ok.kind = HostItemKind::Button;
    ok.text = okText.ToUtf8();
    // Example with both widths 80: Cancel spans x 420 to 500 and OK spans 330 to 410. That leaves
    // a 10 pixel gap and a 20 pixel right margin, and both buttons are 25 pixels high above a 10
    // pixel bottom margin.
    ok.rect = {SurfaceWidth - 20 - cancelWidth - 10 - okWidth, SurfaceHeight - 35, SurfaceWidth - 30 - cancelWidth,
               SurfaceHeight - 10};
    HostResDialogItem cancel;
    cancel.number = 2;
    cancel.kind = HostItemKind::Button;
    cancel.text = cancelText.ToUtf8();
    cancel.rect = {SurfaceWidth - 20 - cancelWidth, SurfaceHeight - 35, SurfaceWidth - 20, SurfaceHeight - 10};
    dialog.items = {ok, cancel};
    return dialog;
}

}  // namespace

// ---- panels ----------------------------------------------------------------------------------
RollDownPanel::RollDownPanel(const DG::Panel& owner) : control(owner) {}
RollDownPanel::~RollDownPanel() = default;

Int32 RollDownPanel::AddTabPage(const GS::UniString& title)
{
    // At MaxTabs neither a tab nor a flag slot is added, and -1 is returned.
    if (control.GetTabCount() >= MaxTabs)
        return -1;
    tabFlags.push_back(0);
    return control.AddTab(title);
}

void RollDownPanel::SetTabPageFlag(Int32 index, Int32 value)
{
    // Indexes outside the flag list are ignored here and read back as 0.
    if (index >= 0 && index < Int32(tabFlags.size()))
        tabFlags[size_t(index)] = value;
}

Int32 RollDownPanel::GetTabPageFlag(Int32 index) const
{
    return index >= 0 && index < Int32(tabFlags.size()) ? tabFlags[size_t(index)] : 0;
}

// ---- surface ---------------------------------------------------------------------------------
RollDownSurface::RollDownSurface(const DG::Panel& owner)
{
    for (Int32 i = 0; i < PanelCount; ++i)
        panels.push_back(std::unique_ptr<RollDownPanel>(new RollDownPanel(owner)));
}

RollDownSurface::~RollDownSurface() = default;

RollDownPanel* RollDownSurface::GetPanel(Int32 index) const
{
    return index >= 0 && index < GetPanelCount() ? panels[size_t(index)].get() : nullptr;
}

void RollDownSurface::AddPanel(RollDownPanel* panel)
{
    // Null and repeated panels are ignored, so each pointer appears at most once.
    if (panel != nullptr && !IsPanelAdded(panel))
        added.push_back(panel);
}

bool RollDownSurface::IsPanelAdded(const RollDownPanel* panel) const
{
    return std::find(added.begin(), added.end(), panel) != added.end();
}

// ---- the dialog ------------------------------------------------------------------------------
// The library's own OK and Cancel buttons close the dialog.
class RollDownModalDialog::Buttons : public DG::ButtonItemObserver {
public:
    explicit Buttons(RollDownModalDialog& dialog) : dialog(dialog), ok(dialog, 1), cancel(dialog, 2)
    {
        ok.Attach(*this);
        cancel.Attach(*this);
    }

    void ButtonClicked(const DG::ButtonClickEvent& ev) override
    {
        // Any source other than the OK button closes the dialog with Cancel.
        dialog.PostCloseRequest(ev.GetSource() == &ok ? DG::ModalDialog::Accept : DG::ModalDialog::Cancel);
    }

private:
    RollDownModalDialog& dialog;
    DG::Button ok;
    DG::Button cancel;
};

// The base dialog is built from Description before any member, so items 1 and 2 exist when Buttons
// binds to them. The position, size and Guid arguments are not used.
RollDownModalDialog::RollDownModalDialog(const GS::UniString& okText, short okWidth, const GS::UniString& cancelText,
                                         short cancelWidth, const DG::NativePoint*, short, short, const GS::Guid&)
    : DG::ModalDialog(Description(okText, okWidth, cancelText, cancelWidth)),
      surface(new RollDownSurface(*this)),
      buttons(new Buttons(*this))
{
}

RollDownModalDialog::~RollDownModalDialog() = default;

}  // namespace UD
