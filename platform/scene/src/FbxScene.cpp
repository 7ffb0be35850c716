/*
 * Creates scenes with their root node, keeps the scene's embedded images by index, and converts a
 * scene to another unit or axis system. Both conversions read the current setting from the global
 * settings, fold the change into the root node's local transform, then store the new setting. The
 * unit scale factors below count centimetres, cm being 1.0.
 */
#include "FbxScene.hpp"

FbxScene* FbxScene::Create(FbxManager* manager, const char* name)
{
    FbxScene* scene = manager->Adopt(std::unique_ptr<FbxScene>(new FbxScene(*manager, name)));
    // Every scene gets its root node at creation, so correctRoot always has a node to correct.
    scene->root = FbxNode::Create(scene, "RootNode");
    return scene;
}

void FbxScene::Destroy() { GetFbxManager()->DestroyObject(this); }

int FbxScene::AddEmbeddedImage(FbxEmbeddedImage image)
{
    embeddedImages.push_back(std::move(image));
    // Returns the new image's index, which GetEmbeddedImage accepts from 0 to the count less one.
    return int(embeddedImages.size()) - 1;
}

const FbxEmbeddedImage* FbxScene::GetEmbeddedImage(int index) const
{
    return index >= 0 && index < GetEmbeddedImageCount() ? &embeddedImages[size_t(index)] : nullptr;
}

namespace {

// Puts the correction after everything the root already does.
void correctRoot(FbxScene* scene, const FbxAMatrix& correction)
{
    FbxNode* root = scene->GetRootNode();
    root->SetLocalTransform(root->GetLocalTransform() * correction);
}

}  // namespace

const FbxSystemUnit FbxSystemUnit::mm(0.1);
const FbxSystemUnit FbxSystemUnit::cm(1.0);
const FbxSystemUnit FbxSystemUnit::dm(10.0);
const FbxSystemUnit FbxSystemUnit::m(100.0);
const FbxSystemUnit FbxSystemUnit::km(100000.0);
const FbxSystemUnit FbxSystemUnit::Inch(2.54);
const FbxSystemUnit FbxSystemUnit::Foot(30.48);
const FbxSystemUnit FbxSystemUnit::Mile(160934.4);
const FbxSystemUnit FbxSystemUnit::Yard(91.44);

double FbxSystemUnit::GetConversionFactorTo(const FbxSystemUnit& other) const
{
    // From metres to centimetres this is (100 * multiplier) / (1 * other multiplier), which is 100
    // when both multipliers are 1.
    return (scaleFactor * multiplier) / (other.scaleFactor * other.multiplier);
}

void FbxSystemUnit::ConvertScene(FbxScene* scene) const
{
    FbxGlobalSettings& settings = scene->GetGlobalSettings();
    const double factor = settings.GetSystemUnit().GetConversionFactorTo(*this);
    // Only an exact 1.0 leaves the root untouched; the unit setting is replaced in either case.
    if (factor != 1.0) {
        correctRoot(scene, FbxAMatrix::Scaling(factor, factor, factor));
    }
    settings.SetSystemUnit(*this);
}

FbxAxisSystem::FbxAxisSystem(EPreDefinedAxisSystem system)
{
    // Z-up right-handed is up +Z, front -Y, coord +X; every other value gets up +Y, front +Z,
    // coord +X.
    if (system == eZUpRightHanded) {
        *this = FbxAxisSystem({2, 1}, {1, -1}, {0, 1});
    } else {
        *this = FbxAxisSystem({1, 1}, {2, 1}, {0, 1});
    }
}

FbxAxisSystem::FbxAxisSystem(SignedAxis up, SignedAxis front, SignedAxis coord) : up(up), front(front), coord(coord) {}

bool FbxAxisSystem::IsValid() const
{
    auto inRange = [](const SignedAxis& a) { return a.axis >= 0 && a.axis <= 2 && (a.sign == 1 || a.sign == -1); };
    return inRange(up) && inRange(front) && inRange(coord) && up.axis != front.axis && up.axis != coord.axis &&
           front.axis != coord.axis;
}

FbxAMatrix FbxAxisSystem::ConversionTo(const FbxAxisSystem& target) const
{
    FbxAMatrix m;
    // An invalid system on either side returns a default-constructed matrix.
    if (!IsValid() || !target.IsValid()) {
        return m;
    }
    // Row i of the matrix is the image of axis i: each of this system's signed axes goes to the
    // target's axis of the same role.
    auto map = [&m](const SignedAxis& from, const SignedAxis& to) {
        for (int j = 0; j < 3; ++j) {
            m.mData[from.axis][j] = j == to.axis ? double(from.sign * to.sign) : 0.0;
        }
    };
    // IsValid forces three different axes, so the three calls fill three different rows. From Z-up
    // right-handed to the Y-up system above, row 2 becomes (0, 1, 0), row 1 becomes (0, 0, -1) and
    // row 0 becomes (1, 0, 0).
    map(up, target.up);
    map(front, target.front);
    map(coord, target.coord);
    return m;
}

void FbxAxisSystem::ConvertScene(FbxScene* scene) const
{
    FbxGlobalSettings& settings = scene->GetGlobalSettings();
    const FbxAMatrix conversion = settings.GetAxisSystem().ConversionTo(*this);
    // An identity conversion leaves the root as it is; the axis setting is stored either way.
    if (!conversion.IsIdentity()) {
        correctRoot(scene, conversion);
    }
    settings.SetAxisSystem(*this);
}

bool FbxAxisSystem::operator==(const FbxAxisSystem& other) const
{
    auto same = [](const SignedAxis& a, const SignedAxis& b) { return a.axis == b.axis && a.sign == b.sign; };
    return same(up, other.up) && same(front, other.front) && same(coord, other.coord);
}
