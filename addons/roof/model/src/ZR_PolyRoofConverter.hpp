// The receiver of a multi-plane roof's planes from the host's decomposition. Given a clicked point
// it takes only the planes with a side through that point; else every plane.
#pragma once
#include "HostAPI/Elements.h"
#include "ZR_RoofPlaneSink.hpp"

class ZR_PolyRoofConverter : public HostElementDecomposer {
public:
    // Takes the planes with a side through the picked point, as clicked planes.
    ZR_PolyRoofConverter(ZR_RoofPlaneSink& roofs, const ZR_Coord& picked);
    // Takes every plane.
    explicit ZR_PolyRoofConverter(ZR_RoofPlaneSink& roofs);
    virtual ~ZR_PolyRoofConverter() = default;

    // 0 for a plane taken and added or skipped; APIERR_GENERAL when a taken plane was not added.
    GSErrCode GeneratePartElement(const GS::Guid& guid, const HostElemPartId& partId, const HostElementRecord& partElem,
                                  const HostElementMemo& partMemo) override;

    // True when a side of the memo's outer contour contains the point (within 0.00001).
    static bool OuterContourContains(const HostElementMemo& memo, const ZR_Coord& point);

private:
    ZR_RoofPlaneSink& roofs;
    ZR_Coord picked;
    Int32 mode;  // 1: a picked point is given, 0: none
};
