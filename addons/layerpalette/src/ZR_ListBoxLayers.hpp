// The palette's list of layers or layer combinations. In layer mode each row shows the layer's
// locked and hidden icons and its name, and a click on an icon flips that state of the layer; in
// combination mode choosing a row applies the combination's layer states.
#pragma once
#include "DG/DGListBox.hpp"
#include "HostAPI/Attributes.h"
#include "HostAPI/ElementTypes.h"
#include "ZR_Layers.hpp"

class ZR_ListBoxLayers : public DG::ListBox, public DG::ListBoxObserver {
public:
    static constexpr Int32 LayerMode = HostLayerID;
    static constexpr Int32 CombinationMode = HostLayerCombID;
    // The columns: the lock icon, the hidden icon and the name.
    static constexpr short LockColumn = 1;
    static constexpr short HiddenColumn = 2;
    static constexpr short NameColumn = 3;

    // The list on item 1 of the palette, in layer mode, filled.
    explicit ZR_ListBoxLayers(const DG::Panel& palette);
    ~ZR_ListBoxLayers() override;
    ZR_ListBoxLayers(const ZR_ListBoxLayers&) = delete;
    ZR_ListBoxLayers& operator=(const ZR_ListBoxLayers&) = delete;

    // Lays out the three columns of the current mode; false when the list refused them.
    bool SetTabFields();
    // Rebuilds the rows of the current mode; no row stays chosen.
    void Refresh();
    void SetMode(Int32 newMode);
    Int32 Mode() const { return mode; }

    // Chooses the first row of that attribute index; nothing when none has it.
    void SelectLayer(Int16 index);
    // The attribute index of the chosen row (0 when none is chosen) and the row.
    Int16 SelectedValue() const { return selectedValue; }
    short SelectedRow() const { return selectedRow; }

    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override;
    void ListBoxClicked(const DG::ListBoxClickEvent& ev) override;

    // Flips the flag bit of the row's layer (found by the row's index) in the project, then shows
    // the layer's state in the row. Failures are alerted.
    void ToggleLayerFlag(short row, Int16 bit);
    // Applies the layer states of the chosen combination to the project's layers. Failures are
    // written to the report.
    void ApplyLayerCombination();
    // Gives the layer of that index the flags. Failures are written to the report.
    static void SetLayerFlags(Int16 flags, Int16 index);

private:
    void AddLayerRow(const ZR_Layer& entry);
    // The row's two icons for the flags.
    void ShowFlags(short row, Int16 flags);
    // The column (from 1) under a click at x, 0 when none.
    short ColumnAt(Int32 x) const;

    Int32 mode = LayerMode;
    Int16 selectedValue = 0;
    short selectedRow = 0;
};
