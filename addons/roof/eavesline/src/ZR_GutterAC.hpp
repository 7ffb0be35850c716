// The gutter objects of the host's gutter part, in its international and US editions: the
// parameters the gutter command writes and reads back. The editions differ in their profile lists.
#pragma once
#include "ZR_Gutter.hpp"

class ZR_GutterAC : public ZR_Gutter {
public:
    using ZR_Gutter::ZR_Gutter;

    GSErrCode addOnDataToObject(ZR_Params& params) override;
    GSErrCode calculatedDataToParams(ZR_Params& params) override;
    GSErrCode saveObjectSettingDlgChanges() override;
    double HalfSize() override;
    double ProfileHeight() override;
    double Length() override;
    GSErrCode SetGutterDSParams() override;

    // Sets the gutter's outlet profile to the stored downspout profile.
    virtual GSErrCode SetDSProfileParam(ZR_Params& params) = 0;

protected:
    // Whether the edition's gutter profile (from 1) is the one sized by its radius; the others are
    // sized by width and height.
    virtual bool IsRadiusProfile(Int16 profile) const = 0;
    // Sets the outlet profile to the value at the index of its list (the part's own value stays
    // when the index is outside it); a failure is alerted.
    GSErrCode SetDSProfileIndex(ZR_Params& params, Int32 index);
};

class ZR_GutterACInt : public ZR_GutterAC {
public:
    using ZR_GutterAC::ZR_GutterAC;
    // The downspout profile's own entry: value number profile - 1.
    GSErrCode SetDSProfileParam(ZR_Params& params) override;

protected:
    bool IsRadiusProfile(Int16 profile) const override { return profile == 1; }
};

class ZR_GutterACUS : public ZR_GutterAC {
public:
    using ZR_GutterAC::ZR_GutterAC;
    // The custom entry of the downspout profile's shape, behind the ten standard sizes: value
    // number profile + 9.
    GSErrCode SetDSProfileParam(ZR_Params& params) override;

protected:
    // The custom half-round profile; the standard ones get their sizes from the part.
    bool IsRadiusProfile(Int16 profile) const override { return profile == 7; }
};
