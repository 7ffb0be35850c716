// The geometry value types, the polygon measures, the triangulation and the range sampler.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <tuple>

#include "CasePrinting.hpp"
#include "base/GeometryTypes.hpp"
#include "scene/PolygonGeometry.hpp"
#include "scene/ProgressStep.hpp"

namespace {

using qbtest::PrintTo;
using Points = std::vector<vector3D>;

vector3D v(double x, double y, double z) { return vector3D::make(x, y, z); }

TEST(GeometryTypes, AnglesStayNumbersEvenForRoundedOppositeDirections)
{
    EXPECT_DOUBLE_EQ(angle(v(1, 0, 0), v(0, 1, 0)), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(angle(v(1, 2, 3), v(1, 2, 3)), 0.0);
    EXPECT_DOUBLE_EQ(angle(v(0, 0, 0), v(1, 2, 3)), std::numbers::pi / 2);
    // These two normalise to a dot product just below -1.
    const vector3D a = v(0.1, 0.7, -0.3);
    const vector3D b = v(-0.1 * 3, -0.7 * 3, 0.3 * 3);
    const double between = angle(a, b);
    EXPECT_FALSE(std::isnan(between));
    EXPECT_NEAR(between, std::numbers::pi, 1e-7);
}

TEST(GeometryTypes, RotationBetweenTurnsOneDirectionOntoTheOther)
{
    matrix3x3 r;
    rotationBetween(r, v(1, 0, 0), v(0, 1, 0), 0.0);
    const vector3D turned = multiply(r, v(1, 0, 0));
    EXPECT_NEAR(turned.x, 0.0, 1e-15);
    EXPECT_NEAR(turned.y, 1.0, 1e-15);
    rotationBetween(r, v(0, 0, 1), v(0, 0, 1), 0.0);
    EXPECT_DOUBLE_EQ(r.m[0][0], 1.0);
    EXPECT_DOUBLE_EQ(r.m[0][1], 0.0);
    rotationBetween(r, v(0, 0, 1), v(0, 0, -1), 0.0);
    EXPECT_DOUBLE_EQ(r.m[1][1], -1.0);
    EXPECT_DOUBLE_EQ(r.m[2][2], -1.0);
}

TEST(GeometryTypes, CompositionAppliesTheRightOperandFirst)
{
    transform3D scaled, moved;
    identity(scaled);
    scale(scaled, 2, 2, 2);
    identity(moved);
    moved.t.set(1, 0, 0);
    const vector3D a = apply(compose(scaled, moved), v(1, 1, 1));
    const vector3D b = apply(compose(moved, scaled), v(1, 1, 1));
    EXPECT_DOUBLE_EQ(a.x, 4.0);
    EXPECT_DOUBLE_EQ(a.y, 2.0);
    EXPECT_DOUBLE_EQ(b.x, 3.0);
    EXPECT_DOUBLE_EQ(b.z, 2.0);
}

TEST(GeometryTypes, FbxMatricesOfRowVectorsBecomeTransformsOfColumnVectors)
{
    const double f[4][4] = {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {5, 6, 7, 1}};
    const vector3D p = apply(transformFromFbxMatrix(f), v(1, 0, 0));
    EXPECT_DOUBLE_EQ(p.x, 5.0);
    EXPECT_DOUBLE_EQ(p.y, 7.0);
    EXPECT_DOUBLE_EQ(p.z, 7.0);
}

struct PlanarCase {
    const char* name;
    Points points;
    bool planar;
};

class Planarity : public ::testing::TestWithParam<PlanarCase> {};

TEST_P(Planarity, At80Degrees)
{
    EXPECT_EQ(isPolygonPlanar(GetParam().points, planarToleranceAngle), GetParam().planar) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, Planarity,
    ::testing::Values(PlanarCase{"two points", {v(0, 0, 0), v(1, 0, 0)}, false},
                      PlanarCase{"triangle", {v(0, 0, 0), v(1, 0, 0), v(0, 0, 5)}, true},
                      PlanarCase{"square", {v(0, 0, 0), v(1, 0, 0), v(1, 1, 0), v(0, 1, 0)}, true},
                      PlanarCase{"coincident leading corners", {v(0, 0, 0), v(0, 0, 0), v(1, 1, 0), v(0, 1, 0)}, false},
                      PlanarCase{"L-shaped hexagon", {v(0, 0, 0), v(2, 0, 0), v(2, 1, 0), v(1, 1, 0), v(1, 2, 0), v(0, 2, 0)}, false},
                      PlanarCase{"raised corner", {v(0, 0, 0), v(1, 0, 0), v(1, 1, 0.002), v(0, 1, 0)}, true}));

TEST(PolygonMeasures, NormalCentroidAndExtent)
{
    const Points square = {v(0, 0, 0), v(1, 0, 0), v(1, 1, 0), v(0, 1, 0)};
    const vector3D normal = polygonNormal(square);
    EXPECT_DOUBLE_EQ(normal.z, 1.0);
    const Points collinear = {v(0, 0, 0), v(1, 0, 0), v(2, 0, 0)};
    EXPECT_DOUBLE_EQ(polygonNormal(collinear).length(), 0.0);
    // A star of five deep points, wound counter-clockwise in the plane x = 0, seen from +x: the
    // corners' turns add up the other way, the enclosed area does not.
    Points star;
    for (int k = 0; k < 10; ++k) {
        const double radius = k % 2 == 0 ? 3.0 : 1.2, turn = std::numbers::pi / 2 + k * std::numbers::pi / 5;
        star.push_back(v(0, radius * std::cos(turn), radius * std::sin(turn)));
    }
    EXPECT_NEAR(polygonNormal(star).x, 1.0, 1e-12);
    std::reverse(star.begin(), star.end());
    EXPECT_NEAR(polygonNormal(star).x, -1.0, 1e-12);
    const vector3D centroid = polygonCentroid(square);
    EXPECT_DOUBLE_EQ(centroid.x, 0.5);
    EXPECT_DOUBLE_EQ(centroid.y, 0.5);

    const double c = std::cos(std::numbers::pi / 4), s = std::sin(std::numbers::pi / 4);
    const Points tilted = {v(0, 0, 0), v(1, 0, 0), v(1, c, s), v(0, c, s)};
    EXPECT_NEAR(polygonExtentAlongNormal(tilted), 0.0, 1e-12);
    EXPECT_NEAR(polygonExtentAlongNormal({v(0, 0, 0), v(1, 0, 0), v(1, 1, 0.001), v(0, 1, 0)}), 0.0005, 1e-6);
    EXPECT_NEAR(polygonExtentAlongNormal({v(0, 0, 0), v(1, 0, 0), v(1, 1, 0.002), v(0, 1, 0)}), 0.001, 1e-6);
    EXPECT_NEAR(polygonExtentAlongNormal({v(0, 0, -100), v(1, 0, -100), v(1, 1, -99.998), v(0, 1, -100)}), 0.001, 1e-6);
    // A quad twisted across the origin: the signed spread, which absolute values would hide.
    EXPECT_NEAR(polygonExtentAlongNormal({v(0, 0, -0.0004), v(1, 0, 0.0004), v(1, 1, -0.0004), v(0, 1, 0.0004)}), 0.0008, 1e-6);
}

TEST(PolygonProjection, TurnsTheNormalOntoAnAxisAndRunsClockwise)
{
    std::vector<vector2D> flat;
    projectPolygon2D({v(0, 0, 0), v(1, 0, 0), v(1, 0, 1), v(0, 0, 1)}, flat);  // normal along -y
    ASSERT_EQ(flat.size(), 4u);
    double doubleArea = 0.0;
    for (size_t k = 0; k < flat.size(); ++k) {
        doubleArea += cross(flat[k], flat[(k + 1) % flat.size()]);
    }
    EXPECT_LT(doubleArea, 0.0);
    EXPECT_NEAR(std::fabs(doubleArea), 2.0, 1e-12);
}

TEST(EarClipping, GivesNMinusTwoTrianglesOutsideTheNotch)
{
    const Points lShape = {v(0, 0, 0), v(2, 0, 0), v(2, 1, 0), v(1, 1, 0), v(1, 2, 0), v(0, 2, 0)};
    const std::vector<unsigned> triples = triangulatePolygon(lShape);
    ASSERT_EQ(triples.size(), 12u);
    double area = 0.0;
    for (size_t t = 0; t < triples.size(); t += 3) {
        const vector3D n = cross(difference(lShape[triples[t + 1]], lShape[triples[t]]), difference(lShape[triples[t + 2]], lShape[triples[t]]));
        EXPECT_GT(n.z, 0.0) << "triangle " << t / 3 << " keeps the winding";
        area += n.z / 2.0;
        // The notch (x > 1 and y > 1) is never covered.
        const vector3D centre = polygonCentroid({lShape[triples[t]], lShape[triples[t + 1]], lShape[triples[t + 2]]});
        EXPECT_FALSE(centre.x > 1.0 && centre.y > 1.0);
    }
    EXPECT_NEAR(area, 3.0, 1e-12);

    // An outline with no ear at all still ends with n - 2 triangles.
    std::vector<unsigned> degenerate;
    earClipTriangulate({vector2D{0, 0}, vector2D{1, 0}, vector2D{2, 0}, vector2D{3, 0}, vector2D{4, 0}}, degenerate);
    EXPECT_EQ(degenerate.size(), 9u);
}

// A dart (four corners, the third turned in) whose corners are raised and lowered in turn
// (twisted), started at each corner, in both windings and in each main plane. Of its two
// diagonals, the one from the turned-in corner splits it into triangles that both face the side
// of its normal; the other folds it over itself.
using TwistedDart = std::tuple<int, double, bool, int>;  // first corner, twist, reversed, plane

class TwistedDarts : public ::testing::TestWithParam<TwistedDart> {};

vector3D laid(int plane, double x, double y, double z)
{
    return plane == 0 ? v(x, y, z) : plane == 1 ? v(y, z, x) : v(z, x, y);
}

double triangleArea(const vector3D& a, const vector3D& b, const vector3D& c)
{
    return cross(difference(b, a), difference(c, a)).length() / 2.0;
}

TEST_P(TwistedDarts, AreSplitIntoTrianglesFacingTheNormalsSide)
{
    const auto [first, twist, reversed, plane] = GetParam();
    const double flat[4][2] = {{0, 0}, {4, 0}, {1, 1}, {0, 4}};
    Points dart;
    for (int k = 0; k < 4; ++k) {
        dart.push_back(laid(plane, flat[k][0], flat[k][1], k % 2 == 0 ? twist : -twist));
    }
    const double unfolded = triangleArea(dart[0], dart[1], dart[2]) + triangleArea(dart[0], dart[2], dart[3]);
    if (reversed) {
        std::reverse(dart.begin(), dart.end());
    }
    std::rotate(dart.begin(), dart.begin() + first, dart.end());
    const std::vector<unsigned> triples = triangulatePolygon(dart);
    ASSERT_EQ(triples.size(), 6u);
    const vector3D normal = polygonNormal(dart);
    double area = 0.0;
    for (size_t t = 0; t < 6; t += 3) {
        const vector3D& a = dart[triples[t]];
        const vector3D& b = dart[triples[t + 1]];
        const vector3D& c = dart[triples[t + 2]];
        EXPECT_GT(dot(cross(difference(b, a), difference(c, a)), normal), 0.0) << "triangle " << t / 3;
        area += triangleArea(a, b, c);
    }
    EXPECT_NEAR(area, unfolded, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Quads, TwistedDarts,
                         ::testing::Combine(::testing::Range(0, 4), ::testing::Values(-1.5, -0.5, 0.0, 0.5, 1.5), ::testing::Bool(),
                                            ::testing::Range(0, 3)));

// The cosine of the angle between the normals of a quad's two triangles (each the cross product of
// its sides in its corner order), and their areas added up.
struct QuadSplitShape {
    double cosine, area;
};

QuadSplitShape shapeOf(const Points& quad, const std::vector<unsigned>& triples)
{
    vector3D normals[2];
    double area = 0.0;
    for (size_t t = 0; t < 2; ++t) {
        const vector3D& a = quad[triples[3 * t]];
        normals[t] = cross(difference(quad[triples[3 * t + 1]], a), difference(quad[triples[3 * t + 2]], a));
        area += normals[t].length() / 2.0;
    }
    return {dot(normals[0], normals[1]) / (normals[0].length() * normals[1].length()), area};
}

// The split that the ear clipping gives the quad as projected, as it was split before folds were
// looked at.
std::vector<unsigned> earOrderSplit(const Points& quad)
{
    std::vector<vector2D> flat;
    projectPolygon2D(quad, flat);
    std::vector<unsigned> triples;
    earClipTriangulate(flat, triples);
    return triples;
}

// Whether each triangle's corners follow the quad's winding, and the two share a diagonal.
bool keepsTheWinding(const std::vector<unsigned>& triples)
{
    for (size_t t = 0; t < 6; t += 3) {
        const unsigned a = triples[t], b = triples[t + 1], c = triples[t + 2];
        const bool inOrder = (b == (a + 1) % 4 && c == (a + 2) % 4) || (b == (a + 1) % 4 && c == (a + 3) % 4) ||
                             (b == (a + 2) % 4 && c == (a + 3) % 4);
        if (!inOrder) {
            return false;
        }
    }
    std::vector<unsigned> corners(triples.begin(), triples.end());
    std::sort(corners.begin(), corners.end());
    return std::unique(corners.begin(), corners.end()) - corners.begin() == 4;
}

// Quads that the ear order splits on the diagonal that folds them back onto themselves (the two
// triangles' normals point away from each other) where the other diagonal does not: a quad of a
// bike model as its file has it, long thin darts whose near corners (the back corner and the
// turned-in one, 0.5 apart) are lifted to opposite sides, and a long thin kite whose near corners
// stand 4 above its far ones; each in the XY, XZ and YZ planes and in both windings, started at a
// near corner. Each is split on the other diagonal, its triangles facing the same side.
struct FoldingQuad {
    std::string name;
    Points corners;
    double area;  // of the split on the other diagonal
    double tolerance;
};

std::vector<FoldingQuad> foldingQuads()
{
    std::vector<FoldingQuad> quads = {{"bike",
                                       {v(-22.399963, 31.744530, -35.986416), v(-17.379354, 40.167339, -25.476261),
                                        v(-22.563818, 30.968685, -35.709602), v(-22.146082, 22.522926, -46.211571)},
                                       10.98,
                                       0.005 * 10.98}};
    const double dart[4][3] = {{0, -1, 0.5}, {10, 0, 0}, {0, -0.5, -0.5}, {-10, 0, 0}};
    const double kite[4][3] = {{0, -0.5, 2}, {10, 0, -2}, {0, 0.5, 2}, {-10, 0, -2}};
    const char* planes[3] = {"XY", "XZ", "YZ"};
    for (int plane = 0; plane < 3; ++plane) {
        for (bool reversed : {false, true}) {
            for (const auto& [name, shape, area] : {std::tuple{"dart", &dart, 11.205467415507485},
                                                    std::tuple{"kite", &kite, 10.770329614269007}}) {
                Points corners;
                for (int k = 0; k < 4; ++k) {
                    // Reversed, the near corner stays first.
                    const auto& c = (*shape)[reversed ? (4 - k) % 4 : k];
                    corners.push_back(laid(plane, c[0], c[1], c[2]));
                }
                const std::string what = std::string(name) + " in " + planes[plane] + (reversed ? ", reversed" : "");
                quads.push_back({what, corners, area, 1e-9});
            }
        }
    }
    return quads;
}

class FoldingQuads : public ::testing::TestWithParam<FoldingQuad> {};

TEST_P(FoldingQuads, AreSplitOnTheDiagonalThatDoesNotFoldThem)
{
    const FoldingQuad& quad = GetParam();
    ASSERT_LT(shapeOf(quad.corners, earOrderSplit(quad.corners)).cosine, 0.0) << "the ear order folds it";
    const std::vector<unsigned> triples = triangulatePolygon(quad.corners);
    ASSERT_EQ(triples.size(), 6u);
    EXPECT_TRUE(keepsTheWinding(triples));
    const QuadSplitShape split = shapeOf(quad.corners, triples);
    EXPECT_GT(split.cosine, 0.0);
    EXPECT_NEAR(split.area, quad.area, quad.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Quads, FoldingQuads, ::testing::ValuesIn(foldingQuads()));

TEST(FoldingQuads, TheBikesQuadIsSplitBetweenItsFirstAndThirdCorners)
{
    const Points bike = {v(-22.399963, 31.744530, -35.986416), v(-17.379354, 40.167339, -25.476261),
                         v(-22.563818, 30.968685, -35.709602), v(-22.146082, 22.522926, -46.211571)};
    const QuadSplitShape before = shapeOf(bike, earOrderSplit(bike));
    EXPECT_EQ(earOrderSplit(bike), (std::vector<unsigned>{3, 0, 1, 3, 1, 2}));
    EXPECT_NEAR(before.cosine, -0.959, 0.0005);
    EXPECT_NEAR(before.area, 74.8, 0.05);
    const std::vector<unsigned> triples = triangulatePolygon(bike);
    EXPECT_EQ(triples, (std::vector<unsigned>{0, 1, 2, 0, 2, 3}));
    const QuadSplitShape after = shapeOf(bike, triples);
    EXPECT_NEAR(after.cosine, 0.918, 0.0005);
    EXPECT_NEAR(after.area, 10.98, 0.005);
}

// Random quads of a kind, in both windings: planar ones (convex, concave or crossing themselves, in
// a plane tilted against every axis) and twisted ones whose ear-order split does not fold keep the
// split of the ear order; a twisted one whose ear-order split folds is split on the other diagonal
// when that one does not fold, else it too keeps the ear order's.
struct RandomQuads {
    const char* name;
    double twist;  // each corner is raised or lowered by up to this much
};

class QuadSplits : public ::testing::TestWithParam<RandomQuads> {};

TEST_P(QuadSplits, KeepTheEarOrderUnlessItFoldsAndTheOtherDiagonalDoesNot)
{
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> coordinate(-1.0, 1.0);
    const vector3D across = v(0.3, -0.5, 0.8);
    int kept = 0, unfolded = 0;
    for (int k = 0; k < 20000; ++k) {
        Points quad;
        for (int corner = 0; corner < 4; ++corner) {
            const double x = coordinate(random), y = coordinate(random), lift = GetParam().twist * coordinate(random);
            // The plane z = 0 turned about the x axis and the z axis, then lifted along its normal.
            vector3D p = v(x, 0.6 * y, 0.8 * y);
            p.add(vector3D::make(across.x * lift, across.y * lift, across.z * lift));
            quad.push_back(v(0.6 * p.x - 0.8 * p.y, 0.8 * p.x + 0.6 * p.y, p.z));
        }
        if (k % 2 == 1) {
            std::reverse(quad.begin(), quad.end());
        }
        const std::vector<unsigned> earOrder = earOrderSplit(quad), triples = triangulatePolygon(quad);
        const bool folds = shapeOf(quad, earOrder).cosine < 0.0;
        std::vector<unsigned> other = earOrder[0] % 2 == 1 ? std::vector<unsigned>{0, 1, 2, 0, 2, 3}
                                                           : std::vector<unsigned>{3, 0, 1, 3, 1, 2};
        const bool otherFolds = shapeOf(quad, other).cosine < 0.0;
        if (folds && !otherFolds) {
            ASSERT_EQ(triples, other) << "quad " << k;
            ++unfolded;
        } else {
            ASSERT_EQ(triples, earOrder) << "quad " << k;
            ++kept;
        }
    }
    if (GetParam().twist == 0.0) {
        // A planar quad folds on both diagonals or on neither (it crosses itself or not).
        EXPECT_EQ(unfolded, 0);
    } else {
        EXPECT_GT(unfolded, 0);
        EXPECT_GT(kept, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Quads, QuadSplits,
                         ::testing::Values(RandomQuads{"planar", 0.0}, RandomQuads{"twisted", 0.3},
                                           RandomQuads{"twisted far", 3.0}),
                         [](const ::testing::TestParamInfo<RandomQuads>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

struct SamplerCase {
    const char* name;
    double start, end, amount;
    std::vector<int> picked;  // of the indices 0 .. 29
    bool started;
};

class Sampler : public ::testing::TestWithParam<SamplerCase> {};

TEST_P(Sampler, PicksItemsInItsRange)
{
    const SamplerCase& c = GetParam();
    EXPECT_EQ(progressStep(-1, 100, c.start, c.end, c.amount), c.started);
    std::vector<int> picked;
    for (int index = 0; index < 30; ++index) {
        if (progressStep(index, 100, c.start, c.end, c.amount)) {
            picked.push_back(index);
        }
    }
    EXPECT_EQ(picked, c.picked) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, Sampler,
    ::testing::Values(SamplerCase{"every other", 0, 100, 50, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}, true},
                      SamplerCase{"from 20 percent", 20, 100, 100, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, true},
                      SamplerCase{"up to 10 percent", 0, 10, 100, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
                      SamplerCase{"no share", 0, 100, 0, {}, false}, SamplerCase{"negative share", 0, 100, -5, {}, false}));

TEST(SamplerStart, WithNoItemsAnswersFalseAndKeepsTheLastRange)
{
    ASSERT_TRUE(progressStep(-1, 10, 0, 100, 100));
    EXPECT_FALSE(progressStep(-1, 0, 0, 100, 100));
    EXPECT_TRUE(progressStep(0, 0, 0, 0, 0));
}

}  // namespace
