// A post of the truss: a square library object from the base purlin to the mid purlin.
#pragma once
#include "ZR_TrussObject.hpp"

class ZR_Post final : public ZR_TrussObject {
public:
    static constexpr const char* PartUniqueId =
        "{18CCE1CC-EEFF-4E0C-88FB-1C7E9A3ABE97}-{5F109782-DC98-48C2-B221-8E6C4CEC22CF}";

    explicit ZR_Post(const BraceframeSettings* block);
    ~ZR_Post() = default;

    GSErrCode addOnDataToObject(ZR_Params& params) override;
    GSErrCode calculatedDataToParams(ZR_Params& params) override;
    GSErrCode saveObjectSettingDlgChanges() override;
    GSErrCode ReportNotFound() override;

    // Places one post; a failure is kept and reported.
    GSErrCode createPost(const ZR_Coord& position, double angle);

    double height = 1.0;
};
