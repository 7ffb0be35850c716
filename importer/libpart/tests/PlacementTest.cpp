// The scaling, orientation and placement block, run for each up axis and switch.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "GdlEvaluator.hpp"
#include "GdlScript.hpp"
#include "Placement.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"

namespace {

using gdltest::evaluator;
using gdltest::point3;

struct box {
    point3 min, max;
};

// The model's box as the block leaves it: the eight corners through the transformation in force.
box placedBox(const evaluator& run, const double bounds[6])
{
    box result{{1e300, 1e300, 1e300}, {-1e300, -1e300, -1e300}};
    for (int corner = 0; corner < 8; ++corner) {
        const point3 p = run.current().apply({bounds[(corner & 1) ? 3 : 0], bounds[(corner & 2) ? 4 : 1],
                                              bounds[(corner & 4) ? 5 : 2]});
        result.min = {std::min(result.min.x, p.x), std::min(result.min.y, p.y), std::min(result.min.z, p.z)};
        result.max = {std::max(result.max.x, p.x), std::max(result.max.y, p.y), std::max(result.max.z, p.z)};
    }
    return result;
}

evaluator runPlacement(const double bounds[6], const std::string& upAxis, double toCentre, double onGround,
                       bool hotspots = false, double scale = 1, double scaleZ = 1)
{
    gdlScript script;
    writePlacementBlock(script, bounds, hotspots);
    evaluator run;
    for (int i = 0; i < 6; ++i)
        run.bb[i + 1] = bounds[i];
    run.variables = {{"_s", scale}, {"_sX", 1.0}, {"_sY", 1.0}, {"_sZ", scaleZ}, {"_upA", upAxis},
                     {"_sToC", toCentre}, {"_onG", onGround}};
    run.run(script.text());
    return run;
}

void expectBox(const box& actual, const box& expected, const std::string& what)
{
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-9) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-9) << what;
    EXPECT_NEAR(actual.min.z, expected.min.z, 1e-9) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-9) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-9) << what;
    EXPECT_NEAR(actual.max.z, expected.max.z, 1e-9) << what;
}

// A box 2 wide (x 1..3), 4 deep (y -1..3) and 3 high (z 2..5).
const double sceneBox[6] = {1, -1, 2, 3, 3, 5};

struct upAxisCase {
    const char* upAxis;
    double upExtent;    // the model's extent along the chosen axis: the height once it is turned up
    double planX, planY;  // the plan extents after the turn
    point3 minCornerOnGround;  // where the box's min corner lands with _onG 1 and _sToC 0
};

TEST(Placement, EachUpAxisTurnsThatAxisUpAndSetsTheModelOnTheGround)
{
    const upAxisCase cases[] = {
        {"Z", 3, 2, 4, {1, -1, 0}},
        {"-Z", 3, 2, 4, {1, 1, 3}},
        {"Y", 4, 2, 3, {1, -2, 0}},
        {"-Y", 4, 2, 3, {1, 2, 4}},
        {"X", 2, 3, 4, {-2, -1, 0}},
        {"-X", 2, 3, 4, {2, -1, 2}},
    };
    for (const upAxisCase& c : cases) {
        // Centred and on the ground: plan centred on the origin, height from 0 up.
        {
            const evaluator run = runPlacement(sceneBox, c.upAxis, 1, 1);
            expectBox(placedBox(run, sceneBox), {{-c.planX / 2, -c.planY / 2, 0}, {c.planX / 2, c.planY / 2, c.upExtent}},
                      std::string("centred on ground ") + c.upAxis);
        }
        // Centred only: the box centre at the origin.
        {
            const evaluator run = runPlacement(sceneBox, c.upAxis, 1, 0);
            expectBox(placedBox(run, sceneBox),
                      {{-c.planX / 2, -c.planY / 2, -c.upExtent / 2}, {c.planX / 2, c.planY / 2, c.upExtent / 2}},
                      std::string("centred ") + c.upAxis);
        }
        // On the ground only: the lowest point along the up direction at 0, the plan where the turn puts it.
        {
            const evaluator run = runPlacement(sceneBox, c.upAxis, 0, 1);
            const box placed = placedBox(run, sceneBox);
            EXPECT_NEAR(placed.min.z, 0, 1e-9) << c.upAxis;
            EXPECT_NEAR(placed.max.z, c.upExtent, 1e-9) << c.upAxis;
            const point3 corner = run.current().apply({sceneBox[0], sceneBox[1], sceneBox[2]});
            EXPECT_NEAR(corner.x, c.minCornerOnGround.x, 1e-9) << c.upAxis;
            EXPECT_NEAR(corner.y, c.minCornerOnGround.y, 1e-9) << c.upAxis;
            EXPECT_NEAR(corner.z, c.minCornerOnGround.z, 1e-9) << c.upAxis;
        }
    }
}

TEST(Placement, UpsideDownForMinusZ)
{
    // ADDZ -5 and ROTX -180: the top of the box (z 5) lands on the ground.
    const evaluator run = runPlacement(sceneBox, "-Z", 0, 1);
    EXPECT_NEAR(run.current().apply({1, -1, 5}).z, 0, 1e-9);
    EXPECT_NEAR(run.current().apply({1, -1, 2}).z, 3, 1e-9);
}

TEST(Placement, NeitherSwitchOnlyTurnsAndScales)
{
    const evaluator run = runPlacement(sceneBox, "Z", 0, 0);
    expectBox(placedBox(run, sceneBox), {{1, -1, 2}, {3, 3, 5}}, "Z untouched");
    const evaluator scaled = runPlacement(sceneBox, "Z", 0, 0, false, 2, 0.5);
    expectBox(placedBox(scaled, sceneBox), {{2, -2, 2}, {6, 6, 5}}, "scaled twice in x and y, once in z");
}

TEST(Placement, NineHotspotsOnTheBoxOnlyWhenAsked)
{
    for (const bool hotspots : {false, true}) {
        gdlScript script;
        writePlacementBlock(script, sceneBox, hotspots);
        const std::string& text = script.text();
        const std::string lastGroundLine = " ENDIF\nENDIF\n";
        if (!hotspots) {
            EXPECT_EQ(text.find("HOTSPOT"), std::string::npos);
            EXPECT_EQ(text.rfind(lastGroundLine), text.size() - lastGroundLine.size());
            continue;
        }
        const std::string expected = "HOTSPOT 1,-1,2\n"
                                     "HOTSPOT 3,-1,2\n"
                                     "HOTSPOT 3,3,2\n"
                                     "HOTSPOT 3,-1,5\n"
                                     "HOTSPOT 1,3,2\n"
                                     "HOTSPOT 1,3,5\n"
                                     "HOTSPOT 1,-1,5\n"
                                     "HOTSPOT 3,3,5\n"
                                     "HOTSPOT 2,1,3.5\n";
        EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
        EXPECT_EQ(text.find(lastGroundLine + "HOTSPOT"), text.size() - expected.size() - lastGroundLine.size());
    }
    // Placed with the model: centred on the ground, the ninth hotspot sits at the box centre.
    const evaluator run = runPlacement(sceneBox, "Z", 1, 1, true);
    ASSERT_EQ(run.drawn().size(), 9u);
    const point3 centre = run.drawn()[8].points[0];
    EXPECT_NEAR(centre.x, 0, 1e-9);
    EXPECT_NEAR(centre.y, 0, 1e-9);
    EXPECT_NEAR(centre.z, 1.5, 1e-9);
}

TEST(Placement, SessionWritesTheModelsBoundsAsHotspotsWhenAsked)
{
    for (const Int32 hotspots : {0, 1}) {
        importSession session;
        session.prefs->set(prefKey::libAdd3DHotspots, hotspots);
        std::copy(std::begin(sceneBox), std::end(sceneBox), session.data.bounds);
        gdlScript script, expected;
        writePlacement(script, session, session.data);
        writePlacementBlock(expected, sceneBox, hotspots == 1);
        EXPECT_EQ(script.text(), expected.text()) << hotspots;
    }
}

TEST(Placement, TheBlockLeavesItsTransformationsForTheBodies)
{
    const evaluator run = runPlacement(sceneBox, "Y", 1, 1);
    EXPECT_EQ(run.transformDepth(), 6u);  // MUL, ROTX, three centring moves, the ground move
}

}  // namespace
