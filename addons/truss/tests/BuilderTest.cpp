// The truss builder on Braceframe's code attached in this process, for what the command's dialog
// never lets through: a post spacing below the edit's minimum, and lines with too many bays.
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
    void BuildWithSpacing(double spacing) { BuildAlongPoints({{0, 0}, {4, 0}}, spacing); }

    // Builds along an open line through the points with the spacing given; only posts when asked.
    void BuildAlongPoints(const std::vector<std::vector<double>>& points, double spacing, bool postsOnly = false)
    {
        ZR_mAddOnData prefs;
        prefs.block.postSpacing = spacing;
        if (postsOnly)
            prefs.block.buildStruts = prefs.block.buildMidPurlin = prefs.block.buildBasePurlin = 0;
        ZR_CreateBrace brace(&prefs);
        nlohmann::json rest = nlohmann::json::array();
        for (size_t i = 1; i < points.size(); ++i)
            rest.push_back(points[i]);
        host->User().PushScript(nlohmann::json::array({{{"do", "click"}, {"point", points.front()}},
                                                       {{"do", "polygon"}, {"points", rest}, {"closed", false}}}));
        ASSERT_TRUE(brace.GetPoly());
        brace.Build();
    }

    void ClearProject()
    {
        State().elements.clear();
        State().order.clear();
        host->Report().lines.clear();
    }
};

const char* const SpacingRefused = "ZR_CreateBrace::Build Error: the post spacing must be at least 0.01.";
const char* const TooManyBays = "ZR_CreateBrace::Build Error: the truss would have more than 10000 bays.";

TEST_F(Builder, RefusesASpacingThatIsNotAboveZero)
{
    for (double spacing : {0.0, -2.0, std::nan("")}) {
        SCOPED_TRACE(spacing);
        host->Report().lines.clear();
        BuildWithSpacing(spacing);
        EXPECT_TRUE(Members().empty());
        EXPECT_EQ(ReportTexts(), std::vector<std::string>{SpacingRefused});
    }
}

TEST_F(Builder, RefusesASpacingBelowTheEditsMinimum)
{
    struct Case {
        double spacing;
        size_t members;  // along 4 m: a post and two struts per bay, two purlins, the end post
    };
    const Case cases[] = {{1e-6, 0}, {0.004, 0}, {0.0099, 0}, {0.01, 400 * 3 + 3}, {0.02, 200 * 3 + 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        ClearProject();
        BuildWithSpacing(c.spacing);
        EXPECT_EQ(Members().size(), c.members);
        EXPECT_EQ(ReportTexts(), c.members == 0 ? std::vector<std::string>{SpacingRefused} : std::vector<std::string>{});
    }
}

TEST_F(Builder, TheBaysOfOneTrussAreBounded)
{
    struct Case {
        const char* what;
        std::vector<std::vector<double>> points;
        double spacing;
        size_t posts;  // 0: refused
    };
    const double huge = 1.7e308;  // the length between -huge and huge is beyond a double
    const Case cases[] = {
        {"10000 bays on one edge", {{0, 0}, {20000, 0}}, 2.0, 10001},
        {"10001 bays on one edge", {{0, 0}, {20002, 0}}, 2.0, 0},
        {"10000 bays on two edges", {{0, 0}, {50, 0}, {50, 50}}, 0.01, 10001},
        {"10002 bays on two edges", {{0, 0}, {50, 0}, {50, 50.02}}, 0.01, 0},
        {"a line far beyond any plan", {{0, 0}, {1e300, 0}}, 2.0, 0},
        {"a line of infinite length", {{-huge, 0}, {huge, 0}}, 2.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearProject();
        BuildAlongPoints(c.points, c.spacing, true);
        EXPECT_EQ(Members().size(), c.posts);
        EXPECT_EQ(ReportTexts(), c.posts == 0 ? std::vector<std::string>{TooManyBays} : std::vector<std::string>{});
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
