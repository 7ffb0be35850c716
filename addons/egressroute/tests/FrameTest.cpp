// Egresspath as the host loads it: its identity, its menu, and AddOnStart answering the
// installation of its element observer.
#include <algorithm>

#include "CasePrinting.hpp"
#include "EgresspathFixture.hpp"

namespace egresstest {
namespace {

using qbtest::PrintTo;

TEST_F(EgresspathTest, IdentifiesItselfAndRegistersItsMenu)
{
    ExpectRegistration({"Egresspath",
                        "Quillbrook: Create Egresspath.",
                        2,
                        17,
                        {"Egresspath", "Create Egresspath^32100", "Set connected EP length^32101",
                         "Set EP section height^32102"},
                        {"Egresspath", "Convert a polyline to Egresspath.", "Set connected EP length.",
                         "Set EP section height."}});
    EXPECT_NE(addOn->resources->mdid.developerId, 0u);
    EXPECT_NE(addOn->resources->mdid.localId, 0u);
    for (short dialog : {32540, 32545, 32547})
        EXPECT_NE(addOn->resources->FindDialog(dialog), nullptr) << dialog;
}

bool StartAnswered(sim::Host& host, GSErrCode err)
{
    const std::string line = "[load] AddOnStart answered " + std::to_string(err);
    const auto& lines = host.Log().lines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// AddOnStart answers the observer's installation only; the menu handler's does not count.
struct StartCase {
    const char* name;
    const char* failing;
    GSErrCode answer;
    bool refreshes;
};

const StartCase Starts[] = {
    {"ObserverNotInstalled", "HostInstallElementObserver", APIERR_GENERAL, false},
    {"MenuHandlerNotInstalled", "HostInstallMenuHandler", NoError, true},
};

class Start : public EgresspathTest, public testing::WithParamInterface<StartCase> {};

TEST_P(Start, AnswersTheObserversInstallation)
{
    const StartCase& c = GetParam();
    // A route made by the running add-on, then the add-on started anew with one installation failing.
    const GS::Guid route = CreateRoute({{{0, 0}, {10, 0}}, 5.0});
    host->Unload(addOn);
    host->FailNext(c.failing, APIERR_GENERAL);
    std::string error;
    addOn = host->Load(qbtest::AddOnPath("Egresspath"), &error);
    ASSERT_NE(addOn, nullptr) << error;
    EXPECT_EQ(StartAnswered(*host, APIERR_GENERAL), c.answer != NoError);
    Run({EditCoords(route, {{0, 0}, {3, 4}})});
    EXPECT_EQ(TextOf(OnlyText()), c.refreshes ? "10.00" : "15.00");
}

INSTANTIATE_TEST_SUITE_P(Starts, Start, testing::ValuesIn(Starts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace egresstest
