/*
 * Builds the palette's controls from its resource and routes their events: the refresh and
 * change-layer buttons, the radio changes and the resizes all act on the layer list. Callers
 * report the selection through SetSelectionPresent and SelectLayerOfSelection. Whether the
 * change-layer button is enabled depends on two things: the stored selectionPresent flag and the
 * list's mode. Every change to either of them recomputes the button.
 */
#include "ZR_mPalette.hpp"

#include "HostAPI/Elements.h"
#include "StrataflipResourceIds.hpp"
#include "ZR_AddOnFrame.hpp"

namespace {

const GS::Guid PaletteGuid("{9597C98D-95BD-48d9-9999-C2297834807B}");

}  // namespace

// Each control is bound to its item of the palette resource, and the layers radio starts selected.
ZR_mPalette::ZR_mPalette()
    : ZR_Palette(strataflip::PaletteId, PaletteGuid),
      list(*this),
      refreshButton(*this, strataflip::item::Refresh),
      changeLayerButton(*this, strataflip::item::ChangeLayer),
      layersRadio(*this, strataflip::item::LayersRadio),
      combinationsRadio(*this, strataflip::item::CombinationsRadio)
{
    // Attaching makes this palette the observer, so ButtonClicked and RadioItemChanged get called.
    // The destructor detaches the same four controls.
    refreshButton.Attach(*this);
    changeLayerButton.Attach(*this);
    layersRadio.Attach(*this);
    combinationsRadio.Attach(*this);
    layersRadio.Select();
}

ZR_mPalette::~ZR_mPalette()
{
    refreshButton.Detach(*this);
    changeLayerButton.Detach(*this);
    layersRadio.Detach(*this);
    combinationsRadio.Detach(*this);
}

void ZR_mPalette::ButtonClicked(const DG::ButtonClickEvent& ev) { HandleButton(ev); }

void ZR_mPalette::HandleButton(const DG::ButtonClickEvent& ev)
{
    // The buttons are told apart by comparing the event source's address. The layer change runs
    // inside one undoable step titled ChangeLayersTitle, and the tests read the step's result as
    // the code that ChangeSelElemsLayer returns.
    if (ev.GetSource() == &refreshButton)
        list.Refresh();
    else if (ev.GetSource() == &changeLayerButton)
        ZR_RunUndoableCommand(ChangeLayersTitle, [this] { return ChangeSelElemsLayer(); });
}

void ZR_mPalette::RadioItemChanged(const DG::RadioItemChangeEvent& ev)
{
    // Any radio other than the layers radio means combination mode. The button is then recomputed,
    // because it only works in layer mode.
    list.SetMode(ev.GetSource() == &layersRadio ? ZR_ListBoxLayers::LayerMode : ZR_ListBoxLayers::CombinationMode);
    UpdateChangeLayerButton();
}

void ZR_mPalette::PanelResized(const DG::PanelResizeEvent& ev)
{
    list.Resize(ev.GetHorizontalChange(), ev.GetVerticalChange());
}

Int16 ZR_mPalette::GetElementLayer(const GS::Guid& guid)
{
    HostElementHeader header{};
    header.guid = guid;
    // An element whose header cannot be read has no layer (0), and no row follows it.
    if (HostGetElementHeader(&header, 0) != NoError)
        return 0;
    return header.layer;
}

void ZR_mPalette::SelectLayerOfSelection(Int16 layer)
{
    if (layersRadio.IsSelected())
        list.SelectLayer(layer);
}

void ZR_mPalette::SetSelectionPresent(bool present)
{
    selectionPresent = present;
    UpdateChangeLayerButton();
}

void ZR_mPalette::UpdateChangeLayerButton()
{
    changeLayerButton.SetStatus(selectionPresent && list.Mode() == ZR_ListBoxLayers::LayerMode);
}
