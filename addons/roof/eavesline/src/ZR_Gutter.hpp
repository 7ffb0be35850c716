// The gutter objects: one gutter along each eave, an instance of the host's gutter part, and the
// carrier of a clicked gutter when a downspout is placed under it.
#pragma once
#include "ZR_GutterGeometry.hpp"
#include "ZR_Object.hpp"
#include "ZR_mAddOnData.hpp"

class ZR_Gutter : public ZR_Object {
public:
    ZR_Gutter(Int32 libIndex, const char* uniqueId, ZR_mAddOnData& record);
    // Owners delete the edition's class through this one.
    virtual ~ZR_Gutter() = default;

    // Half of the gutter's cross size, and the depth of its profile, from the current parameters.
    virtual double HalfSize() = 0;
    virtual double ProfileHeight() = 0;
    // The gutter's length along its axis, from the current parameters.
    virtual double Length() = 0;
    // The gutter's values for the (offset and ordered) eave corners; eaveZ is the height of the
    // eave's end vertex.
    virtual void CalcGutterGeometry(double slopeAngle, const ZR_EaveCorners& corners, double eaveZ);
    // Writes the stored downspout values into the gutter element.
    virtual GSErrCode SetGutterDSParams() = 0;

    // Places one gutter along the eave group (the vertices before, at the begin, at the end and
    // after the eave); true when it was created.
    bool CreateGutter(double slopeAngle, const ZR_Sector& pivotLine, Int32 sideFlag, const ZR_3DPoint group[4]);
    // Moves the eave outwards by the record's horizontal position A; false (with a report line) when
    // a neighbouring side is parallel to it.
    bool OffsetEave(const ZR_Sector& pivotLine, Int32 sideFlag, ZR_EaveCorners& corners);

    // Loads the clicked gutter's current parameters (the element in the record) as the object's.
    GSErrCode prepareGutterForDownspoutCreation();
    // Keeps the downspout's profile number and sizes and its distance along the gutter's axis.
    void StoreDownspoutData(Int16 profile, double diameter, double height, double width, double distanceAlong);

    // The values of the last gutter's geometry.
    const ZR_GutterShape& Shape() const { return shape; }
    double HangerVerticalPosition() const { return hangerVerticalPosition; }
    double RoofAngleDegrees() const { return roofAngleDegrees; }

protected:
    ZR_mAddOnData& record;
    ZR_GutterShape shape;
    double hangerVerticalPosition = 0.0;
    double roofAngleDegrees = 0.0;

    struct DownspoutData {
        Int16 profile = 0;
        double diameter = 0.0;
        double height = 0.0;
        double width = 0.0;
        double distanceAlong = 0.0;
    } downspout;
};
