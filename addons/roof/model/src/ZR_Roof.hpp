// One roof plane of the project: a single-plane roof, or one plane of a multi-plane roof as the
// host's decomposition hands it out. What the roof accessories need of it: the values of its
// record, the plane it lies in (its upper face) and its outline in 3D.
#pragma once
#include <memory>

#include "HostAPI/Geometry.h"
#include "ZR_Element.hpp"
#include "ZR_ElementMemo.hpp"
#include "ZR_Geometry.hpp"

// A clicked point lies on a side of a roof plane when it is this close to it.
constexpr double ZR_PickTolerance = 0.00001;

// The last vertex of a polygon memo's first (outer) contour, within the coordinates it holds; 0
// when it has none.
Int32 ZR_OuterContourEnd(const HostElementMemo& memo);

class ZR_Roof : public ZR_Element {
public:
    // Reads the roof; a read error is kept (and reported).
    explicit ZR_Roof(const GS::Guid& guid);
    // A plane from the decomposition: the record is copied, the memo is used while the roof lives.
    ZR_Roof(const HostElementRecord& element, HostElementMemo* memo);
    ZR_Roof(const ZR_Roof&) = delete;
    ZR_Roof& operator=(const ZR_Roof&) = delete;

    // The normal of the roof's plane, computed on first use: up, turned about the pivot line by the
    // slope towards the side the roof rises to.
    const Geometry::Vector3D& GetNormal();
    // The plane of the slab's upper face: through the pivot line's begin at the story level plus the
    // pivot height plus the vertical thickness, with the normal.
    Geometry::Plane GetPlane();
    // Appends the outer contour (vertex 1 to the contour's end, the closing vertex included) with
    // each vertex's height on the plane. Answers the held error, a memo read error, APIERR_BADPOLY
    // for a roof without an outline, or APIERR_MEMFULL when the array cannot grow.
    GSErrCode GetPolygon3D(GS::Array<ZR_3DPoint>& outline);

    Int16 StoryIndex() const { return element.header.floorInd; }
    double PivotHeight() const { return element.roof.level; }
    double Thickness() const { return element.roof.thickness; }
    double SlopeAngle() const { return element.roof.angle; }
    // thickness / cos(slope): the slab's thickness measured vertically.
    double VerticalThickness() const;
    ZR_Sector PivotLine() const { return ZR_FromHost(element.roof.pivotLine); }
    // Set when the roof rises to the left of its pivot line's direction.
    UInt8 SideFlag() const { return element.roof.posSign ? 1 : 0; }
    bool IsMultiPlane() const { return element.roof.roofClass == HostRoofClass_Poly; }
    const GS::Guid& Guid() const { return element.header.guid; }

private:
    Geometry::Vector3D normal{0.0, 0.0, 0.0};
    std::unique_ptr<ZR_ElementMemo> ownMemo;  // the outline of a roof read by guid, loaded once
};
