// Flat concave faces (an L, a U, a comb, a star, a wheel of 20 deep notches, a C) in each main
// plane and in both windings, written as OBJ and FBX files, read and converted as an import does,
// written as the 3D script and read back: the read polygons cover the outline exactly once and
// nothing outside it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "FaceCoverage.hpp"
#include "RoundTripChecks.hpp"
#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"

namespace {

using namespace gdltest;

struct outlineCase {
    const char* name;
    std::vector<flatPoint> corners;  // counter-clockwise
};

// Ten teeth of width 1 and height 3 on a bar of height 1.
std::vector<flatPoint> comb()
{
    std::vector<flatPoint> corners = {{0, 0}, {19, 0}};
    for (int k = 9; k >= 0; --k) {
        corners.push_back({2.0 * k + 1, 4});
        corners.push_back({2.0 * k, 4});
        if (k > 0) {
            corners.push_back({2.0 * k, 1});
            corners.push_back({2.0 * k - 1, 1});
        }
    }
    return corners;
}

// Rounded to millimetres, which the script writes exactly.
flatPoint onCircle(double centre, double radius, double turn)
{
    auto millimetres = [](double value) { return std::round(value * 1000) / 1000; };
    return {millimetres(centre + radius * std::cos(turn)), millimetres(centre + radius * std::sin(turn))};
}

// Points alternately on the outer and the inner circle, starting at the top.
std::vector<flatPoint> star(int points, double centre, double outer, double inner)
{
    std::vector<flatPoint> corners;
    for (int k = 0; k < 2 * points; ++k) {
        const double turn = std::numbers::pi / 2 + k * std::numbers::pi / points;
        corners.push_back(onCircle(centre, k % 2 == 0 ? outer : inner, turn));
    }
    return corners;
}

// An arc of a ring from 45 to 315 degrees.
std::vector<flatPoint> letterC()
{
    std::vector<flatPoint> outer, inner;
    for (int k = 0; k <= 12; ++k) {
        const double turn = (45.0 + k * 22.5) * std::numbers::pi / 180;
        outer.push_back(onCircle(3.2, 3, turn));
        inner.insert(inner.begin(), onCircle(3.2, 2, turn));
    }
    outer.insert(outer.end(), inner.begin(), inner.end());
    return outer;
}

std::vector<outlineCase> outlineCases()
{
    return {{"L", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}},
            {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
            {"comb of 10 teeth", comb()},
            {"star", star(5, 3.1, 3, 1.2)},
            {"40 corners with deep notches", star(20, 3.4, 3.3, 1.5)},
            {"C", letterC()}};
}

double shoelaceArea(const std::vector<flatPoint>& corners)
{
    double twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const flatPoint& a = corners[i];
        const flatPoint& b = corners[(i + 1) % corners.size()];
        twice += a[0] * b[1] - b[0] * a[1];
    }
    return std::fabs(twice) / 2;
}

// A main plane: where the outline's (u, v) goes in the file, and (u, v) of a converted point.
// Converted with Z up, a file point (x, y, z) is (x, -z, y).
struct planeCase {
    const char* name;
    fixtures::Point (*place)(const flatPoint&);
    flatPoint (*flatten)(const point&);
};

const planeCase planes[] = {
    {"XY", [](const flatPoint& p) { return fixtures::Point{p[0], p[1], 0}; }, [](const point& p) { return flatPoint{p[0], p[2]}; }},
    {"XZ", [](const flatPoint& p) { return fixtures::Point{p[0], 0, p[1]}; }, [](const point& p) { return flatPoint{p[0], -p[1]}; }},
    {"YZ", [](const flatPoint& p) { return fixtures::Point{0, p[0], p[1]}; }, [](const point& p) { return flatPoint{p[2], -p[1]}; }},
};

TEST(ConcaveFaces, CoverTheirOutlineExactlyInEveryPlaneAndWinding)
{
    const sceneFileKind kinds[] = {{"scene.obj", objText}, {"scene.fbx", fbxInMetres}};
    for (const outlineCase& c : outlineCases())
        for (const planeCase& plane : planes)
            for (const bool reversed : {false, true})
                for (const sceneFileKind& kind : kinds) {
                    const std::string what = std::string(c.name) + " in " + plane.name + (reversed ? " clockwise" : "") +
                                             " in " + kind.name;
                    fixtures::Mesh mesh;
                    mesh.name = "Face";
                    std::vector<int> outline;
                    for (const flatPoint& corner : c.corners) {
                        outline.push_back(int(mesh.points.size()));
                        mesh.points.push_back(plane.place(corner));
                    }
                    if (reversed)
                        std::reverse(outline.begin(), outline.end());
                    mesh.polygons = {outline};
                    scenetest::sessionRun run(1);
                    const auto file = fixtures::write(run.attached.temp.Path(), kind.name, kind.write(fixtures::singleModel(mesh)));
                    ASSERT_TRUE(run.read(file)) << what;
                    run.convert();
                    const sceneData& data = run.session.data;
                    ASSERT_EQ(data.meshes.size(), 1u) << what;

                    const auto loops = writtenLoops(run.session, what);
                    const double area = shoelaceArea(c.corners);
                    EXPECT_NEAR(totalArea(loops), area, 1e-9 * area) << what;

                    std::vector<int> forward(c.corners.size());
                    for (size_t i = 0; i < forward.size(); ++i)
                        forward[i] = int(i);
                    EXPECT_EQ(wronglyCoveredSamples(flattened(loops, plane.flatten), c.corners, forward, {0, 21, 0, 7}), 0) << what;
                }
}

}  // namespace
