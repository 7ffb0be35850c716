// A strut of the truss: a library object that braces the mid purlin against a post.
#pragma once
#include "ZR_TrussObject.hpp"

class ZR_Strut final : public ZR_TrussObject {
public:
    static constexpr const char* PartUniqueId =
        "{66E37356-2288-43D7-BFBE-2824F8347482}-{0EC17D5F-A7DF-42F3-BCDB-E8992E0477E4}";

    explicit ZR_Strut(const BraceframeSettings* block);
    ~ZR_Strut() = default;

    GSErrCode addOnDataToObject(ZR_Params& params) override;
    GSErrCode calculatedDataToParams(ZR_Params& params) override;
    GSErrCode saveObjectSettingDlgChanges() override;
    GSErrCode ReportNotFound() override;

    // Places one strut; a failure is kept and reported.
    GSErrCode createStrut(const ZR_Coord& position, double angle);
};
