// Axis systems and units turn a scene by one correction on its root.
#include <gtest/gtest.h>

#include <charconv>
#include <string_view>

#include "CasePrinting.hpp"
#include "PlatformTesting.hpp"

namespace {

using qbtest::PrintTo;
using Axis = FbxAxisSystem::SignedAxis;

// One axis-system case: a point placed in the source system, where it must land in Z-up
// right-handed space, and the sign the conversion gives the world matrix.
struct AxisCase {
    const char* name;
    FbxAxisSystem from;
    FbxVector4 point;
    FbxVector4 expected;
    // +1 when the conversion is a pure rotation, -1 when it mirrors, as for a left-handed source.
    double determinant;
};

class AxisConversion : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisConversion, TurnsTheWorldOntoZUp)
{
    const AxisCase& c = GetParam();
    TestScene t;
    t.scene->GetGlobalSettings().SetAxisSystem(c.from);
    FbxNode* node = t.node("n");
    node->SetLocalTransform(FbxAMatrix::Translation(c.point[0], c.point[1], c.point[2]));
    // The correction is applied once, on the root. The node's own local transform is left as set,
    // and its world transform carries the change.
    FbxAxisSystem(FbxAxisSystem::eZUpRightHanded).ConvertScene(t.scene);

    const FbxAMatrix world = t.scene->GetAnimationEvaluator()->GetNodeGlobalTransform(node);
    // The world transform applied to the origin gives the node's translation after conversion.
    const FbxVector4 moved = world.MultT(FbxVector4(0, 0, 0));
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(moved[axis], c.expected[axis], 1e-12) << c.name << " axis " << axis;
    }
    EXPECT_DOUBLE_EQ(world.Determinant3x3(), c.determinant);
    // After converting, the scene's settings name the target system.
    EXPECT_TRUE(t.scene->GetGlobalSettings().GetAxisSystem() == FbxAxisSystem(FbxAxisSystem::eZUpRightHanded));
}

// For Y up, the source's Y becomes Z and its Z becomes -Y, so (1,2,3) lands at (1,-3,2). For Y up
// left-handed, the point goes to (1,3,2) with determinant -1, a mirror rather than a rotation.
INSTANTIATE_TEST_SUITE_P(
    Systems, AxisConversion,
    ::testing::Values(AxisCase{"Y up", FbxAxisSystem(FbxAxisSystem::eYUpRightHanded), {1, 2, 3}, {1, -3, 2}, 1.0},
                      AxisCase{"Z up", FbxAxisSystem(FbxAxisSystem::eZUpRightHanded), {1, 2, 3}, {1, 2, 3}, 1.0},
                      AxisCase{"Z down", FbxAxisSystem(Axis{2, -1}, Axis{1, 1}, Axis{0, 1}), {1, 2, 3}, {1, -2, -3}, 1.0},
                      AxisCase{"Y up left-handed", FbxAxisSystem(Axis{1, 1}, Axis{2, -1}, Axis{0, 1}), {1, 2, 3}, {1, 3, 2}, -1.0},
                      AxisCase{"X up", FbxAxisSystem(Axis{0, 1}, Axis{2, 1}, Axis{1, -1}), {1, 2, 3}, {-2, -3, 1}, 1.0}));

TEST(AxisSystem, AnInvalidSystemConvertsNothing)
{
    // Up and front are both Y, so the system is invalid. Converting from it yields the identity
    // matrix rather than any turn.
    const FbxAxisSystem broken(Axis{1, 1}, Axis{1, 1}, Axis{0, 1});
    EXPECT_FALSE(broken.IsValid());
    EXPECT_TRUE(broken.ConversionTo(FbxAxisSystem(FbxAxisSystem::eZUpRightHanded)).IsIdentity());
}

struct UnitCase {
    FbxSystemUnit unit;
    double metresPerUnit;
    // Gives gtest a readable parameter name. For example, FbxSystemUnit(5.0) prints "unit of 5
    // cm".
    friend void PrintTo(const UnitCase& c, std::ostream* os)
    {
        // std::to_chars writes the shortest round-trip form regardless of locale. 32 characters
        // hold any double it produces.
        char factor[32];
        const char* end = std::to_chars(factor, factor + sizeof factor, c.unit.GetScaleFactor()).ptr;
        *os << "unit of " << std::string_view(factor, end) << " cm";
    }
};

class UnitConversion : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitConversion, ScalesTheSceneToMetresOnce)
{
    TestScene t;
    t.scene->GetGlobalSettings().SetSystemUnit(GetParam().unit);
    FbxNode* node = t.node("n");
    node->SetLocalTransform(FbxAMatrix::Translation(1, 0, 0));
    // A node at x = 1 in the source unit must end at metresPerUnit. For centimetres that is 0.01.
    FbxSystemUnit::m.ConvertScene(t.scene);
    FbxSystemUnit::m.ConvertScene(t.scene);  // already in metres: nothing more happens
    const FbxVector4 moved = t.scene->GetAnimationEvaluator()->GetNodeGlobalTransform(node).MultT(FbxVector4(0, 0, 0));
    EXPECT_NEAR(moved[0], GetParam().metresPerUnit, 1e-12);
    EXPECT_TRUE(t.scene->GetGlobalSettings().GetSystemUnit() == FbxSystemUnit::m);
}

// The last case is a custom unit of 5 cm, so one unit is 0.05 m.
INSTANTIATE_TEST_SUITE_P(Units, UnitConversion,
                         ::testing::Values(UnitCase{FbxSystemUnit::mm, 0.001}, UnitCase{FbxSystemUnit::cm, 0.01},
                                           UnitCase{FbxSystemUnit::m, 1.0}, UnitCase{FbxSystemUnit::Inch, 0.0254},
                                           UnitCase{FbxSystemUnit::Foot, 0.3048}, UnitCase{FbxSystemUnit::Mile, 1609.344},
                                           UnitCase{FbxSystemUnit(5.0), 0.05}));

// The geometric transform moves only the parent's own geometry. Its child inherits the local
// transform alone.
TEST(NodeTransforms, WorldBoxesCountTheGeometricOffsetButChildrenDoNotInheritIt)
{
    TestScene t;
    FbxMesh* mesh = t.mesh(cubePoints(), {{0, 3, 2, 1}});
    FbxNode* parent = t.node("parent", mesh);
    parent->SetLocalTransform(FbxAMatrix::Translation(10, 0, 0));
    parent->SetGeometricTransform(FbxAMatrix::Translation(0, 0, 5));
    FbxNode* child = t.node("child", mesh, parent);
    child->SetLocalTransform(FbxAMatrix(FbxVector4(0, 20, 0), FbxVector4(0, 0, 90), FbxVector4(2, 2, 2)));

    FbxVector4 min, max, center;
    ASSERT_TRUE(parent->EvaluateGlobalBoundingBoxMinMaxCenter(min, max, center));
    // The parent's box is shifted by the local (10,0,0) and by the geometric (0,0,5), so its z
    // runs from 5 to 6.
    EXPECT_DOUBLE_EQ(min[0], 10.0);
    EXPECT_DOUBLE_EQ(min[2], 5.0);
    EXPECT_DOUBLE_EQ(max[2], 6.0);
    ASSERT_TRUE(child->EvaluateGlobalBoundingBoxMinMaxCenter(min, max, center));
    // Scaled by 2, turned 90 degrees about Z (x -> y, y -> -x), moved to (10, 20, 0).
    EXPECT_NEAR(min[0], 8.0, 1e-12);
    EXPECT_NEAR(max[0], 10.0, 1e-12);
    EXPECT_NEAR(min[1], 20.0, 1e-12);
    EXPECT_NEAR(max[1], 22.0, 1e-12);
    // A minimum z of 0 shows the parent's geometric offset of 5 did not reach the child.
    EXPECT_NEAR(min[2], 0.0, 1e-12);
    // A node without an attribute has no box, and the call returns false.
    EXPECT_FALSE(t.node("empty")->EvaluateGlobalBoundingBoxMinMaxCenter(min, max, center));
    EXPECT_EQ(parent->GetTypeName(), std::string("Mesh"));
    EXPECT_EQ(t.scene->GetRootNode()->GetTypeName(), std::string("Null"));
    // One mesh attached to two nodes counts both, with the first node it was attached to at index
    // 0.
    EXPECT_EQ(mesh->GetNodeCount(), 2);
    EXPECT_EQ(mesh->GetNode(0), parent);
}

}  // namespace
