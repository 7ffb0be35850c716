// Strataflip's "Layer Switch" palette: the list of layers or layer combinations, a refresh
// button, a change-layer button that moves the selected elements to the chosen layer in one
// undoable step, and the two radios that choose what the list shows.
#pragma once
#include "DG/DGControls.hpp"
#include "ZR_ListBoxLayers.hpp"
#include "ZR_Palette.hpp"

class ZR_mPalette : public ZR_Palette, public DG::ButtonItemObserver, public DG::RadioItemObserver {
public:
    // The undoable step of the change-layer button.
    static constexpr const char* ChangeLayersTitle = "Change Layers";

    ZR_mPalette();
    ~ZR_mPalette() override;

    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void RadioItemChanged(const DG::RadioItemChangeEvent& ev) override;
    void PanelResized(const DG::PanelResizeEvent& ev) override;

    // The layer index of the element (0 when the host cannot tell).
    static Int16 GetElementLayer(const GS::Guid& guid);
    // In layer mode, chooses the row of the selection's layer.
    void SelectLayerOfSelection(Int16 layer);
    // The host's selection became empty (false) or holds elements (true).
    void SetSelectionPresent(bool present);
    // Moves the selected editable elements of the current window to the chosen layer; runs inside
    // the undoable step and answers the first error.
    GSErrCode ChangeSelElemsLayer();

private:
    void HandleButton(const DG::ButtonClickEvent& ev);
    // The change-layer button works in layer mode while something is selected.
    void UpdateChangeLayerButton();

    ZR_ListBoxLayers list;
    DG::Button refreshButton;
    DG::Button changeLayerButton;
    DG::IconPushRadio layersRadio;
    DG::IconPushRadio combinationsRadio;
    bool selectionPresent = true;
};
