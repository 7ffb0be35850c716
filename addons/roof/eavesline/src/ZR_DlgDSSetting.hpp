// The downspout settings dialog "Place downspout..." in its two editions: GSDG 32546 for the host's
// international downspout part (profile radios) and GSDG 32549 for the US part (a pop-up of the
// part's profiles). It edits the preference record and opens the host's settings of the
// downspout part.
#pragma once
#include "ZR_DlgItems.hpp"
#include "ZR_DlgObjectSettingController.hpp"
#include "ZR_Drain.hpp"

// Where an edition keeps its items.
struct ZR_DrainDialogLayout {
    short resourceId = 0;
    short profileItem = 0;    // the first profile radio, or the profile pop-up
    short profileRadios = 0;  // the number of profile radios; 0: a pop-up
    ZR_DialogRow diameter, width, height;
    short material = 0;       // the downspout's material control
    short hangerCheck = 0;    // "Create hanger"
    ZR_DialogRow hangerDistance, hangerStart, hangerMaterial;
};

class ZR_DlgDSSetting : public ZR_DlgObjectSettingController,
                        public DG::RadioItemObserver,
                        public DG::PopUpObserver,
                        public DG::CheckItemObserver {
public:
    ZR_DlgDSSetting(const ZR_DrainDialogLayout& layout, ZR_mAddOnData& record, ZR_Drain& drain);
    ~ZR_DlgDSSetting() override;

    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;
    void ReadItems() override;
    void WriteItems() override;
    void RadioItemChanged(const DG::RadioItemChangeEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;

protected:
    // The edition's rules for the size rows.
    virtual bool DiameterEnabled(Int16 profile) const = 0;
    virtual bool SidesEnabled(Int16 profile) const = 0;

    ZR_mAddOnData& record;

private:
    void ReadChoices();
    void ApplyRules();

    ZR_DrainDialogLayout layout;
    ZR_ProfileChoice profile;
    DG::CheckBox hanger;
    ZR_HostControls controls;
};

class ZR_DlgDSSettingACInt : public ZR_DlgDSSetting {
public:
    static constexpr short ResourceId = 32546;
    ZR_DlgDSSettingACInt(ZR_mAddOnData& record, ZR_Drain& drain);

protected:
    bool DiameterEnabled(Int16 profile) const override { return profile == 1; }
    bool SidesEnabled(Int16 profile) const override { return profile != 1; }
};

class ZR_DlgDSSettingACUS : public ZR_DlgDSSetting {
public:
    static constexpr short ResourceId = 32549;
    ZR_DlgDSSettingACUS(ZR_mAddOnData& record, ZR_Drain& drain);

protected:
    // The custom profiles 11 and above; the standard ones below have the part's own sizes.
    bool DiameterEnabled(Int16 profile) const override { return profile == 11; }
    bool SidesEnabled(Int16 profile) const override { return profile > 11; }
};
