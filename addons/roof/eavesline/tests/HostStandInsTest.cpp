// The host's own parts and roofs that Eavesline works with, as the simulated host offers them: the
// gutter and downspout parts with their value lists and parameter scripts, and the planes of the
// multi-plane roofs of a rectangle.
#include <cmath>

#include "EaveslineFixture.hpp"
#include "library/Libraries.hpp"
#include "library/Parameters.hpp"
#include "library/ParameterValues.hpp"

namespace eavestest {
namespace {

// Checks the simulated host's library parts and roof builders against what Eavesline depends on.
// Parts are fetched by unique id, and their default parameter sets are copied and changed through
// ChangeValue. The resulting values are then read back, and a missing parameter reads as NaN. The
// roof helpers return JSON planes whose memo coordinates are checked as closed outlines. Inch
// holds metres per inch, for the US parts' nominal sizes such as the 3" round downspout.
constexpr double Inch = 0.0254;

class HostStandIns : public EavesTest {
protected:
    const sim::library::LibraryPart& Part(const std::string& uniqueId)
    {
        // An unknown id throws, so the test fails naming the part instead of dereferencing null.
        const sim::library::LibraryPart* part = host->Get<sim::Libraries>().PartByUniqueId(uniqueId);
        if (part == nullptr)
            throw std::runtime_error("no part " + uniqueId);
        return *part;
    }
    // The part's defaults after the changes, each run through the part's script.
    sim::library::ParameterSet Changed(const std::string& uniqueId, const std::vector<std::pair<std::string, json>>& changes)
    {
        const sim::library::LibraryPart& part = Part(uniqueId);
        // A copy of the part's defaults, so changes made for one case never reach the part or the
        // next case.
        sim::library::ParameterSet values = part.parameters.value();
        for (const auto& [name, value] : changes) {
            sim::library::ParameterValue change;
            // A JSON string becomes UTF-16 text; any other value is read as a number.
            if (value.is_string())
                change.text = GS::UniString(value.get<std::string>()).Utf16();
            else
                change.number = value.get<double>();
            // Changes apply in list order, so a later change sees the values the script derived
            // from earlier ones. A failure prints the parameter's name.
            EXPECT_EQ(sim::library::ChangeValue(&part, values, name, change), NoError) << name;
        }
        return values;
    }
    static double Value(const sim::library::ParameterSet& values, const std::string& name)
    {
        // NaN for a missing name makes any EXPECT_NEAR against it fail.
        const libPartParameter* parameter = values.Find(name);
        return parameter == nullptr ? std::nan("") : parameter->value.real;
    }
};

TEST_F(HostStandIns, EveryPartHasTheParametersEavesLineUses)
{
    const std::vector<std::string> gutterParameters = {
        "gs_gutter_profile", "gs_gutter_p_num", "gs_gutter_p_r", "gs_gutter_p_w", "gs_gutter_p_h", "gs_gutter_mat",
        "gs_gutter_lgth", "gs_gutter_slope_in_degree", "gs_gutter_roof_angle", "gs_gutter_endcap_l",
        "gs_gutter_endcap_l_ang", "gs_gutter_endcap_r", "gs_gutter_endcap_r_ang", "gs_gutter_hanger",
        "gs_gutter_h_profile", "gs_gutter_hanger_mat", "gs_gutter_hanger_v", "gs_gutter_hanger_dist",
        "gs_gutter_hanger_off", "gs_gutter_downspout", "gs_gutter_downspout_x_pos", "gs_gutter_ds_profile",
        "gs_gutter_dd", "gs_gutter_aa", "gs_gutter_bb", "gs_gutter_ds_h_positioning"};
    const std::vector<std::string> downspoutParameters = {
        "ZZYZX", "gs_gutter_ds_profile", "gs_gutter_ds_profile_num", "gs_gutter_dd2", "gs_gutter_aa2", "gs_gutter_bb2",
        "gs_gutter_dd", "gs_gutter_aa", "gs_gutter_bb", "gs_gutter_ds_mat", "gs_gutter_ds_lgth", "gs_gutter_os_off",
        "gs_gutter_os_u_lgth", "gs_gutter_os_m_lgth", "gs_gutter_os_l_lgth", "gs_head_leader", "HL_Height", "gs_elbow",
        "gs_gutter_elb_l_ang", "gs_gutter_elb_l_lgth", "gs_gutter_elb_u_lgth", "gs_gutter_ds_h", "gs_gutter_ds_h_dist",
        "gs_gutter_ds_h_off", "gs_gutter_ds_h_mat", "gs_gutter_ds_h_positioning"};
    using namespace sim::parts;
    // Every name must exist on all three editions: US, international and the earlier revision.
    for (const char* id : {GutterUs, GutterInt, GutterEarlier})
        for (const std::string& name : gutterParameters)
            EXPECT_NE(Part(id).parameters->Find(name), nullptr) << id << " " << name;
    for (const char* id : {DownspoutUs, DownspoutInt, DownspoutEarlier})
        for (const std::string& name : downspoutParameters)
            EXPECT_NE(Part(id).parameters->Find(name), nullptr) << id << " " << name;
    // Angles hold degrees.
    EXPECT_EQ(Part(DownspoutInt).parameters->Find("gs_gutter_elb_l_ang")->typeId, HostParType_Angle);
    // The default elbow angle reads 45, held in degrees rather than radians.
    EXPECT_EQ(Value(*Part(DownspoutInt).parameters, "gs_gutter_elb_l_ang"), 45.0);
}

TEST_F(HostStandIns, TheEditionsListTheirProfiles)
{
    using namespace sim::parts;
    EXPECT_EQ(GutterProfilesInt().size(), 3u);
    EXPECT_EQ(GutterProfilesUs().size(), 9u);
    EXPECT_EQ(HangerProfilesInt().size(), 6u);
    EXPECT_EQ(HangerProfilesUs().size(), 4u);
    EXPECT_EQ(DownspoutProfilesInt().size(), 3u);
    // Asserted because the loop below indexes the US list up to entry 12.
    ASSERT_EQ(DownspoutProfilesUs().size(), 13u);
    // Behind the ten standard downspouts come the three custom shapes, in the order of the shapes.
    for (int shape = 1; shape <= 3; ++shape) {
        // US entries 10 to 12 carry shapes 1 to 3 and are not standard, while the international
        // list holds only those three shapes, at entries 0 to 2.
        EXPECT_EQ(DownspoutProfilesUs()[static_cast<size_t>(9 + shape)].shape, shape);
        EXPECT_FALSE(DownspoutProfilesUs()[static_cast<size_t>(9 + shape)].standard);
        EXPECT_EQ(DownspoutProfilesInt()[static_cast<size_t>(shape - 1)].shape, shape);
    }
}

struct ScriptCase {
    const char* name;
    const char* part;
    std::vector<std::pair<std::string, json>> changes;
    // Values read after all the changes have gone through Changed.
    std::vector<std::pair<std::string, double>> expected;
};

TEST_F(HostStandIns, TheScriptsDeriveProfileNumbersAndSizes)
{
    using namespace sim::parts;
    // Picking the standard round downspout sets profile number 1 and a diameter of 3 * Inch, which
    // replaces the 0.11 entered before it. In the K-style row, a width set first survives the
    // standard pick. Custom profiles and the international downspout copy the entered sizes bb2,
    // aa2 and dd2 into bb, aa and dd.
    const ScriptCase cases[] = {
        {"international ogee", GutterInt, {{"gs_gutter_profile", "Ogee"}}, {{"gs_gutter_p_num", 2}}},
        {"US standard K-style", GutterUs, {{"gs_gutter_p_w", 0.15}, {"gs_gutter_profile", "6\" K-Style"}},
         {{"gs_gutter_p_num", 2}, {"gs_gutter_p_w", 0.15}}},
        {"US custom box", GutterUs, {{"gs_gutter_profile", "Custom Box"}}, {{"gs_gutter_p_num", 3}}},
        {"international downspout mirrors its sizes", DownspoutInt,
         {{"gs_gutter_ds_profile", "Rectangular"}, {"gs_gutter_bb2", 0.12}, {"gs_gutter_aa2", 0.08}, {"gs_gutter_dd2", 0.11}},
         {{"gs_gutter_ds_profile_num", 3}, {"gs_gutter_bb", 0.12}, {"gs_gutter_aa", 0.08}, {"gs_gutter_dd", 0.11}}},
        {"US standard round downspout", DownspoutUs, {{"gs_gutter_dd2", 0.11}, {"gs_gutter_ds_profile", "3\" Round"}},
         {{"gs_gutter_ds_profile_num", 1}, {"gs_gutter_dd", 3 * Inch}}},
        {"US custom square downspout", DownspoutUs, {{"gs_gutter_ds_profile", "Custom Square"}, {"gs_gutter_bb2", 0.09}},
         {{"gs_gutter_ds_profile_num", 2}, {"gs_gutter_bb", 0.09}}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        const sim::library::ParameterSet values = Changed(c.part, c.changes);
        for (const auto& [name, value] : c.expected)
            EXPECT_NEAR(Value(values, name), value, Eps) << name;
    }
}

TEST_F(HostStandIns, AProfileOutsideTheListIsRefused)
{
    const sim::library::LibraryPart& part = Part(sim::parts::GutterInt);
    sim::library::ParameterSet values = part.parameters.value();
    sim::library::ParameterValue change;
    change.text = u"6\" K-Style";
    // A US profile name is not in the international gutter's list, so the change is refused with
    // APIERR_BADVALUE.
    EXPECT_EQ(sim::library::ChangeValue(&part, values, "gs_gutter_profile", change), APIERR_BADVALUE);
}

std::vector<HostCoord> CoordsOf(const json& plane)
{
    std::vector<HostCoord> coords;
    // Each memo coordinate is a two-element array of x and y.
    for (const json& c : plane.at("memo").at("coords"))
        coords.push_back({c[0].get<double>(), c[1].get<double>()});
    return coords;
}

void ExpectOutline(const json& plane, const std::vector<HostCoord>& expected)
{
    const std::vector<HostCoord> coords = CoordsOf(plane);
    // A closed outline repeats its first corner at the end, hence one coordinate more than there
    // are corners.
    ASSERT_EQ(coords.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(coords[i].x, expected[i].x, Eps) << i;
        EXPECT_NEAR(coords[i].y, expected[i].y, Eps) << i;
    }
    EXPECT_NEAR(coords.back().x, expected.front().x, Eps);
    EXPECT_NEAR(coords.back().y, expected.front().y, Eps);
    // ends holds one entry, equal to the number of coordinates in the single contour.
    EXPECT_EQ(plane.at("memo").at("ends"), json::array({static_cast<int>(expected.size() + 1)}));
    EXPECT_EQ(plane.at("fields").at("posSign"), true);
}

TEST_F(HostStandIns, RoofShapesOfARectangle)
{
    const sim::roof::RoofSlab slab{3.0, 0.2, Pi / 4};
    const auto hip = sim::roof::HipPlanes({0, 0}, 10, 6, slab);
    ASSERT_EQ(hip.size(), 4u);
    // The hips run at 45 degrees in plan, so on a 10 by 6 rectangle they meet 3 in from the long
    // sides, and the ridge runs from (3,3) to (7,3). The planes follow the sides anticlockwise
    // from the south one.
    ExpectOutline(hip[0], {{0, 0}, {10, 0}, {7, 3}, {3, 3}});
    ExpectOutline(hip[1], {{10, 0}, {10, 6}, {7, 3}});
    ExpectOutline(hip[2], {{10, 6}, {0, 6}, {3, 3}, {7, 3}});
    ExpectOutline(hip[3], {{0, 6}, {0, 0}, {3, 3}});

    const auto pyramid = sim::roof::HipPlanes({0, 0}, 4, 4, slab);
    ASSERT_EQ(pyramid.size(), 4u);
    // A square gives four triangles meeting at its centre.
    ExpectOutline(pyramid[0], {{0, 0}, {4, 0}, {2, 2}});

    const auto narrow = sim::roof::HipPlanes({0, 0}, 4, 10, slab);
    ExpectOutline(narrow[0], {{0, 0}, {4, 0}, {2, 2}});
    // When the rectangle is deeper than wide, the ridge runs north to south, from (2,2) to (2,8).
    ExpectOutline(narrow[1], {{4, 0}, {4, 10}, {2, 8}, {2, 2}});

    const auto gable = sim::roof::GablePlanes({0, 0}, 10, 6, slab);
    ASSERT_EQ(gable.size(), 2u);
    // A gable splits the rectangle at half its depth, so the two planes meet at y = 3.
    ExpectOutline(gable[0], {{0, 0}, {10, 0}, {10, 3}, {0, 3}});
    ExpectOutline(gable[1], {{10, 6}, {0, 6}, {0, 3}, {10, 3}});
    const auto deep = sim::roof::GablePlanes({1, 1}, 4, 10, slab);
    // The ridge follows the longer side: for a 4 by 10 rectangle at (1,1) it lies at x = 3, and
    // the first plane is the east half.
    ExpectOutline(deep[0], {{5, 1}, {5, 11}, {3, 11}, {3, 1}});

    const json roof = sim::roof::HipRoof({0, 0}, 10, 6, slab);
    EXPECT_EQ(roof.at("fields").at("roofClass"), 1);
    EXPECT_EQ(roof.at("planes").size(), 4u);
}

}  // namespace
}  // namespace eavestest
