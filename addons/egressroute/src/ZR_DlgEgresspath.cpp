/*
 * Loads the preference record into the settings dialog when it opens and writes the controls back
 * only when it is accepted. Each pen has an integer edit and a pen control that mirror each other
 * through the edit and user-control observers. The arrow-places control enables or disables the
 * arrow items. The dialog attaches itself as observer of all its items on construction and
 * detaches on destruction.
 */
#include "ZR_DlgEgresspath.hpp"

#include "DG/DGFunctions.h"
#include "HostAPI/UserControls.h"
#include "ZR_ArrowChoice.hpp"

namespace {

namespace item = egresspath::item;

// Values of the arrow-places control.
enum ArrowPlaces : Int32 { NoArrows = 1, ArrowAtStart = 2, ArrowAtEnd = 3, ArrowsAtBoth = 4 };

// Folds the two arrow flags into one control value: both set gives ArrowsAtBoth (4), only the end
// gives ArrowAtEnd (3), only the start gives ArrowAtStart (2), and neither gives NoArrows (1).
Int32 ArrowPlacesOf(const ZR_EgresspathPrefs& p)
{
    if (p.arrowAtStart != 0 && p.arrowAtEnd != 0)
        return ArrowsAtBoth;
    if (p.arrowAtEnd != 0)
        return ArrowAtEnd;
    if (p.arrowAtStart != 0)
        return ArrowAtStart;
    return NoArrows;
}

// These are bits of labelStyle; for example, a style of 5 shows as bold and underlined but not
// italic.
constexpr Int16 Bold = 1;
constexpr Int16 Italic = 2;
constexpr Int16 Underline = 4;

}  // namespace

ZR_DlgEgresspath::ZR_DlgEgresspath(ZR_mAddOnData* prefs)
    : ZR_DlgBase(ResourceId),
      prefs(prefs),
      fontPopUp(*this, item::Font),
      boldCheck(*this, item::Bold),
      italicCheck(*this, item::Italic),
      underlineCheck(*this, item::Underline),
      labelPenEdit(*this, item::LabelPen),
      labelPenControl(*this, item::LabelPenControl, ResourceId, HostUserControl_Pen),
      labelSizeEdit(*this, item::LabelSize),
      alignLeft(*this, item::AlignLeft),
      alignMiddle(*this, item::AlignMiddle),
      alignRight(*this, item::AlignRight),
      lineTypeControl(*this, item::LineType, ResourceId, HostUserControl_LineType),
      linePenEdit(*this, item::LinePen),
      linePenControl(*this, item::LinePenControl, ResourceId, HostUserControl_Pen),
      arrowPlaces(*this, item::ArrowPlaces),
      arrowChoice(*this, item::ArrowChoice),
      arrowSizeEdit(*this, item::ArrowSize),
      arrowPenEdit(*this, item::ArrowPen),
      arrowPenControl(*this, item::ArrowPenControl, ResourceId, HostUserControl_Pen),
      layerControl(*this, item::Layer, ResourceId, HostUserControl_Layer),
      connectedLengthEdit(*this, item::ConnectedLength)
{
    // Without this, the IntEditChanged and UserControlChanged handlers would receive no events.
    AttachToAllItems(*this);
}

ZR_DlgEgresspath::~ZR_DlgEgresspath() { DetachFromAllItems(*this); }

void ZR_DlgEgresspath::EnableArrowItems(bool enable)
{
    // Walks every item id from FirstArrowItem to LastArrowItem, so the arrow items must have
    // consecutive ids in the resource.
    for (short item = item::FirstArrowItem; item <= item::LastArrowItem; ++item)
        DGSetItemEnable(GetId(), item, enable);
}

void ZR_DlgEgresspath::PanelOpened(const DG::PanelOpenEvent&)
{
    const ZR_EgresspathPrefs& p = prefs->block;
    fontPopUp.SelectFont(p.labelFont);
    labelPenEdit.SetValue(p.labelPen);
    // The pen edit and its control are both set so that they start in step.
    labelPenControl.SetValue(p.labelPen);
    labelSizeEdit.SetValue(p.labelSize);
    boldCheck.SetState((p.labelStyle & Bold) != 0);
    italicCheck.SetState((p.labelStyle & Italic) != 0);
    underlineCheck.SetState((p.labelStyle & Underline) != 0);
    // Alignment 0 selects left, 2 selects right, and any other value selects middle.
    if (p.labelAlignment == 0)
        alignLeft.Select();
    else if (p.labelAlignment == 2)
        alignRight.Select();
    else
        alignMiddle.Select();
    lineTypeControl.SetValue(p.lineType);
    linePenEdit.SetValue(p.linePen);
    linePenControl.SetValue(p.linePen);
    const Int32 places = ArrowPlacesOf(p);
    arrowPlaces.SetValue(places);
    // The arrow items open disabled when the route has no arrows.
    EnableArrowItems(places != NoArrows);
    // A stored arrow type without a picture shows as picture 1.
    arrowChoice.SetValue(ZR_ArrowChoiceOfType(p.arrowType));
    arrowSizeEdit.SetValue(p.arrowSize);
    arrowPenEdit.SetValue(p.arrowPen);
    arrowPenControl.SetValue(p.arrowPen);
    layerControl.SetValue(p.layer);
}

void ZR_DlgEgresspath::PanelClosed(const DG::PanelCloseEvent& ev)
{
    // With Cancel nothing is written, neither the record nor the connected length.
    if (!ev.IsAccepted())
        return;
    ZR_EgresspathPrefs& p = prefs->block;
    // The connected length lives on ZR_mAddOnData itself, outside the preference block.
    prefs->connectedLength = connectedLengthEdit.GetValue();
    p.labelFont = fontPopUp.GetSelectedFont();
    p.labelSize = labelSizeEdit.GetValue();
    p.labelPen = static_cast<Int16>(labelPenEdit.GetValue());
    p.labelStyle = static_cast<Int16>((boldCheck.IsChecked() ? Bold : 0) | (italicCheck.IsChecked() ? Italic : 0) |
                                      (underlineCheck.IsChecked() ? Underline : 0));
    p.labelAlignment = alignLeft.IsSelected() ? 0 : alignMiddle.IsSelected() ? 1 : 2;
    p.lineType = static_cast<Int16>(lineTypeControl.GetValue());
    p.linePen = static_cast<Int16>(linePenEdit.GetValue());
    // Pen weight and line scale get these fixed values on every accept, whatever the record held
    // before.
    p.penWeight = 0;
    p.lineScale = -1.0;
    p.arrowPen = static_cast<Int16>(arrowPenEdit.GetValue());
    p.arrowSize = arrowSizeEdit.GetValue();
    p.arrowType = ZR_ArrowTypeOfChoice(arrowChoice.GetValue());
    const Int32 places = arrowPlaces.GetValue();
    // The control value splits back into two flags: for example, 4 sets both, 3 sets only
    // arrowAtEnd, and 1 sets neither.
    p.arrowAtStart = places == ArrowAtStart || places == ArrowsAtBoth ? 1 : 0;
    p.arrowAtEnd = places == ArrowAtEnd || places == ArrowsAtBoth ? 1 : 0;
    p.layer = static_cast<Int16>(layerControl.GetValue());
}

void ZR_DlgEgresspath::IntEditChanged(const DG::IntEditChangeEvent& ev)
{
    // Typing a pen number moves the matching pen control to it.
    if (ev.GetSource() == &labelPenEdit)
        labelPenControl.SetValue(labelPenEdit.GetValue());
    else if (ev.GetSource() == &linePenEdit)
        linePenControl.SetValue(linePenEdit.GetValue());
    else if (ev.GetSource() == &arrowPenEdit)
        arrowPenControl.SetValue(arrowPenEdit.GetValue());
}

void ZR_DlgEgresspath::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    // This is the reverse of IntEditChanged: a pen picked in a control is written into its edit. A
    // change of arrow places enables the arrow items for any value above NoArrows.
    if (ev.GetSource() == &labelPenControl)
        labelPenEdit.SetValue(labelPenControl.GetValue());
    else if (ev.GetSource() == &linePenControl)
        linePenEdit.SetValue(linePenControl.GetValue());
    else if (ev.GetSource() == &arrowPenControl)
        arrowPenEdit.SetValue(arrowPenControl.GetValue());
    else if (ev.GetSource() == &arrowPlaces)
        EnableArrowItems(arrowPlaces.GetValue() > NoArrows);
}
