// The gutter settings dialog "Place gutter..." in its two editions: GSDG 32545 for the host's
// international gutter part (profile radios) and GSDG 32548 for the US part (a pop-up of the part's
// profiles). Beside the shared items it chooses the reference edge and the hanger profile and
// shows a picture of the settings.
#pragma once
#include "ZR_DlgEavesPartSetting.hpp"
#include "ZR_Gutter.hpp"

// Where an edition keeps its items.
struct ZR_GutterDialogLayout : ZR_EavesPartLayout {
    short hangerRadios = 0;    // the first hanger radio (no hangers), then one per hanger profile
    short hangerCount = 0;     // hanger profiles
};

class ZR_DlgGutterSetting : public ZR_DlgEavesPartSetting {
public:
    ZR_DlgGutterSetting(const ZR_GutterDialogLayout& layout, ZR_mAddOnData& record, ZR_Gutter& gutter);

protected:
    // The edition's picture of the settings.
    virtual Int32 PictureId() const = 0;

    void WriteOwnChoices() override;
    void ReadOwnChoices() override;
    bool WithHangers() const override { return record.block.gutterHanger != 0; }
    void ShowRules() override;

private:
    ZR_RadioChoice hangers;
    ZR_RadioChoice referenceEdge;  // upper edge, lower edge
};

class ZR_DlgGutterSettingACInt : public ZR_DlgGutterSetting {
public:
    static constexpr short ResourceId = eavesline::GutterDialogIntId;
    ZR_DlgGutterSettingACInt(ZR_mAddOnData& record, ZR_Gutter& gutter);

protected:
    bool RoundEnabled(Int16 profile) const override { return profile == 1; }
    bool SidesEnabled(Int16 profile) const override { return profile != 1; }
    Int32 PictureId() const override;
};

class ZR_DlgGutterSettingACUS : public ZR_DlgGutterSetting {
public:
    static constexpr short ResourceId = eavesline::GutterDialogUsId;
    ZR_DlgGutterSettingACUS(ZR_mAddOnData& record, ZR_Gutter& gutter);

protected:
    // The custom profiles 7 to 9; the standard ones below have the part's own sizes.
    bool RoundEnabled(Int16 profile) const override { return profile == 7; }
    bool SidesEnabled(Int16 profile) const override { return profile > 7; }
    Int32 PictureId() const override;
};
