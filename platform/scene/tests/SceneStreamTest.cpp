// The scene handover: whatever the platform scene holds comes back the same, and a stream that
// is cut short or damaged is refused or read into a scene that is still sound, never a crash.
#include <gtest/gtest.h>

#include <cstring>

#include "PlatformTesting.hpp"
#include "RecordStreams.hpp"
#include "SceneDump.hpp"
#include "SceneStream.hpp"

namespace {

// Builds the outcome of a successful read: an FBX file of version 7.4.0 with two animation stacks,
// the first of them active. Each call returns a fresh value, so a test can compare a decoded
// outcome with a new one through dumpOutcome.
SceneReadOutcome readOutcome()
{
    SceneReadOutcome outcome;
    outcome.info.isFbx = true;
    outcome.info.version[0] = 7;
    outcome.info.version[1] = 4;
    outcome.info.version[2] = 0;
    outcome.info.activeAnimStack = "Take 001";
    // The second entry has an empty second field and a false last field, so the handover must
    // carry an empty string and both values of the flag.
    outcome.info.animStacks = {{"Take 001", "walk", "Take 001", true}, {"Take 002", "", "Idle", false}};
    outcome.opened = true;
    outcome.read = true;
    return outcome;
}

// A scene with one of everything the importer reads: nested nodes, a mesh shared by two nodes,
// materials of each kind with textures of each kind, UVs and material slots in both layouts.
void buildRichScene(TestScene& t)
{
    FbxScene& scene = *t.scene;
    FbxGlobalSettings& settings = scene.GetGlobalSettings();
    // The axis system, the original up axis and the unit are all set away from their defaults, so
    // the global settings take part in the dumpScene comparison.
    settings.SetAxisSystem(FbxAxisSystem({2, 1}, {1, -1}, {0, 1}));
    settings.SetOriginalUpAxis(2);
    settings.SetSystemUnit(FbxSystemUnit(2.54, 1.5));

    FbxMesh* cube = t.mesh(cubePoints(), {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}});
    FbxLayerElementMaterial* slots = cube->CreateElementMaterial();
    slots->SetMappingMode(FbxLayerElement::eByPolygon);
    // Under eByPolygon there is one slot index for each of the six quads. The values -1 and 7 name
    // no slot of either node using the cube (one has two materials, the other one), so indices
    // like these must come through the stream unchanged.
    slots->GetIndexArray() = {0, 1, 0, 1, -1, 7};
    FbxLayerElementUV* uvs = cube->CreateElementUV();
    uvs->SetMappingMode(FbxLayerElement::eByPolygonVertex);
    uvs->SetReferenceMode(FbxLayerElement::eIndexToDirect);
    // There are 24 corners, six quads of four. u = corner/24 runs from 0 to 23/24, and v = 1 -
    // corner/7 turns negative after corner 7 (corner 14 gives -1). Every fifth index (corners 4,
    // 9, 14, 19) is -1.
    for (int corner = 0; corner < 24; ++corner) {
        uvs->GetDirectArray().emplace_back(corner / 24.0, 1.0 - corner / 7.0);
        uvs->GetIndexArray().push_back(corner % 5 == 4 ? -1 : corner);
    }
    // The second point has a w of 0.5 and an x of 1e9, so the fourth component and large
    // coordinates must both come through.
    FbxMesh* triangle = t.mesh({FbxVector4(0, 0, 0), FbxVector4(1e9, -0.1, 3.3, 0.5), FbxVector4(0, 1, 0)}, {{0, 1, 2}});
    // eAllSame with a single index, 0, next to the cube's per-polygon slots, so both material
    // layouts appear.
    triangle->CreateElementMaterial()->SetMappingMode(FbxLayerElement::eAllSame);
    triangle->GetElementMaterial()->GetIndexArray() = {0};
    FbxLayerElementUV* direct = triangle->CreateElementUV();
    // eByControlPoint with eDirect uses no index array: one UV for each of the three control
    // points.
    direct->SetMappingMode(FbxLayerElement::eByControlPoint);
    direct->SetReferenceMode(FbxLayerElement::eDirect);
    direct->GetDirectArray() = {FbxVector2(0, 0), FbxVector2(1, 0), FbxVector2(0, 1)};

    // The added properties, the texture and the implementation target sit alongside the Phong
    // material's own properties.
    FbxSurfacePhong* phong = FbxSurfacePhong::Create(&scene, "Brass");
    phong->AddProperty("DiffuseColor", FbxDouble3(0.9, 0.6, 0.1));
    phong->AddProperty("ShininessExponent", 42.5);
    phong->AddProperty("BumpFactor", 0.3);
    phong->AddImplementationTarget("ImplementationHLSL");
    FbxFileTexture* image = FbxFileTexture::Create(&scene, "brass.png");
    image->SetFileName("/textures/brass.png");
    phong->FindProperty("DiffuseColor").ConnectSrcObject(image);

    FbxSurfaceLambert* lambert = FbxSurfaceLambert::Create(&scene, "Wall");
    FbxLayeredTexture* layers = FbxLayeredTexture::Create(&scene, "stack");
    FbxFileTexture* under = FbxFileTexture::Create(&scene, "under");
    under->SetFileName("under.jpg");
    // An image with empty data is added first, so under.jpg's index is not the first one. Its
    // index, returned by AddEmbeddedImage, becomes the texture's embedded image index.
    scene.AddEmbeddedImage(FbxEmbeddedImage{"empty.png", ""});
    // The std::string(ptr, 10) constructor keeps all ten bytes, including the embedded zero bytes
    // that a C string would cut off.
    under->SetEmbeddedImageIndex(scene.AddEmbeddedImage(FbxEmbeddedImage{"under.jpg", std::string("\xFF\xD8\xFF\0JFIF\0", 10)}));
    layers->ConnectSrcObject(under);
    // A source of the base class FbxTexture, so the layered texture holds sources of two classes.
    layers->ConnectSrcObject(FbxTexture::Create(&scene, "*0"));
    lambert->FindProperty("DiffuseColor").ConnectSrcObject(layers);
    FbxSurfaceMaterial* plain = FbxSurfaceMaterial::Create(&scene, "Plain");
    plain->AddImplementationTarget("ImplementationCGFX");
    plain->AddImplementationTarget("ImplementationSFX");

    FbxNode* building = t.node("Building");
    // Translation, rotation and a non-uniform scale (1, 2, 0.5), so every part of the local
    // transform is compared.
    building->SetLocalTransform(FbxAMatrix(FbxVector4(1, 2, 3), FbxVector4(10, 20, 30), FbxVector4(1, 2, 0.5)));
    // Wing A and Wing B take the same cube, and the test checks that the copy keeps a single mesh
    // with two nodes.
    FbxNode* first = t.node("Wing A", cube, building);
    first->AddMaterial(phong);
    first->AddMaterial(lambert);
    first->SetGeometricTransform(FbxAMatrix::Translation(0.25, 0, -1));
    FbxNode* second = t.node("Wing B", cube, building);
    second->AddMaterial(lambert);
    // A hidden node, so the visibility flag is carried in its false state.
    second->SetVisibility(false);
    // Roof hangs under Wing B, three levels down from Building, and holds the triangle and the
    // material with two implementation targets.
    FbxNode* third = t.node("Roof", triangle, second);
    third->AddMaterial(plain);
    // A node without a mesh.
    t.node("Empty");
    // Renaming the root checks that the root's own name is carried, not only its children.
    t.scene->GetRootNode()->SetName("SceneRoot");
}

// One flag for each stage of decode. A stage that is never reached keeps false.
struct Decoded {
    bool headerOk = false;
    bool outcomeOk = false;
    bool sceneOk = false;
    bool refusedForSize = false;
    SceneReadOutcome outcome;
};

// Runs the checks in order: the header's size and form, then the outcome, then the scene.
// keptPerStack goes to ReadOutcome, which charges it for each animation stack.
Decoded decode(const std::vector<char>& stream, TestScene& into, const FbxAnimStackCost& keptPerStack = {})
{
    Decoded result;
    std::uint64_t payload = 0;
    // The header's payload length must equal exactly the bytes after the header, so a stream that
    // is too long or too short is refused before any decoding.
    if (stream.size() < sceneStreamHeaderSize || !ReadSceneStreamHeader(stream.data(), payload) ||
        payload != stream.size() - sceneStreamHeaderSize) {
        return result;
    }
    result.headerOk = true;
    SceneStreamDecoder decoder(stream.data() + sceneStreamHeaderSize, stream.size() - sceneStreamHeaderSize);
    result.outcomeOk = decoder.ReadOutcome(result.outcome, keptPerStack);
    // Thanks to short-circuiting, ReadScene runs only after the outcome reads and the decoder
    // reports a scene. A stream encoded with no scene therefore gives outcomeOk true and sceneOk
    // false.
    result.sceneOk = result.outcomeOk && decoder.HasScene() && decoder.ReadScene(*into.scene);
    // Read after both steps, so it reflects a size refusal from either one.
    result.refusedForSize = decoder.RefusedForSize();
    return result;
}

TEST(SceneStream, CarriesEveryPartOfAScene)
{
    TestScene original;
    buildRichScene(original);
    const std::vector<char> stream = EncodeSceneStream(readOutcome(), original.scene);

    TestScene copy;
    const Decoded decoded = decode(stream, copy);
    ASSERT_TRUE(decoded.sceneOk);
    EXPECT_EQ(dumpOutcome(decoded.outcome), dumpOutcome(readOutcome()));
    EXPECT_EQ(dumpScene(*copy.scene), dumpScene(*original.scene));
    // The mesh stays shared: one object for both nodes.
    FbxNode* building = copy.scene->GetRootNode()->GetChild(0);
    EXPECT_EQ(building->GetChild(0)->GetMesh(), building->GetChild(1)->GetMesh());
    EXPECT_EQ(building->GetChild(0)->GetMesh()->GetNodeCount(), 2);
}

// Properties are found by name however many an object has (past some number they are looked up
// through an index), a name added again keeps its one property, and their order is the order of
// adding, on both sides of the handover.
TEST(SceneStream, CarriesAnObjectOfManyPropertiesFoundByName)
{
    TestScene original;
    FbxSurfacePhong* phong = FbxSurfacePhong::Create(original.scene, "Many");
    // The Phong material's built-in properties, counted so the added ones can be located after
    // them.
    const int defaults = phong->GetPropertyCount();
    constexpr int added = 40;
    for (int index = 0; index < added; ++index) {
        phong->AddProperty(("Extra" + std::to_string(index)).c_str(), double(index));
    }
    // Re-adds Extra0, Extra7, …, Extra35 (six names) as triples. The count must stay at defaults +
    // 40, because a name that is added again keeps its single property.
    for (int index = 0; index < added; index += 7) {
        phong->AddProperty(("Extra" + std::to_string(index)).c_str(), FbxDouble3(index, 1, 2));
    }
    // DiffuseColor is already one of the defaults, so this changes its value without raising the
    // count.
    phong->AddProperty("DiffuseColor", FbxDouble3(0.1, 0.2, 0.3));
    ASSERT_EQ(phong->GetPropertyCount(), defaults + added);
    original.node("Holder")->AddMaterial(phong);

    TestScene copy;
    ASSERT_TRUE(decode(EncodeSceneStream(readOutcome(), original.scene), copy).sceneOk);
    EXPECT_EQ(dumpScene(*copy.scene), dumpScene(*original.scene));
    FbxSurfaceMaterial* material = copy.scene->GetRootNode()->GetChild(0)->GetMaterial(0);
    ASSERT_NE(material, nullptr);
    ASSERT_EQ(material->GetPropertyCount(), defaults + added);
    for (int index = 0; index < added; ++index) {
        SCOPED_TRACE(index);
        const std::string name = "Extra" + std::to_string(index);
        const FbxProperty property = material->FindProperty(name.c_str());
        ASSERT_TRUE(property.IsValid());
        // The extras sit right after the defaults, in order of first adding; adding a name again
        // does not move it.
        EXPECT_STREQ(material->GetPropertyAt(defaults + index).GetName(), name.c_str());
        // Both forms hold index in the first component: doubles were added as index, and triples
        // were re-added as (index, 1, 2).
        EXPECT_EQ(property.Get<FbxDouble3>()[0], double(index));
        // Only the re-added names, the multiples of 7, became triples.
        EXPECT_EQ(property.IsTriple(), index % 7 == 0);
    }
    EXPECT_EQ(material->FindProperty("DiffuseColor").Get<FbxDouble3>()[2], 0.3);
    // Extra40 was never added (the names run 0 to 39), and "Extra" is a prefix of every added
    // name, so a lookup must match the whole name.
    EXPECT_FALSE(material->FindProperty("Extra40").IsValid());
    EXPECT_FALSE(material->FindProperty("Extra").IsValid());
}

// A property's sources are counted and found by class in the order they were connected, on both
// sides of the handover, also once more are connected after a first walk.
TEST(SceneStream, CarriesThePropertySourcesOfEachClassInTheirOrder)
{
    TestScene original;
    FbxSurfacePhong* phong = FbxSurfacePhong::Create(original.scene, "Mixed");
    FbxProperty diffuse = phong->FindProperty("DiffuseColor");
    std::vector<std::string> fileNames;
    for (int index = 0; index < 30; ++index) {
        const std::string name = "t" + std::to_string(index);
        // Index 0, 3, …, 27 give the layered textures, 1, 4, …, 28 the file textures and 2, 5, …,
        // 29 the plain ones: ten of each.
        if (index % 3 == 0) {
            diffuse.ConnectSrcObject(FbxLayeredTexture::Create(original.scene, name.c_str()));
        } else if (index % 3 == 1) {
            diffuse.ConnectSrcObject(FbxFileTexture::Create(original.scene, name.c_str()));
            fileNames.push_back(name);
        } else {
            diffuse.ConnectSrcObject(FbxTexture::Create(original.scene, name.c_str()));
        }
    }
    original.node("Holder")->AddMaterial(phong);

    TestScene copy;
    ASSERT_TRUE(decode(EncodeSceneStream(readOutcome(), original.scene), copy).sceneOk);
    FbxProperty carried = copy.scene->GetRootNode()->GetChild(0)->GetMaterial(0)->FindProperty("DiffuseColor");
    // The original and the carried property must answer every query the same way.
    for (const FbxProperty& property : {diffuse, carried}) {
        ASSERT_EQ(property.GetSrcObjectCount<FbxObject>(), 30);
        // All 30 count as FbxTexture, because the layered and file textures count under that class
        // as well.
        ASSERT_EQ(property.GetSrcObjectCount<FbxTexture>(), 30);
        ASSERT_EQ(property.GetSrcObjectCount<FbxLayeredTexture>(), 10);
        ASSERT_EQ(property.GetSrcObjectCount<FbxFileTexture>(), 10);
        for (int index = 0; index < 10; ++index) {
            // File texture i is t(3i+1), as recorded in fileNames.
            EXPECT_EQ(property.GetSrcObject<FbxFileTexture>(index)->GetName(), fileNames[index]);
            EXPECT_EQ(property.GetSrcObject<FbxLayeredTexture>(index)->GetName(), "t" + std::to_string(3 * index));
            // Index 3i+2 counts across all three classes, so it lands on the i-th plain texture,
            // named t(3i+2).
            EXPECT_EQ(property.GetSrcObject<FbxTexture>(3 * index + 2)->GetName(), "t" + std::to_string(3 * index + 2));
        }
        // An index past the last source of the class, or a negative one, gives nullptr.
        EXPECT_EQ(property.GetSrcObject<FbxFileTexture>(10), nullptr);
        EXPECT_EQ(property.GetSrcObject<FbxFileTexture>(-1), nullptr);
    }
    // Connected after the queries above, the new texture must still be appended at class index 10,
    // leaving the other classes' counts unchanged.
    carried.ConnectSrcObject(FbxFileTexture::Create(copy.scene, "later"));
    ASSERT_EQ(carried.GetSrcObjectCount<FbxFileTexture>(), 11);
    EXPECT_STREQ(carried.GetSrcObject<FbxFileTexture>(10)->GetName(), "later");
    EXPECT_EQ(carried.GetSrcObjectCount<FbxLayeredTexture>(), 10);
}

// What each animation stack costs (its entry, and what the caller keeps of it: here five report
// lines of 256 bytes) is charged against the handover's allowance, and stays charged while the
// scene's records after it are: stacks and whole materials that fit each alone are refused
// together, for their size.
TEST(SceneStream, ChargesTheAnimationStacksWithTheRecordsAfterThem)
{
    // Charges 5 × 256 = 1280 bytes for each stack. With 25000 stacks that is 32,000,000 bytes on
    // top of their entries.
    const FbxAnimStackCost fiveLines = [](const FbxTakeInfo&) { return std::uint64_t(5 * 256); };
    struct Row {
        std::uint32_t stacks;
        std::uint32_t materials;
        bool callersCost;  // the stacks charged with fiveLines besides their entries
        bool outcomeOk;
        bool sceneOk;
    };
    // Each load passes alone. 25000 stacks with 15000 materials pass only without the caller's
    // cost: with it, the outcome still reads but the scene is refused. 200000 stacks get the
    // outcome itself refused.
    const Row rows[] = {{3, 0, true, true, true},           {25000, 0, true, true, true},
                        {0, 15000, true, true, true},       {25000, 15000, false, true, true},
                        {25000, 15000, true, true, false},  {200000, 0, true, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.stacks) + " stacks, " + std::to_string(row.materials) + " materials" +
                     (row.callersCost ? ", the caller's cost" : ""));
        TestScene copy;
        const Decoded decoded = decode(manyRecordsStream("phong", row.materials, true, 0, row.stacks), copy,
                                       row.callersCost ? fiveLines : FbxAnimStackCost());
        ASSERT_TRUE(decoded.headerOk);
        EXPECT_EQ(decoded.outcomeOk, row.outcomeOk);
        EXPECT_EQ(decoded.sceneOk, row.sceneOk);
        // Every refusal in the table is for size, so the flag must be set exactly when the scene
        // is refused.
        EXPECT_EQ(decoded.refusedForSize, !row.sceneOk);
        if (decoded.outcomeOk) {
            // When the outcome reads, every stack is kept.
            EXPECT_EQ(decoded.outcome.info.animStacks.size(), row.stacks);
        }
    }
}

TEST(SceneStream, CarriesAFailedReadWithoutAScene)
{
    SceneReadOutcome failed;
    failed.info.isFbx = true;
    failed.info.version[0] = 6;
    failed.info.version[1] = 1;
    // The status code and its message must come back, compared through dumpOutcome.
    failed.status.SetCode(FbxStatus::eInvalidFileVersion, "FBX-DOM unsupported, old format version");
    TestScene copy;
    // A null scene produces a stream with the outcome alone, and the copy's root must stay without
    // children.
    const Decoded decoded = decode(EncodeSceneStream(failed, nullptr), copy);
    ASSERT_TRUE(decoded.outcomeOk);
    EXPECT_FALSE(decoded.sceneOk);
    EXPECT_EQ(dumpOutcome(decoded.outcome), dumpOutcome(failed));
    EXPECT_EQ(copy.scene->GetRootNode()->GetChildCount(), 0);
}

TEST(SceneStream, CarriesTheMeshAsItStandsAfterRemovals)
{
    TestScene original;
    FbxMesh* mesh = original.mesh(cubePoints(), {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}});
    original.node("Cut", mesh);
    // Removing polygon 3 first leaves index 1 still naming the original second polygon. After both
    // removals, {0,1,2} and {4,5,6} remain, so the copy's polygon 1 must be {4,5,6}.
    mesh->RemovePolygon(3);
    mesh->RemovePolygon(1);
    TestScene copy;
    ASSERT_TRUE(decode(EncodeSceneStream(readOutcome(), original.scene), copy).sceneOk);
    FbxMesh* copied = copy.scene->GetRootNode()->GetChild(0)->GetMesh();
    ASSERT_EQ(copied->GetPolygonCount(), 2);
    EXPECT_EQ(cornersOf(copied, 1), (std::vector<int>{4, 5, 6}));
}

TEST(SceneStream, RefusesAHeaderOfAnotherFormOrVersion)
{
    TestScene original;
    const std::vector<char> stream = EncodeSceneStream(readOutcome(), original.scene);
    std::uint64_t payload = 0;
    ASSERT_TRUE(ReadSceneStreamHeader(stream.data(), payload));
    // The length in the header counts everything after the header.
    EXPECT_EQ(payload, stream.size() - sceneStreamHeaderSize);
    // Raising any one of these bytes by one must make the header refused. Only the header bytes
    // are copied, since the header is read on its own.
    for (size_t at : {size_t(0), size_t(7), size_t(8), size_t(12)}) {
        std::vector<char> changed(stream.begin(), stream.begin() + sceneStreamHeaderSize);
        changed[at] = char(changed[at] + 1);
        EXPECT_FALSE(ReadSceneStreamHeader(changed.data(), payload)) << "byte " << at;
    }
}

// Every shorter stream is refused as damaged: the header's length, the outcome or the scene tells.
TEST(SceneStream, RefusesEveryCutOfTheStream)
{
    TestScene original;
    buildRichScene(original);
    const std::vector<char> stream = EncodeSceneStream(readOutcome(), original.scene);
    // Every length from 0 up to one byte short of the full stream must fail to decode.
    for (size_t length = 0; length < stream.size(); ++length) {
        const std::vector<char> cut(stream.begin(), stream.begin() + std::ptrdiff_t(length));
        TestScene copy;
        EXPECT_FALSE(decode(cut, copy).sceneOk) << "cut at " << length;
        // The payload read on its own, as if the header had claimed this length.
        if (length > sceneStreamHeaderSize) {
            SceneStreamDecoder decoder(cut.data() + sceneStreamHeaderSize, length - sceneStreamHeaderSize);
            SceneReadOutcome outcome;
            TestScene direct;
            EXPECT_FALSE(decoder.ReadOutcome(outcome) && decoder.ReadScene(*direct.scene)) << "payload cut at " << length;
            EXPECT_FALSE(decoder.RefusedForSize()) << "payload cut at " << length;
        }
    }
}

// A damaged byte anywhere is refused, or gives a scene whose references all hold.
TEST(SceneStream, SurvivesADamagedByteAnywhere)
{
    TestScene original;
    buildRichScene(original);
    const std::vector<char> stream = EncodeSceneStream(readOutcome(), original.scene);
    int refused = 0;
    // Starts after the header, whose bytes RefusesAHeaderOfAnotherFormOrVersion covers. Each byte
    // is damaged three ways: its low bit, its high bit and all its bits.
    for (size_t at = sceneStreamHeaderSize; at < stream.size(); ++at) {
        for (unsigned char flip : {0x01, 0x80, 0xFF}) {
            std::vector<char> damaged = stream;
            damaged[at] = char(damaged[at] ^ flip);
            TestScene copy;
            if (!decode(damaged, copy).sceneOk) {
                ++refused;
                continue;
            }
            // Called for its walk alone; its result is not kept.
            dumpScene(*copy.scene);  // walks every reference
            // An explicit stack of nodes visits the whole tree without recursion.
            std::vector<FbxNode*> pending{copy.scene->GetRootNode()};
            while (!pending.empty()) {
                FbxNode* node = pending.back();
                pending.pop_back();
                if (FbxMesh* mesh = node->GetMesh()) {
                    for (int corner = 0; corner < mesh->GetPolygonVertexCount(); ++corner) {
                        const int point = mesh->GetPolygonVertices()[corner];
                        // Each polygon corner must be -1 or a valid control point index, so an
                        // accepted scene never points past its points.
                        ASSERT_TRUE(point >= -1 && point < mesh->GetControlPointsCount()) << "byte " << at;
                    }
                }
                for (int child = 0; child < node->GetChildCount(); ++child) {
                    pending.push_back(node->GetChild(child));
                }
            }
        }
    }
    // At least one damaged stream must be refused, so the decoder is shown to check what it reads.
    EXPECT_GT(refused, 0);
}

}  // namespace
