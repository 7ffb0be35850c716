// The truss builder on Braceframe's code attached in this process, for what the command's dialog
// never lets through: a post spacing that is not above 0.
#include <cmath>

#include "BraceframeFixture.hpp"
#include "ZR_CreateBrace.hpp"

extern "C" {
GSErrCode SetImportedFuncAddrs(const HostFunctionTable* table, HostAddOnToken token);
GSErrCode GetExportedFuncAddrs(HostExportedFuncs* funcs);
}

namespace braceframetest {
namespace {

class Builder : public BraceframeTest {
protected:
    sim::AddOn* LoadAddOn(std::string* error) override
    {
        return host->Attach(*temp / "Braceframe.so", SetImportedFuncAddrs, GetExportedFuncAddrs, error);
    }

    // Builds along (0, 0) -> (4, 0) with the stored settings and the spacing given.
    void BuildWithSpacing(double spacing)
    {
        ZR_mAddOnData prefs;
        prefs.block.postSpacing = spacing;
        ZR_CreateBrace brace(&prefs);
        host->User().PushScript(nlohmann::json::array({{{"do", "click"}, {"point", {0, 0}}},
                                                       {{"do", "polygon"}, {"points", {{4, 0}}}, {"closed", false}}}));
        ASSERT_TRUE(brace.GetPoly());
        brace.Build();
    }
};

TEST_F(Builder, RefusesASpacingThatIsNotAboveZero)
{
    for (double spacing : {0.0, -2.0, std::nan("")}) {
        SCOPED_TRACE(spacing);
        host->Report().lines.clear();
        BuildWithSpacing(spacing);
        EXPECT_TRUE(Members().empty());
        EXPECT_EQ(ReportTexts(), std::vector<std::string>{"ZR_CreateBrace::Build Error: the post spacing must be greater than 0."});
    }
}

TEST_F(Builder, BuildsWithAPositiveSpacing)
{
    BuildWithSpacing(2.0);
    EXPECT_EQ(Members().size(), 9u);
    EXPECT_TRUE(ReportTexts().empty());
}

}  // namespace
}  // namespace braceframetest
