// The in-memory backend: scripted file facts, failures and passwords.
#include <gtest/gtest.h>

#include "PlatformTesting.hpp"

namespace {

class MemoryReader : public ::testing::Test {
protected:
    // Resets the reader factory after each test, so the scripted reader installed here does not
    // serve later tests.
    ~MemoryReader() override { FbxSetReaderFactory({}); }
};

TEST_F(MemoryReader, ReportsItsScriptedFactsAndBuildsTheScene)
{
    FbxMemoryReader::Script script;
    script.info.isFbx = true;
    script.info.version[0] = 7;
    script.info.version[1] = 3;
    script.info.animStacks = {FbxTakeInfo{"Walk", "a walk", "Walk", false}};
    script.info.activeAnimStack = "Walk";
    // Runs when Import is called, building the scene the script stands for.
    script.build = [](FbxScene& scene) { scene.GetRootNode()->AddChild(FbxNode::Create(&scene, "made")); };
    FbxMemoryReader::Install(script);

    TestScene t;
    FbxImporter* importer = FbxImporter::Create(t.manager, "");
    ASSERT_TRUE(importer->Initialize("anything.fbx"));
    int major = 0, minor = 0, revision = 0;
    importer->GetFileVersion(major, minor, revision);
    // Version 7.3 with revision 0 gives 7*100 + 3*10 + 0 = 730.
    EXPECT_EQ(major * 100 + minor * 10 + revision, 730);
    EXPECT_TRUE(importer->IsFBX());
    EXPECT_EQ(importer->GetAnimStackCount(), 1);
    EXPECT_EQ(importer->GetActiveAnimStackName(), "Walk");
    EXPECT_EQ(importer->GetTakeInfo(0)->mDescription, "a walk");
    // A take index past the count gives nullptr.
    EXPECT_EQ(importer->GetTakeInfo(1), nullptr);
    ASSERT_TRUE(importer->Import(t.scene));
    EXPECT_STREQ(t.scene->GetRootNode()->GetChild(0)->GetName(), "made");
}

TEST_F(MemoryReader, AProtectedFileNeedsItsPasswordInTheSettings)
{
    FbxMemoryReader::Script script;
    script.password = "secret";
    FbxMemoryReader::Install(script);

    TestScene t;
    FbxIOSettings* settings = FbxIOSettings::Create(t.manager, "IOSRoot");
    t.manager->SetIOSettings(settings);
    FbxImporter* importer = FbxImporter::Create(t.manager, "");
    ASSERT_TRUE(importer->Initialize("locked.fbx"));
    // Without the password in the settings, Import fails with ePasswordError. The same importer
    // then succeeds once both the password and its enable flag are set.
    EXPECT_FALSE(importer->Import(t.scene));
    EXPECT_EQ(importer->GetStatus().GetCode(), FbxStatus::ePasswordError);
    settings->SetStringProp("Import|AdvOptGrp|FileFormat|Fbx|Password", "secret");
    settings->SetBoolProp("Import|AdvOptGrp|FileFormat|Fbx|Password_Enable", true);
    EXPECT_TRUE(importer->Import(t.scene));
    EXPECT_FALSE(importer->GetStatus().Error());
}

TEST_F(MemoryReader, ScriptedFailuresCarryTheirCodeAndText)
{
    FbxMemoryReader::Script script;
    script.openFailure = FbxStatus::eInvalidFileVersion;
    script.failureText = "too new";
    FbxMemoryReader::Install(script);
    TestScene t;
    FbxImporter* importer = FbxImporter::Create(t.manager, "");
    // An open failure makes Initialize fail with the scripted code and text, and a later Import
    // fails too.
    EXPECT_FALSE(importer->Initialize("new.fbx"));
    EXPECT_EQ(importer->GetStatus().GetCode(), FbxStatus::eInvalidFileVersion);
    EXPECT_STREQ(importer->GetStatus().GetErrorString(), "too new");
    EXPECT_FALSE(importer->Import(t.scene));
}

TEST_F(MemoryReader, DestroyingTheManagerDestroysWhatItOwns)
{
    FbxManager* manager = FbxManager::Create();
    FbxScene* scene = FbxScene::Create(manager, "");
    FbxMesh* mesh = FbxMesh::Create(scene, "m");
    FbxNode::Create(scene, "n")->SetNodeAttribute(mesh);
    // The importer is never destroyed here, so the manager must release it.
    FbxImporter::Create(manager, "");  // left behind, as by a failed read
    // The scene is destroyed before the manager. Destroying the manager afterwards must not free
    // it again, nor the mesh and node it owned.
    scene->Destroy();
    manager->Destroy();  // the sanitizer build checks that nothing leaks or is freed twice
    SUCCEED();
}

}  // namespace
