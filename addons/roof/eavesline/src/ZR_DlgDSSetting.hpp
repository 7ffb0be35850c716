// The downspout settings dialog "Place downspout..." in its two editions: GSDG 32546 for the host's
// international downspout part (profile radios) and GSDG 32549 for the US part (a pop-up of the
// part's profiles). Beside the shared items it has the check box that gives the downspout hangers.
#pragma once
#include "ZR_DlgEavesPartSetting.hpp"
#include "ZR_Drain.hpp"

// Where an edition keeps its items.
struct ZR_DrainDialogLayout : ZR_EavesPartLayout {
    short hangerCheck = 0;    // "Create hanger"
};

class ZR_DlgDSSetting : public ZR_DlgEavesPartSetting, public DG::CheckItemObserver {
public:
    ZR_DlgDSSetting(const ZR_DrainDialogLayout& layout, ZR_mAddOnData& record, ZR_Drain& drain);

    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;

protected:
    void WriteOwnChoices() override;
    void ReadOwnChoices() override;
    bool WithHangers() const override { return record.block.downspoutHanger != 0; }

private:
    DG::CheckBox hanger;
};

class ZR_DlgDSSettingACInt : public ZR_DlgDSSetting {
public:
    static constexpr short ResourceId = eavesline::DownspoutDialogIntId;
    ZR_DlgDSSettingACInt(ZR_mAddOnData& record, ZR_Drain& drain);

protected:
    bool RoundEnabled(Int16 profile) const override { return profile == 1; }
    bool SidesEnabled(Int16 profile) const override { return profile != 1; }
};

class ZR_DlgDSSettingACUS : public ZR_DlgDSSetting {
public:
    static constexpr short ResourceId = eavesline::DownspoutDialogUsId;
    ZR_DlgDSSettingACUS(ZR_mAddOnData& record, ZR_Drain& drain);

protected:
    // The custom profiles 11 and above; the standard ones below have the part's own sizes.
    bool RoundEnabled(Int16 profile) const override { return profile == 11; }
    bool SidesEnabled(Int16 profile) const override { return profile > 11; }
};
