// The common part of the truss members (posts, purlins, struts): a library object placed on one
// story with the layer and attribute of the settings, at a position and angle in the plan.
#pragma once
#include "ZR_Geometry.hpp"
#include "ZR_Object.hpp"
#include "ZR_mAddOnData.hpp"

class ZR_TrussObject : public ZR_Object {
public:
    // Alerts that the member's library part is not loaded; answers the report's result.
    virtual GSErrCode ReportNotFound() = 0;

    // True when the part was missing from the libraries (the search answered APIERR_BADID).
    bool PartMissing() const { return partMissing; }

    Int16 story = 1;
    double elevation = 0.0;

protected:
    ZR_TrussObject(const char* uniqueId, const BraceframeSettings* block);
    ~ZR_TrussObject() = default;

    // The alert "... is not found ..." naming the part by its item of the message list.
    GSErrCode ReportPartNotFound(Int32 nameItem);
    // The element fields every member shares: story, layer, attribute, placement flags and level.
    void WriteCommonFields();
    // Starts one more member at the position and angle. An error that the previous member's
    // creation left behind is dropped, so that this member again gets the part's parameters.
    void BeginMember(const ZR_Coord& position, double angle);
    // Creates the member; one whose part was not found keeps its error and is never handed to the
    // host, which would otherwise hold an object without a library part.
    GSErrCode CreateMember();
    // Keeps the first failure of the parameter setters and writes the member's report line.
    GSErrCode TakeSetterResult(const ZR_Params& params, const char* failureFormat);

    const BraceframeSettings* block;  // not owned

private:
    bool partFound;
    bool partMissing;
};
