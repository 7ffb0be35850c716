/*
 * Wraps dialog items that the Eavesline settings dialogs use in groups. A ZR_RadioChoice owns
 * consecutive icon radios and maps them to 1-based positions, with 0 meaning none. A
 * ZR_ProfileChoice holds either such radios or a parameter pop-up, depending on which constructor
 * built it, and forwards every call to that one. ZR_HostControls keeps the host's layer and
 * material controls alive while the dialog is open.
 */
#include "ZR_DlgItems.hpp"

#include "DG/DGFunctions.h"
#include "HostAPI/UserControls.h"

void ZR_SetRowEnable(const DG::Panel& panel, const ZR_DialogRow& row, bool enable)
{
    DGSetItemEnable(panel.GetId(), row.label, enable);
    DGSetItemEnable(panel.GetId(), row.item, enable);
}

ZR_RadioChoice::ZR_RadioChoice(const DG::Panel& panel, short firstItem, short count)
{
    // Radio i is item firstItem + i; a count of 0 gives an empty choice whose Chosen is always 0.
    for (short i = 0; i < count; ++i)
        radios.push_back(std::make_unique<DG::IconPushRadio>(panel, static_cast<short>(firstItem + i)));
}

bool ZR_RadioChoice::Owns(const DG::Item* item) const
{
    for (const auto& radio : radios)
        if (radio.get() == item)
            return true;
    return false;
}

void ZR_RadioChoice::Select(Int16 position)
{
    // Positions start at 1; 0, negatives and positions past the last radio change nothing.
    if (position >= 1 && static_cast<size_t>(position) <= radios.size())
        radios[static_cast<size_t>(position - 1)]->Select();
}

Int16 ZR_RadioChoice::Chosen() const
{
    // Returns the first selected radio, as a 1-based position.
    for (size_t i = 0; i < radios.size(); ++i)
        if (radios[i]->IsSelected())
            return static_cast<Int16>(i + 1);
    return 0;
}

ZR_ProfileChoice::ZR_ProfileChoice(const DG::Panel& panel, short firstRadio, short radioCount)
    : radios(std::make_unique<ZR_RadioChoice>(panel, firstRadio, radioCount))
{
}

ZR_ProfileChoice::ZR_ProfileChoice(const DG::Panel& panel, short popUpItem, Int32 libIndex, const char* paramName)
    : popUp(std::make_unique<ZR_PopUpParamValueStr>(panel, popUpItem, libIndex, paramName))
{
}

bool ZR_ProfileChoice::Owns(const DG::Item* item) const
{
    // Exactly one of radios and popUp is set, according to the constructor that ran.
    return radios ? radios->Owns(item) : item == popUp.get();
}

void ZR_ProfileChoice::Select(Int16 profile)
{
    // The radio path leaves the range check to ZR_RadioChoice::Select; the pop-up path checks
    // against the pop-up's item count.
    if (radios)
        radios->Select(profile);
    else if (profile >= 1 && profile <= popUp->GetItemCount())
        popUp->SelectItem(profile);
}

Int16 ZR_ProfileChoice::Chosen() const { return radios ? radios->Chosen() : popUp->GetSelectedItem(); }

void ZR_HostControls::Bind(const DG::Panel& panel, short layerItem, std::vector<short> materialItems)
{
    // Clearing first lets the dialog bind again on each opening without doubling the controls.
    controls.clear();
    // The layer control comes first, followed by one material control per listed item.
    controls.push_back(std::make_unique<ZR_UserControl>(panel, layerItem, panel.GetId(), HostUserControl_Layer));
    for (short item : materialItems)
        controls.push_back(std::make_unique<ZR_UserControl>(panel, item, panel.GetId(), HostUserControl_Material));
}
