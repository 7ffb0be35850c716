// Bounds on the work of one run: an arc of a zone outline that sweeps more than one turn, and a
// section that would get more labels than one run makes, are refused with an alert.
#include <cmath>
#include <limits>
#include <optional>

#include "CasePrinting.hpp"
#include "RoomtagFixture.hpp"
#include "ZR_ZoneLabeler.hpp"

namespace roomtagtest {
namespace {

using qbtest::PrintTo;

constexpr const char* OverLabelBound =
    "The section line crosses the zones at more than 10000 places; no labels were made.";

std::string ArcAlert(const std::string& number)
{
    return "Zone " + number + ": an arc of its outline sweeps more than one turn; the zone gets no label.";
}

// `count` zones of 1 m side by side along x from 0, crossed by the section at y 0.5.
std::vector<Zone> Row(int count)
{
    std::vector<Zone> zones;
    for (int i = 0; i < count; ++i)
        zones.push_back(RectZone(std::to_string(i), "Cell", i, 0, i + 1, 1));
    return zones;
}

struct BoundCase {
    const char* name;
    std::vector<Zone> zones;
    std::optional<double> arcAngle;  // the half disc's arc as the project then holds it
    size_t labels;
    std::vector<std::string> alerts;
};

const Zone Store = RectZone("107", "Store", 12, 0, 16, 3);

const BoundCase BoundCases[] = {
    {"HalfTurnArcLabelled", {HalfDisc(), Store}, 3.141592653589793, 2, {}},
    {"ArcOfTwoBillionRadiansRefused", {HalfDisc(), Store}, 2e9, 1, {ArcAlert("104")}},
    {"ArcJustOverOneTurnRefused", {HalfDisc(), Store}, 2 * 3.141592653589793 + 1e-6, 1, {ArcAlert("104")}},
    {"ArcBackwardsOverOneTurnRefused", {HalfDisc(), Store}, -7.0, 1, {ArcAlert("104")}},
    {"ArcOfNoNumberRefused", {HalfDisc(), Store}, std::numeric_limits<double>::quiet_NaN(), 1, {ArcAlert("104")}},
    {"ArcOfInfiniteSweepRefused", {HalfDisc()}, std::numeric_limits<double>::infinity(), 0,
     {ArcAlert("104"), "There is no any visible room to show it!"}},
    {"AsManyLabelsAsTheBound", Row(static_cast<int>(ZR_MaximumLabels)), std::nullopt, ZR_MaximumLabels, {}},
    {"OneLabelMoreThanTheBound", Row(static_cast<int>(ZR_MaximumLabels) + 1), std::nullopt, 0, {OverLabelBound}},
};

class WorkBounds : public RoomtagTest, public testing::WithParamInterface<BoundCase> {};

TEST_P(WorkBounds, RefusedWithAnAlert)
{
    const BoundCase& c = GetParam();
    std::vector<json> elements = {SectionElement({SectionA, {{-1, 0.5}, {ZR_MaximumLabels + 2.0, 0.5}}, true})};
    for (const Zone& zone : c.zones)
        elements.push_back(ZoneElement(zone));
    LoadProject(elements);
    if (c.arcAngle) {
        // The project file takes no such arc; the host's data may still hold one.
        for (auto& [guid, element] : State().elements)
            for (HostPolyArc& arc : element.memo.arcs)
                arc.arcAngle = *c.arcAngle;
    }

    EXPECT_EQ(RunCommand(), NoError);
    EXPECT_EQ(LabelsIn().size(), c.labels);
    EXPECT_EQ(ReportAlerts(), c.alerts);
    EXPECT_EQ(State().currentDatabase.type, HostSectionDatabase) << "the section window is current again";
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkBounds, testing::ValuesIn(BoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roomtagtest
