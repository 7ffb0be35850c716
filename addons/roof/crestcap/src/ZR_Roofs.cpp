#include "ZR_Roofs.hpp"

#include <new>

#include "ZR_CrestcapMessages.hpp"
#include "ZR_CrestcapNotify.hpp"

bool ZR_RoofRidgeTile::FindPickedEdge(ZR_3DPoint& p1, ZR_3DPoint& p2) const
{
    for (USize i = 0; i + 1 < outline.GetSize(); ++i) {
        const Geometry::Sector side{{outline[i].x, outline[i].y}, {outline[i + 1].x, outline[i + 1].y}};
        if (Geometry::IsSectorPointIntersect(side, ZR_ToHost(pickedPoint), 1, 1, ZR_PickTolerance)) {
            p1 = outline[i];
            p2 = outline[i + 1];
            return true;
        }
    }
    return false;
}

GSErrCode ZR_Roofs::Append(const ZR_RoofRidgeTile& plane)
{
    try {
        Push(plane);
    } catch (const std::bad_alloc&) {
        return APIERR_MEMFULL;
    }
    return NoError;
}

bool ZR_Roofs::AddPlane(ZR_Roof& roof, bool picked, const ZR_Coord& point)
{
    ZR_RoofRidgeTile plane;
    plane.picked = picked ? 1 : 0;
    if (picked)
        plane.pickedPoint = point;
    plane.normal = roof.GetNormal();
    if (roof.GetPolygon3D(plane.outline) != NoError)
        return false;
    return Append(plane) == NoError;
}

bool ZR_Roofs::AddRoofPlane(ZR_Roof& roof) { return AddPlane(roof, false, ZR_Coord()); }

bool ZR_Roofs::AddRoofPlaneAt(ZR_Roof& roof, const ZR_Coord& picked) { return AddPlane(roof, true, picked); }

Int32 ZR_Roofs::PromptItem() const { return ZR_CrestcapMessage::SelectRoofEdges; }

void ZR_Roofs::ShowRoofInfo()
{
    ZR_DlgNotifySelectRoofsRT info(record);
    info.Show();
}
