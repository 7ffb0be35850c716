/*
 * Receives each part of a multi-plane roof from the host's decomposition and hands its main parts,
 * wrapped as ZR_Roof, to the roof list. When a picked point is given, only the planes whose outer
 * contour has a side through that point are kept.
 */
#include "ZR_PolyRoofConverter.hpp"

ZR_PolyRoofConverter::ZR_PolyRoofConverter(ZR_RoofPlaneSink& roofs, const ZR_Coord& picked)
    : roofs(roofs), picked(picked), mode(1)
{
}

ZR_PolyRoofConverter::ZR_PolyRoofConverter(ZR_RoofPlaneSink& roofs) : roofs(roofs), mode(0) {}

bool ZR_PolyRoofConverter::OuterContourContains(const HostElementMemo& memo, const ZR_Coord& point)
{
    const Int32 end = ZR_OuterContourEnd(memo);
    // Vertices are numbered from 1, and side i runs from vertex i to vertex i + 1, so the last
    // side ends at the contour's end vertex.
    for (Int32 i = 1; i < end; ++i) {
        const Geometry::Sector side{(*memo.coords)[i], (*memo.coords)[i + 1]};
        if (Geometry::IsSectorPointIntersect(side, ZR_ToHost(point), 1, 1, ZR_PickTolerance))
            return true;
    }
    return false;
}

GSErrCode ZR_PolyRoofConverter::GeneratePartElement(const GS::Guid&, const HostElemPartId& partId,
                                                    const HostElementRecord& partElem, const HostElementMemo& partMemo)
{
    // Parts with a nonzero sub are skipped and still answered as success.
    if (partId.sub != 0)
        return NoError;
    if (mode == 1 && !OuterContourContains(partMemo, picked))
        return NoError;
    // The roof keeps a pointer to this local copy, so it is used only within this call.
    HostElementMemo memo = partMemo;  // the host's handles, used while the callback runs
    ZR_Roof roof(partElem, &memo);
    const bool added = mode == 1 ? roofs.AddRoofPlaneAt(roof, picked) : roofs.AddRoofPlane(roof);
    return added ? NoError : APIERR_GENERAL;
}
