// Walls as the host joins them, from small hand-made projects: outlines mitred at L corners,
// stems of T junctions ending on the face they meet, crossing walls untouched, for straight and
// curved walls; and every wall that touches another's sides reported as connected.
#include <cmath>

#include "ProjectFile.hpp"
#include "ProjectFixture.hpp"

namespace projecttest {
namespace {

std::string WallId(int number)
{
    char text[40];
    std::snprintf(text, sizeof(text), "00000000-0000-0000-0000-%012d", number);
    return text;
}

struct Connection {
    int wall;
    Int32 kind;
};

struct JoinCase {
    const char* project;
    int wall;
    HostCoord corners[4];
    std::vector<Connection> joined;    // connBeg
    std::vector<Connection> crossing;  // connSide
    double arcAngles[2];               // curved walls: the two sides' angles
    friend void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.project << " wall " << c.wall; }
};

// Where a circle of radius r around the origin meets the horizontal line y.
HostCoord OnCircleAt(double r, double y) { return {std::sqrt(r * r - y * y), y}; }

// The point at `along` from the origin in direction (1, 1) / sqrt 2, moved `left` to its left.
HostCoord Diagonal(double along, double left)
{
    const double c = std::sqrt(0.5);
    return {along * c - left * c, along * c + left * c};
}

class WallJoins : public ProjectTest, public testing::WithParamInterface<JoinCase> {};

TEST_P(WallJoins, OutlinesAndConnectionsFollowTheJoins)
{
    const JoinCase& c = GetParam();
    sim::LoadProject(*host, std::filesystem::path(PROJECT_FIXTURES) / "walls" / c.project);
    HostWallRelation relation{};
    ASSERT_EQ(HostGetElementRelations(GS::Guid(WallId(c.wall).c_str()), 0, &relation), NoError);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR((*relation.coords)[i + 1].x, c.corners[i].x, 1e-9) << "corner " << i + 1;
        EXPECT_NEAR((*relation.coords)[i + 1].y, c.corners[i].y, 1e-9) << "corner " << i + 1;
    }
    auto expectList = [](HostWallConnection** list, Int32 count, const std::vector<Connection>& expected, const char* what) {
        ASSERT_EQ(count, static_cast<Int32>(expected.size())) << what;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ((*list)[i].guid, GS::Guid(WallId(expected[i].wall).c_str())) << what;
            EXPECT_EQ((*list)[i].kind, expected[i].kind) << what;
        }
    };
    expectList(relation.connBeg, relation.nConnBeg, c.joined, "joined");
    expectList(relation.connSide, relation.nConnSide, c.crossing, "crossing");
    if (relation.shape == HostWallSides_Arc) {
        EXPECT_NEAR((*relation.parcs)[0].arcAngle, c.arcAngles[0], 1e-9);
        EXPECT_NEAR((*relation.parcs)[1].arcAngle, c.arcAngles[1], 1e-9);
    }
    HostDisposeWallRelation(&relation);
}

const double Quarter = 1.5707963267948966;
// The curved wall's sides begin where they meet the straight wall's faces.
const HostCoord CurvedInner = OnCircleAt(4.85, -0.15);
const HostCoord CurvedOuter = OnCircleAt(5.15, 0.15);
// A quarter circle of radius 3 begun tangent to a straight wall, inside it: its outer side (radius
// 3.15) meets the straight wall's face at y = 0.15 on either side of its begin, sqrt 1.8 away (equally
// far from the side's square corner); it begins at the meeting on its own arc. Its inner side
// (radius 2.85) touches that face at its square corner.
const double Ahead = std::sqrt(1.8);
const double OuterTurn = Quarter - std::atan2(Ahead, 2.85);
// A half circle of radius 3 around (5, 0), both ends in a straight wall: each side meets the wall's
// face y = 0.15 near both of its ends, and begins and ends at those meetings.
const double ArchOuter = std::sqrt(3.15 * 3.15 - 0.15 * 0.15);
const double ArchInner = std::sqrt(2.85 * 2.85 - 0.15 * 0.15);
const double Half = 2 * Quarter;

INSTANTIATE_TEST_SUITE_P(
    Projects, WallJoins,
    testing::Values(
        // Wall 1 along x and wall 2 up the y axis, both centred and 0.3 thick, meet at the origin.
        JoinCase{"l-corner.json", 1, {{0.15, 0.15}, {6, 0.15}, {-0.15, -0.15}, {6, -0.15}}, {{2, 1}}, {}, {}},
        JoinCase{"l-corner.json", 2, {{-0.15, -0.15}, {-0.15, 4}, {0.15, 0.15}, {0.15, 4}}, {{1, 1}}, {}, {}},
        // Wall 3 (0.2 thick) stands on wall 1's side at x = 3: it ends on that face, wall 1 runs on.
        JoinCase{"t-junction.json", 1, {{0, 0.15}, {6, 0.15}, {0, -0.15}, {6, -0.15}}, {{3, 3}}, {}, {}},
        JoinCase{"t-junction.json", 3, {{2.9, 0.15}, {2.9, 4}, {3.1, 0.15}, {3.1, 4}}, {{1, 1}}, {}, {}},
        // Wall 4 crosses wall 1 at x = 3: neither is trimmed, each crosses the other.
        JoinCase{"x-crossing.json", 1, {{0, 0.15}, {6, 0.15}, {0, -0.15}, {6, -0.15}}, {}, {{4, 4}}, {}},
        JoinCase{"x-crossing.json", 4, {{2.9, -2}, {2.9, 2}, {3.1, -2}, {3.1, 2}}, {}, {{1, 4}}, {}},
        // A quarter circle of radius 5 counter-clockwise from (5, 0), and a straight wall leaving
        // its begin along x: the curved sides turn a little more (inner) and less (outer) than 90 degrees.
        JoinCase{"curved-l.json", 5, {CurvedInner, {0, 4.85}, CurvedOuter, {0, 5.15}}, {{6, 1}}, {},
                 {Quarter + std::atan2(0.15, CurvedInner.x), Quarter - std::atan2(0.15, CurvedOuter.x)}},
        JoinCase{"curved-l.json", 6, {CurvedOuter, {9, 0.15}, CurvedInner, {9, -0.15}}, {{5, 1}}, {}, {}},
        // A radial wall from the curved wall's reference line outwards ends on its outer face.
        JoinCase{"curved-t.json", 7,
                 {Diagonal(std::sqrt(5.15 * 5.15 - 0.01), 0.1), Diagonal(8, 0.1), Diagonal(std::sqrt(5.15 * 5.15 - 0.01), -0.1),
                  Diagonal(8, -0.1)},
                 {{5, 1}}, {}, {}},
        JoinCase{"curved-t.json", 5, {{4.85, 0}, {0, 4.85}, {5.15, 0}, {0, 5.15}}, {{7, 3}}, {}, {Quarter, Quarter}},
        // Begun at x = 2 counter-clockwise, its mirror image (clockwise; the straight wall runs the
        // other way), and begun at x = 4, where the two meetings' distances round the other way.
        JoinCase{"curved-in-straight.json", 2, {{2, 0.15}, {4.85, 3}, {2 + Ahead, 0.15}, {5.15, 3}}, {{1, 1}}, {},
                 {Quarter, OuterTurn}},
        JoinCase{"curved-in-straight-mirrored.json", 2, {{2 - Ahead, 0.15}, {-1.15, 3}, {2, 0.15}, {-0.85, 3}},
                 {{1, 1}}, {}, {-OuterTurn, -Quarter}},
        JoinCase{"curved-in-straight-further.json", 2, {{4, 0.15}, {6.85, 3}, {4 + Ahead, 0.15}, {7.15, 3}}, {{1, 1}},
                 {}, {Quarter, OuterTurn}},
        JoinCase{"arch-on-straight.json", 3,
                 {{5 - ArchOuter, 0.15}, {5 + ArchOuter, 0.15}, {5 - ArchInner, 0.15}, {5 + ArchInner, 0.15}}, {{1, 1}}, {},
                 {-(Half - 2 * std::atan2(0.15, ArchOuter)), -(Half - 2 * std::atan2(0.15, ArchInner))}}),
    [](const testing::TestParamInfo<JoinCase>& info) {
        std::string name = info.param.project;
        name = name.substr(0, name.find('.')) + "_wall" + std::to_string(info.param.wall);
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

}  // namespace
}  // namespace projecttest
