// What the 2D script draws for each 2D style, up axis and switch.
#include <algorithm>

#include <gtest/gtest.h>

#include "GdlEvaluator.hpp"
#include "GdlScript.hpp"
#include "Script2D.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"

namespace {

using gdltest::evaluator;

// A box x 1..3, y -1..3, z 2..5.
evaluator run2DScript(const std::string& style, const std::string& upAxis, double toCentre, double tool2D,
                      bool cornerHotspots)
{
    // bb is indexed from 1 because the script reads bb[1] to bb[6]. A, B, _s, _sX and _sY are all
    // 1, so the scaling in the script only flips signs.
    gdlScript script;
    write2DScriptText(script, cornerHotspots);
    evaluator run;
    const double bounds[6] = {1, -1, 2, 3, 3, 5};
    for (int i = 0; i < 6; ++i)
        run.bb[i + 1] = bounds[i];
    run.variables = {{"_2DS", style}, {"_isTool2D", tool2D}, {"_toolScale", 2.0}, {"_rotX", 30.0},
                     {"_rotY", 45.0}, {"_upA", upAxis}, {"_s", 1.0}, {"_sX", 1.0}, {"_sY", 1.0},
                     {"A", 1.0}, {"B", 1.0}, {"_sToC", toCentre}, {"_pen", 1.0}, {"_fill", 65.0}};
    run.run(script.text());
    return run;
}

struct styleCase {
    const char* style;
    bool projection, base, symbol;
};

TEST(Script2D, EachStyleDrawsItsParts)
{
    // "Something else" matches none of the named styles: it gets the projection and the filled
    // base, but no fragment.
    const styleCase cases[] = {
        {"Contour + Base", true, true, false},
        {"Base only", false, true, false},
        {"Contour", true, false, false},
        {"Symbol view + Base", false, true, true},
        {"Symbol view", false, false, true},
        {"Something else", true, true, false},
    };
    for (const styleCase& c : cases) {
        const evaluator run = run2DScript(c.style, "Z", 0, 0, true);
        EXPECT_EQ(run.drew("PROJECT2"), c.projection) << c.style;
        EXPECT_EQ(run.drew("POLY2"), c.base) << c.style;
        EXPECT_EQ(run.drew("FILL"), c.base) << c.style;
        EXPECT_EQ(run.drew("FRAGMENT2"), c.symbol) << c.style;
    }
}

// Counts every HOTSPOT2 drawn, including the origin's and the tools'.
size_t hotspotCount(const evaluator& run)
{
    return size_t(std::count_if(run.drawn().begin(), run.drawn().end(),
                                [](const gdltest::drawnCommand& c) { return c.word == "HOTSPOT2"; }));
}

TEST(Script2D, HotspotsAtTheOriginOnTheToolAndOnTheCorners)
{
    struct hotspotCase {
        double tool2D;
        bool corners;
        size_t count;
    };
    // One origin hotspot, plus three per tool when the tool is on, plus four corners: 1, 7, 5 and
    // 11.
    const hotspotCase cases[] = {{0, false, 1}, {1, false, 7}, {0, true, 5}, {1, true, 11}};
    for (const hotspotCase& c : cases) {
        const evaluator run = run2DScript("Contour + Base", "Z", 0, c.tool2D, c.corners);
        EXPECT_EQ(hotspotCount(run), c.count) << c.tool2D << " " << c.corners;
        EXPECT_EQ(run.drew("TEXT2"), c.tool2D == 1) << c.tool2D;
    }
}

struct planCase {
    const char* upAxis;
    double toCentre;
    double minX, minY, maxX, maxY;  // the base rectangle as drawn
};

TEST(Script2D, TheBaseIsTheBoxInPlanMirroredAsTheTurnDoes)
{
    // Box x 1..3, y -1..3, z 2..5. For 'X', bb[3]..bb[6] gives 2..5, mirrored to -5..-2. Centred
    // 'Y' moves by -(1+3)/2 = -2 and -(2+5)/2 = -3.5, giving x -1..1 and y -1.5..1.5, which stay
    // symmetric after the mirror.
    const planCase cases[] = {
        {"Z", 0, 1, -1, 3, 3},     {"-Z", 0, 1, -3, 3, 1},   {"Y", 0, 1, -5, 3, -2},
        {"-Y", 0, 1, 2, 3, 5},     {"X", 0, -5, -1, -2, 3},  {"-X", 0, 2, -1, 5, 3},
        {"Z", 1, -1, -2, 1, 2},    {"-Z", 1, -1, -2, 1, 2},  {"Y", 1, -1, -1.5, 1, 1.5},
        {"X", 1, -1.5, -2, 1.5, 2},
    };
    for (const planCase& c : cases) {
        const evaluator run = run2DScript("Base only", c.upAxis, c.toCentre, 0, false);
        const auto polygon = std::find_if(run.drawn().begin(), run.drawn().end(),
                                          [](const gdltest::drawnCommand& d) { return d.word == "POLY2"; });
        ASSERT_NE(polygon, run.drawn().end()) << c.upAxis;
        // Sentinels that any drawn point replaces.
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        for (const gdltest::point3& p : polygon->points) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        const std::string what = std::string(c.upAxis) + (c.toCentre == 1 ? " centred" : "");
        EXPECT_NEAR(minX, c.minX, 1e-9) << what;
        EXPECT_NEAR(minY, c.minY, 1e-9) << what;
        EXPECT_NEAR(maxX, c.maxX, 1e-9) << what;
        EXPECT_NEAR(maxY, c.maxY, 1e-9) << what;
        // The scale stays; the centring move is undone at the end.
        EXPECT_EQ(run.transformDepth(), 1u) << what;
    }
}

// The text depends on libAdd2DHotspots alone: each stored 2D style writes the same script (the
// style is a parameter value chosen when the object is drawn).
TEST(Script2D, SessionPreferencesChooseOnlyTheCornerHotspots)
{
    // For each corner setting, the session-driven writer must match write2DScriptText across all
    // three stored styles.
    for (const Int32 corners : {0, 1}) {
        gdlScript expected;
        write2DScriptText(expected, corners == 1);
        for (const Int32 style : {prefValue::lib2DContourBase, prefValue::lib2DBase, prefValue::lib2DContour}) {
            importSession session;
            session.prefs->set(prefKey::libAdd2DHotspots, corners);
            session.prefs->set(prefKey::lib2DStyle, style);
            gdlScript script;
            write2DScript(session, script);
            EXPECT_EQ(script.text(), expected.text()) << corners << " " << style;
        }
    }
}

}  // namespace
