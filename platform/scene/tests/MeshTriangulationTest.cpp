// The scene platform's triangulation of one polygon finds the corners in an ear through a tree of
// the outline's corners and passes by the ears it found wanting until a neighbour or the corner
// that spoiled them is cut off; it must give exactly the triangles of the ear test that looks at
// every corner, on outlines of every kind (those with no ear at all too, which a full round
// without one cuts where the round began), in every plane and either winding, at every scale, with
// its corners naming the control points in any order.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "MeshTriangulation.hpp"
#include "MeshTriangulationBefore.hpp"
#include "OutlineFamilies.hpp"

namespace {

// The outline's points as control points in a shuffled order, and the corners that name them.
struct namedOutline {
    std::vector<FbxVector4> points;
    std::vector<int> corners;

    namedOutline(const std::vector<std::array<double, 3>>& outline, std::mt19937& random) : corners(outline.size())
    {
        std::iota(corners.begin(), corners.end(), 0);
        std::shuffle(corners.begin(), corners.end(), random);
        points.resize(outline.size());
        for (size_t k = 0; k < outline.size(); ++k) {
            points[size_t(corners[k])] = FbxVector4(outline[k][0], outline[k][1], outline[k][2]);
        }
    }

    void expectSameTriangles(const std::string& what) const
    {
        std::vector<int> cut, expected;
        const int n = int(corners.size());
        triangulateCorners(points.data(), n, corners.data(), n, cut);
        triangulateCornersBefore(points.data(), n, corners.data(), n, expected);
        ASSERT_EQ(cut, expected) << what;
    }
};

class TriangulatedOutlines : public ::testing::TestWithParam<OutlineFamily> {};

TEST_P(TriangulatedOutlines, GiveTheTrianglesOfLookingAtEveryCorner)
{
    std::mt19937 random(20240601);
    for (int variant = 0; variant < 16; ++variant) {
        std::string what;
        const std::vector<std::array<double, 3>> outline = outlineVariant(GetParam(), variant, random, what);
        namedOutline(outline, random).expectSameTriangles(what);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, TriangulatedOutlines, ::testing::ValuesIn(outlineFamilies()), familyTestName);

TEST(MeshTriangulation, OutlinesOfNoNumbersOrExtremeSizesGiveTheTrianglesOfBefore)
{
    std::mt19937 random(3);
    for (const ExtremeOutline& extreme : extremeOutlines()) {
        for (int plane = 0; plane < 3; ++plane) {
            std::vector<std::array<double, 3>> outline;
            for (const vector2D& p : extreme.outline) {
                std::array<double, 3> point{0.5, 0.5, 0.5};
                point[size_t(plane)] = p.x;
                point[size_t(plane + 1) % 3] = p.y;
                outline.push_back(point);
            }
            namedOutline(outline, random).expectSameTriangles(std::string(extreme.name) + ", plane " + std::to_string(plane));
        }
    }
}

}  // namespace
