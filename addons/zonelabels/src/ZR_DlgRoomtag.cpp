/*
 * Binds the settings dialog's items to a RoomtagSettings record it does not own. PanelOpened binds
 * the layer and the two pen host controls, then writes the record into the items. The change
 * handlers keep each pen edit and its host control in step and note changed item ids in `changed`.
 * PanelClosed copies only the noted fields back, together with the styles and the alignment.
 */
#include "ZR_DlgRoomtag.hpp"

#include "DG/DGFunctions.h"
#include "HostAPI/Elements.h"
#include "HostAPI/UserControls.h"
#include "RoomtagResourceIds.hpp"

namespace item = roomtag::item;

namespace {

// The value a host control shows right after it was bound.
constexpr Int32 BoundControlValue = 1;
// Items of a text row counted from its show check box.
constexpr short PenEditOffset = 2;
constexpr short SizeOffset = 5;
constexpr short BoldOffset = 6;

}  // namespace

// A row's items sit at fixed offsets from its show check box. With show item 10, the pen edit is
// 12, the size 15, bold 16, italic 17 and underline 18.
ZR_DlgRoomtag::TextItems::TextItems(const DG::Panel& panel, short showItem)
    : show(panel, showItem),
      penEdit(panel, static_cast<short>(showItem + PenEditOffset)),
      size(panel, static_cast<short>(showItem + SizeOffset)),
      bold(panel, static_cast<short>(showItem + BoldOffset)),
      italic(panel, static_cast<short>(showItem + BoldOffset + 1)),
      underline(panel, static_cast<short>(showItem + BoldOffset + 2))
{
}

// Dereferences penControl, so it may only run after BindControl has made the control, as
// PanelOpened does.
void ZR_DlgRoomtag::TextItems::Write(bool shown, Int16 pen, double textSize, Int16 style)
{
    show.SetState(shown);
    penEdit.SetValue(pen);
    penControl->SetValue(pen);
    size.SetValue(textSize);
    bold.SetState((style & HostFace_Bold) != 0);
    italic.SetState((style & HostFace_Italic) != 0);
    underline.SetState((style & HostFace_Underline) != 0);
}

Int16 ZR_DlgRoomtag::TextItems::Style() const
{
    // Rebuilds the face bits that Write split into the three checks.
    return static_cast<Int16>((bold.IsChecked() ? HostFace_Bold : 0) | (italic.IsChecked() ? HostFace_Italic : 0) |
                              (underline.IsChecked() ? HostFace_Underline : 0));
}

ZR_DlgRoomtag::ZR_DlgRoomtag(RoomtagSettings* settings)
    : ZR_DlgBase(roomtag::SettingsDialogId),
      settings(settings),
      numbers(*this, item::ShowNumbers),
      names(*this, item::ShowNames),
      font(*this, item::Font),
      alignLeft(*this, item::AlignLeft),
      alignMiddle(*this, item::AlignMiddle),
      alignRight(*this, item::AlignRight),
      autoUpdate(*this, item::AutoUpdate)
{
    // Registers this dialog as observer of its items, so the change handlers below receive their
    // events.
    AttachToAllItems(*this);
}

ZR_DlgRoomtag::~ZR_DlgRoomtag() { DetachFromAllItems(*this); }

std::unique_ptr<ZR_UserControl> ZR_DlgRoomtag::BindControl(short itemId, Int32 controlType)
{
    auto control = std::make_unique<ZR_UserControl>(*this, itemId, roomtag::SettingsDialogId, controlType);
    control->Attach(*this);
    // A freshly bound control shows 1 until PanelOpened sets the real value.
    control->SetValue(BoundControlValue);
    return control;
}

void ZR_DlgRoomtag::PanelOpened(const DG::PanelOpenEvent& /*ev*/)
{
    // The controls are bound before the Write calls below, because Write sets the pen controls.
    layer = BindControl(item::Layer, HostUserControl_Layer);
    numbers.penControl = BindControl(item::NumberPenControl, HostUserControl_Pen);
    names.penControl = BindControl(item::NamePenControl, HostUserControl_Pen);

    numbers.Write(settings->showNumbers != 0, settings->numberPen, settings->numberSize, settings->numberStyle);
    names.Write(settings->showNames != 0, settings->namePen, settings->nameSize, settings->nameStyle);
    font.SelectFont(settings->fontIndex);
    // Any alignment other than left or right selects the middle button.
    if (settings->alignment == RoomtagAlign_Left)
        alignLeft.Select();
    else if (settings->alignment == RoomtagAlign_Right)
        alignRight.Select();
    else
        alignMiddle.Select();
    layer->SetValue(settings->layerIndex);
    autoUpdate.SetState(settings->autoUpdate != 0);
}

void ZR_DlgRoomtag::PanelClosed(const DG::PanelCloseEvent& /*ev*/) { ReadItems(); }

void ZR_DlgRoomtag::ReadItems()
{
    // A field whose item was not touched keeps its stored value.
    if (Changed(item::ShowNumbers))
        settings->showNumbers = numbers.show.IsChecked() ? 1 : 0;
    if (Changed(item::NumberPenEdit))
        settings->numberPen = static_cast<Int16>(numbers.penEdit.GetValue());
    if (Changed(item::NumberSize))
        settings->numberSize = numbers.size.GetValue();
    if (Changed(item::ShowNames))
        settings->showNames = names.show.IsChecked() ? 1 : 0;
    if (Changed(item::NamePenEdit))
        settings->namePen = static_cast<Int16>(names.penEdit.GetValue());
    if (Changed(item::NameSize))
        settings->nameSize = names.size.GetValue();
    if (Changed(item::Font))
        settings->fontIndex = font.GetSelectedFont();
    if (Changed(item::Layer))
        settings->layerIndex = static_cast<Int16>(layer->GetValue());
    if (Changed(item::AutoUpdate))
        settings->autoUpdate = autoUpdate.IsChecked() ? 1 : 0;
    // The styles and alignment are read whether or not they changed. With neither left nor middle
    // selected, the alignment is right.
    settings->numberStyle = numbers.Style();
    settings->nameStyle = names.Style();
    settings->alignment = alignLeft.IsSelected() ? RoomtagAlign_Left
                          : alignMiddle.IsSelected() ? RoomtagAlign_Middle
                                                     : RoomtagAlign_Right;
}

void ZR_DlgRoomtag::SetRowEnabled(short first, short last, bool enable)
{
    // Both ends of the range are included.
    for (short itemId = first; itemId <= last; ++itemId)
        DGSetItemEnable(GetId(), itemId, enable);
}

void ZR_DlgRoomtag::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    if (ev.GetSource() == &numbers.show) {
        // The row follows its check box, so the items of a hidden text are disabled.
        SetRowEnabled(item::NumberRowFirst, item::NumberRowLast, numbers.show.IsChecked());
        MarkChanged(item::ShowNumbers);
    } else if (ev.GetSource() == &names.show) {
        SetRowEnabled(item::NameRowFirst, item::NameRowLast, names.show.IsChecked());
        MarkChanged(item::ShowNames);
    } else if (ev.GetSource() == &autoUpdate) {
        MarkChanged(item::AutoUpdate);
    }
}

void ZR_DlgRoomtag::IntEditChanged(const DG::IntEditChangeEvent& ev)
{
    for (TextItems* text : {&numbers, &names}) {
        if (ev.GetSource() == &text->penEdit) {
            // A typed pen moves the host control, and the edit's id is noted, so ReadItems takes
            // the pen from the edit.
            text->penControl->SetValue(text->penEdit.GetValue());
            MarkChanged(text->penEdit.GetId());
        }
    }
}

void ZR_DlgRoomtag::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    for (TextItems* text : {&numbers, &names}) {
        if (ev.GetSource() == text->penControl.get()) {
            // A pen picked in the host control is copied into the edit and noted under the edit's
            // id, so both ways of changing a pen end in the same field.
            text->penEdit.SetValue(text->penControl->GetValue());
            MarkChanged(text->penEdit.GetId());
        }
    }
    if (ev.GetSource() == layer.get())
        MarkChanged(item::Layer);
}

void ZR_DlgRoomtag::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    // Only the two size edits are noted, each by its own item id.
    if (ev.GetSource() == &numbers.size || ev.GetSource() == &names.size)
        MarkChanged(static_cast<const DG::Item*>(ev.GetSource())->GetId());
}

void ZR_DlgRoomtag::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (ev.GetSource() == &font)
        MarkChanged(item::Font);
}
