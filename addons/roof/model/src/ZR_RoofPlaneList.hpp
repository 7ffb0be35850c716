// The roof list of a roof accessory: the planes that the picking finds, each kept with its outline
// in 3D, how it was added, and what the accessory's own search needs of its roof.
#pragma once
#include <new>

#include "ZR_RoofPicking.hpp"

// What every accessory keeps of a roof plane.
struct ZR_PickedRoofPlane {
    UInt8 picked = 0;                 // 1: added by a click at pickedPoint
    ZR_Coord pickedPoint;
    GS::Array<ZR_3DPoint> outline;    // the plane's outline in 3D, the closing vertex included

    // Whether the outline side from vertex `from` to vertex `to` runs through the picked point in plan.
    bool SideContainsPick(USize from, USize to) const;
};

// Plane: a ZR_PickedRoofPlane with the accessory's own values, which Prepare fills.
template <class Plane>
class ZR_RoofPlaneList : public GS::Array<Plane>, public ZR_RoofPicker {
public:
    // 0, or APIERR_MEMFULL when the list cannot grow.
    GSErrCode Append(const Plane& plane)
    {
        try {
            this->Push(plane);
        } catch (const std::bad_alloc&) {
            return APIERR_MEMFULL;
        }
        return NoError;
    }

    bool AddRoofPlane(ZR_Roof& roof) override { return AddPlane(roof, false, ZR_Coord()); }
    bool AddRoofPlaneAt(ZR_Roof& roof, const ZR_Coord& picked) override { return AddPlane(roof, true, picked); }

protected:
    ~ZR_RoofPlaneList() = default;

    // Takes from the roof what the accessory's search needs beside the outline.
    virtual void Prepare(ZR_Roof& roof, Plane& plane) const = 0;

private:
    bool AddPlane(ZR_Roof& roof, bool picked, const ZR_Coord& point)
    {
        Plane plane;
        Prepare(roof, plane);
        plane.picked = picked ? 1 : 0;
        if (picked)
            plane.pickedPoint = point;
        if (roof.GetPolygon3D(plane.outline) != NoError)
            return false;
        return Append(plane) == NoError;
    }
};
