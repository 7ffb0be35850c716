// Bounds on the work of one route: a route of more sections than a route may have, or route data
// of more entries than such a route holds, is refused with an alert and left as it is.
#include "CasePrinting.hpp"
#include "EgresspathFixture.hpp"
#include "ZR_Egresspath.hpp"

namespace egresstest {
namespace {

using qbtest::PrintTo;

const std::string BoundAlert = "An egresspath line may have at most 10000 sections; this one is left as it is.";

// A straight line of 1 m sections along x from the origin.
std::vector<std::vector<double>> Line(int sections)
{
    std::vector<std::vector<double>> points;
    for (int i = 0; i <= sections; ++i)
        points.push_back({static_cast<double>(i), 0.0});
    return points;
}

struct EditBoundCase {
    const char* name;
    int sections;       // of the edited polyline
    size_t storedData;  // entries the route data is given before the edit; 0: as created
    bool refused;
};

const EditBoundCase EditBoundCases[] = {
    {"AsManySectionsAsTheBound", ZR_MaximumRouteSections, 0, false},
    {"OneSectionMoreThanTheBound", ZR_MaximumRouteSections + 1, 0, true},
    {"RouteDataOfTheBoundsLength", 2, ZR_MaximumRouteSections + 2, false},
    {"RouteDataOneEntryLonger", 2, ZR_MaximumRouteSections + 3, true},
};

class EditBounds : public EgresspathTest, public testing::WithParamInterface<EditBoundCase> {};

TEST_P(EditBounds, AnEditedRouteBeyondTheBoundIsLeftAsItIs)
{
    const EditBoundCase& c = GetParam();
    const GS::Guid route = CreateRoute(StartRoute);
    const GS::Guid text = OnlyText();
    if (c.storedData != 0) {
        // The start entry first, as a route's data has it; the rest empty.
        std::vector<RouteEntry> entries(c.storedData, RouteEntry{7, 7, 0.0});
        entries.front() = RouteEntry{0, 0, 5.0};
        std::vector<char>& data = State().Find(route)->userData.at(addOn->StorageKey()).data;
        data.resize(entries.size() * sizeof(RouteEntry));
        std::memcpy(data.data(), entries.data(), data.size());
    }
    const std::optional<std::vector<RouteEntry>> before = RouteData(route);
    RunScript(json::array({EditCoords(route, Line(c.sections))}));
    ExpectScriptDone();

    if (c.refused) {
        EXPECT_EQ(ReportAlerts(), std::vector<std::string>{BoundAlert});
        EXPECT_EQ(RouteData(route), before);
        EXPECT_EQ(TextOf(text), "15.00");
    } else {
        EXPECT_TRUE(ReportAlerts().empty());
        ASSERT_TRUE(RouteData(route).has_value());
        EXPECT_EQ(RouteData(route)->size(), static_cast<size_t>(c.sections) + 2);
        EXPECT_EQ(TextOf(text), std::to_string(5 + c.sections) + ".00");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EditBounds, testing::ValuesIn(EditBoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EgresspathTest, ANewRouteBeyondTheBoundIsNotCreated)
{
    RunScript(CreateScript({Line(ZR_MaximumRouteSections + 1), 5.0}));
    ExpectScriptDone();
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{BoundAlert});
    EXPECT_TRUE(ElementsOf(HostPolyLineID).empty());
    EXPECT_TRUE(ElementsOf(HostTextID).empty());
}

}  // namespace
}  // namespace egresstest
