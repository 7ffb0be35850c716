// The gutter settings dialog "Place gutter..." in its two editions: GSDG 32545 for the host's
// international gutter part (profile radios) and GSDG 32548 for the US part (a pop-up of the part's
// profiles). It edits the preference record and opens the host's settings of the gutter part.
#pragma once
#include "ZR_DlgItems.hpp"
#include "ZR_DlgObjectSettingController.hpp"
#include "ZR_Gutter.hpp"

// Where an edition keeps its items.
struct ZR_GutterDialogLayout {
    short resourceId = 0;
    short profileItem = 0;     // the first profile radio, or the profile pop-up
    short profileRadios = 0;   // the number of profile radios; 0: a pop-up
    ZR_DialogRow radius, width, height;
    short material = 0;        // the gutter's material control
    short hangerRadios = 0;    // the first hanger radio (no hangers), then one per hanger profile
    short hangerCount = 0;     // hanger profiles
    ZR_DialogRow hangerDistance, hangerStart, hangerMaterial;
};

class ZR_DlgGutterSetting : public ZR_DlgObjectSettingController,
                            public DG::RadioItemObserver,
                            public DG::PopUpObserver {
public:
    ZR_DlgGutterSetting(const ZR_GutterDialogLayout& layout, ZR_mAddOnData& record, ZR_Gutter& gutter);
    ~ZR_DlgGutterSetting() override;

    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;
    void ReadItems() override;
    void WriteItems() override;
    void RadioItemChanged(const DG::RadioItemChangeEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;

    static constexpr short PictureItem = 5;

protected:
    // The edition's rules for the size rows and its picture of the settings.
    virtual bool RadiusEnabled(Int16 profile) const = 0;
    virtual bool SidesEnabled(Int16 profile) const = 0;
    virtual Int32 PictureId() const = 0;

    ZR_mAddOnData& record;

private:
    void ReadChoices();
    void ApplyRules();

    ZR_GutterDialogLayout layout;
    ZR_ProfileChoice profile;
    ZR_RadioChoice hangers;
    ZR_RadioChoice referenceEdge;  // upper edge, lower edge
    ZR_HostControls controls;
};

class ZR_DlgGutterSettingACInt : public ZR_DlgGutterSetting {
public:
    static constexpr short ResourceId = 32545;
    ZR_DlgGutterSettingACInt(ZR_mAddOnData& record, ZR_Gutter& gutter);

protected:
    bool RadiusEnabled(Int16 profile) const override { return profile == 1; }
    bool SidesEnabled(Int16 profile) const override { return profile != 1; }
    Int32 PictureId() const override;
};

class ZR_DlgGutterSettingACUS : public ZR_DlgGutterSetting {
public:
    static constexpr short ResourceId = 32548;
    ZR_DlgGutterSettingACUS(ZR_mAddOnData& record, ZR_Gutter& gutter);

protected:
    // The custom profiles 7 to 9; the standard ones below have the part's own sizes.
    bool RadiusEnabled(Int16 profile) const override { return profile == 7; }
    bool SidesEnabled(Int16 profile) const override { return profile > 7; }
    Int32 PictureId() const override;
};
