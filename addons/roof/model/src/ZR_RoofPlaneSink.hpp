// What takes the roof planes that the picking finds: the roof list of the accessory (gutters,
// ridge tiles ...), which prepares each plane for its own search.
#pragma once
#include "ZR_Roof.hpp"

class ZR_RoofPlaneSink {
public:
    // Adds a plane of a selected roof; true when it was appended.
    virtual bool AddRoofPlane(ZR_Roof& roof) = 0;
    // Adds a plane of a clicked roof, with the clicked point; true when it was appended.
    virtual bool AddRoofPlaneAt(ZR_Roof& roof, const ZR_Coord& picked) = 0;

protected:
    ~ZR_RoofPlaneSink() = default;
};
