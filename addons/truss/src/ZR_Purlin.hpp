// A purlin of the truss (the mid purlin on top, the base purlin below): a library object along
// one edge of the clicked line, its ends cut to meet the neighbouring purlins.
#pragma once
#include "ZR_TrussObject.hpp"

class ZR_Purlin final : public ZR_TrussObject {
public:
    static constexpr const char* PartUniqueId =
        "{60493633-18A9-4AD7-8E00-3D568DB56451}-{2D8ACCD1-194D-4EE7-9A9F-C58062F23ADD}";

    explicit ZR_Purlin(const BraceframeSettings* block);
    ~ZR_Purlin() = default;

    GSErrCode addOnDataToObject(ZR_Params& params) override;
    GSErrCode calculatedDataToParams(ZR_Params& params) override;
    GSErrCode saveObjectSettingDlgChanges() override;
    GSErrCode ReportNotFound() override;

    // Places one purlin of that length; the cuts are angles in radians. A failure is kept and
    // reported.
    GSErrCode createPurlin(const ZR_Coord& position, double angle, double startCut, double endCut, double length);

    double height = 0.1;
    double width = 0.1;
    double startCut = 0.0;  // degrees
    double endCut = 0.0;    // degrees
};
