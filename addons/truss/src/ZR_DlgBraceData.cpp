/*
 * Runs the Braceframe settings dialog from three static tables, each pairing a dialog item with a
 * member pointer into BraceframeSettings. The constructor creates one control per table row in
 * table order, so row i of each table and index i of checkBoxes, edits and controls always refer
 * to the same item. PanelOpened copies the stored settings into the controls, and the change
 * handlers only record the changed item's id in modified. On OK, ReadModifiedItems uses that set
 * to write values back into settings.
 */
#include "ZR_DlgBraceData.hpp"

#include <iterator>

#include "BraceframeResourceIds.hpp"
#include "HostAPI/UserControls.h"

namespace {

using Settings = BraceframeSettings;
namespace item = braceframe::item;

struct CheckField {
    short item;
    UInt8 Settings::*value;
};

struct EditField {
    short item;
    double Settings::*value;
    UInt8 Settings::*enabledBy;  // the member whose edits these are; null: always enabled
};

struct ControlField {
    short item;
    Int16 Settings::*value;
    Int32 controlType;
};

const CheckField CheckFields[] = {
    {item::MidPurlin, &Settings::buildMidPurlin},
    {item::Strut, &Settings::buildStruts},
    {item::Post, &Settings::buildPosts},
    {item::BasePurlin, &Settings::buildBasePurlin},
};

// Each edit with a non-null enabledBy opens greyed out when its member's build byte is 0; the last
// three rows are always enabled.
const EditField EditFields[] = {
    {item::MidPurlinWidth, &Settings::midPurlinWidth, &Settings::buildMidPurlin},
    {item::MidPurlinHeight, &Settings::midPurlinHeight, &Settings::buildMidPurlin},
    {item::StrutA, &Settings::strutA, &Settings::buildStruts},
    {item::StrutB, &Settings::strutB, &Settings::buildStruts},
    {item::StrutH, &Settings::strutH, &Settings::buildStruts},
    {item::PostB, &Settings::postB, &Settings::buildPosts},
    {item::PostA, &Settings::postA, &Settings::buildPosts},
    {item::BasePurlinHeight, &Settings::basePurlinHeight, &Settings::buildBasePurlin},
    {item::BasePurlinWidth, &Settings::basePurlinWidth, &Settings::buildBasePurlin},
    {item::TrussHeight, &Settings::trussHeight, nullptr},
    {item::BaseElevation, &Settings::baseElevation, nullptr},
    {item::PostSpacing, &Settings::postSpacing, nullptr},
};

const ControlField ControlFields[] = {
    {item::Layer, &Settings::layer, HostUserControl_Layer},
    {item::Attribute, &Settings::attributeIndex, HostUserControl_Material},
};

}  // namespace

// The vectors must be filled in the same order as the tables, since every later loop indexes the
// tables and the vectors with the same i.
ZR_DlgBraceData::ZR_DlgBraceData(BraceframeSettings* settings)
    : ZR_DlgBase(braceframe::SettingsDialogId), settings(settings)
{
    for (const CheckField& field : CheckFields)
        checkBoxes.push_back(std::make_unique<DG::CheckBox>(*this, field.item));
    for (const EditField& field : EditFields)
        edits.push_back(std::make_unique<DG::RealEdit>(*this, field.item));
    for (const ControlField& field : ControlFields)
        controls.push_back(std::make_unique<DG::UserControl>(*this, field.item));
    AttachToAllItems(*this);
}

ZR_DlgBraceData::~ZR_DlgBraceData() { DetachFromAllItems(*this); }

void ZR_DlgBraceData::PanelOpened(const DG::PanelOpenEvent&)
{
    for (const ControlField& field : ControlFields) {
        // Each user control is bound to its host control type, layer or material, before the loop
        // below sets its value.
        HostUserControlBinding binding{field.controlType, braceframe::SettingsDialogId, field.item};
        HostSetUserControlCallback(&binding);
    }
    for (size_t i = 0; i < std::size(CheckFields); ++i)
        checkBoxes[i]->SetState(settings->*CheckFields[i].value != 0);
    for (size_t i = 0; i < std::size(EditFields); ++i) {
        edits[i]->SetValue(settings->*EditFields[i].value);
        // A row without enabledBy keeps the control's default status.
        if (EditFields[i].enabledBy != nullptr)
            edits[i]->SetStatus(settings->*EditFields[i].enabledBy != 0);
    }
    for (size_t i = 0; i < std::size(ControlFields); ++i)
        controls[i]->SetValue(settings->*ControlFields[i].value);
}

void ZR_DlgBraceData::PanelClosed(const DG::PanelCloseEvent&) {}

void ZR_DlgBraceData::HandleButton(const DG::ButtonClickEvent& ev)
{
    // Settings are written back only for OK, and before the base class handles the button; no
    // other button changes settings here.
    if (ev.GetSource() == &okButton)
        ReadModifiedItems();
    ZR_DlgBase::HandleButton(ev);
}

void ZR_DlgBraceData::ReadModifiedItems()
{
    for (size_t i = 0; i < std::size(CheckFields); ++i)
        if (IsModified(CheckFields[i].item))
            settings->*CheckFields[i].value = checkBoxes[i]->IsChecked() ? 1 : 0;
    // An edit shows a stored value outside its range at the nearest limit; OK accepts what it shows.
    for (size_t i = 0; i < std::size(EditFields); ++i) {
        double& stored = settings->*EditFields[i].value;
        const double shown = edits[i]->GetValue();
        // The negated equality is also true when the stored value is NaN, because NaN never equals
        // itself, so a shown value then always replaces it. For example, if the edit shows a
        // stored 5.0 as a limit of 3.0, 3.0 is stored even though the user never touched the edit.
        if (IsModified(EditFields[i].item) || !(shown == stored))
            stored = shown;
    }
    for (size_t i = 0; i < std::size(ControlFields); ++i)
        if (IsModified(ControlFields[i].item))
            settings->*ControlFields[i].value = static_cast<Int16>(controls[i]->GetValue());
}

void ZR_DlgBraceData::MarkModified(const DG::ItemEvent& ev)
{
    // An event without a source is ignored, and an item that changes many times is still held only
    // once in the set.
    if (ev.GetSource() != nullptr)
        modified.insert(ev.GetSource()->GetId());
}

void ZR_DlgBraceData::CheckItemChanged(const DG::CheckItemChangeEvent& ev) { MarkModified(ev); }
void ZR_DlgBraceData::RealEditChanged(const DG::RealEditChangeEvent& ev) { MarkModified(ev); }
void ZR_DlgBraceData::UserControlChanged(const DG::UserControlChangeEvent& ev) { MarkModified(ev); }
