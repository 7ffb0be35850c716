// The downspout objects: instances of the host's downspout part, placed beside a clicked gutter,
// in the international and US editions.
#pragma once
#include "ZR_Gutter.hpp"

class ZR_Drain : public ZR_Object {
public:
    // What placing one downspout came to.
    enum class Result {
        Created,
        GutterUnreadable,  // the gutter's parameters could not be read (alerted); nothing placed
        NotCreated         // the downspout was not created
    };

    ZR_Drain(Int32 libIndex, const char* uniqueId, ZR_mAddOnData& record);
    // Owners delete the edition's class through this one.
    virtual ~ZR_Drain() = default;

    // Position, angle, outlet offset and height of the downspout for the click beside the gutter.
    virtual void CalcDrainGeometry(const ZR_Coord& click, ZR_Gutter& gutter);
    // The downspout's cross size, profile number and sizes, from its current parameters.
    virtual double CrossSize() = 0;
    virtual Int16 ProfileNumber() = 0;
    virtual double GetAA() = 0;
    virtual double GetBB() = 0;
    virtual double GetDD() = 0;

    // Places one downspout for the gutter at the click and writes the outlet into the gutter; a
    // click beyond an end of the gutter places it at that end. A downspout that would have no
    // height (its base at or above the gutter) is not created.
    Result CreateDrain(const ZR_Coord& clicked, ZR_Gutter& gutter);

    double OutletOffset() const { return outletOffset; }
    double Height() const { return height; }

protected:
    ZR_mAddOnData& record;
    double outletOffset = 0.0;
    double height = 0.0;
};

class ZR_DrainAC : public ZR_Drain {
public:
    using ZR_Drain::ZR_Drain;

    GSErrCode addOnDataToObject(ZR_Params& params) override;
    GSErrCode calculatedDataToParams(ZR_Params& params) override;
    GSErrCode saveObjectSettingDlgChanges() override;
    double CrossSize() override;
    Int16 ProfileNumber() override;
    double GetAA() override;
    double GetBB() override;
    double GetDD() override;
};

class ZR_DrainACInt : public ZR_DrainAC {
public:
    using ZR_DrainAC::ZR_DrainAC;
};

class ZR_DrainACUS : public ZR_DrainAC {
public:
    using ZR_DrainAC::ZR_DrainAC;
};
