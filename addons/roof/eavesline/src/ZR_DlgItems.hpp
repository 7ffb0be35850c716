// Item helpers of Eavesline's settings dialogs: rows of a label and its item, a choice among icon
// radios, a profile chosen by radios or by a pop-up of a part's value list, and the host's layer
// and material controls.
#pragma once
#include <memory>
#include <vector>

#include "DG/DGControls.hpp"
#include "DG/DGPanel.hpp"
#include "ZR_PopUps.hpp"

// A label and the item it names, enabled and disabled together.
struct ZR_DialogRow {
    short label = 0;
    short item = 0;
};
void ZR_SetRowEnable(const DG::Panel& panel, const ZR_DialogRow& row, bool enable);

// Radios one after the other; the first is position 1.
class ZR_RadioChoice {
public:
    ZR_RadioChoice(const DG::Panel& panel, short firstItem, short count);
    bool Owns(const DG::Item* item) const;
    // Selects the radio at the position; any other position leaves the radios as they are.
    void Select(Int16 position);
    // The selected radio's position, 0 when none is.
    Int16 Chosen() const;

private:
    std::vector<std::unique_ptr<DG::IconPushRadio>> radios;
};

// A profile number (from 1) chosen by radios, or by a pop-up of the values of a part's parameter.
class ZR_ProfileChoice {
public:
    ZR_ProfileChoice(const DG::Panel& panel, short firstRadio, short radioCount);
    ZR_ProfileChoice(const DG::Panel& panel, short popUpItem, Int32 libIndex, const char* paramName);
    bool Owns(const DG::Item* item) const;
    void Select(Int16 profile);
    Int16 Chosen() const;

private:
    std::unique_ptr<ZR_RadioChoice> radios;
    std::unique_ptr<ZR_PopUpParamValueStr> popUp;
};

// The host controls of a settings dialog, bound when the dialog opens.
class ZR_HostControls {
public:
    // Binds the layer control and the material controls of the items.
    void Bind(const DG::Panel& panel, short layerItem, std::vector<short> materialItems);

private:
    std::vector<std::unique_ptr<ZR_UserControl>> controls;
};
