// Where the part is saved: the embedded library with its folder and sub-folder, a custom folder
// that is or becomes an active library, and the cases without a library to save into.
#include <gtest/gtest.h>

#include "IO/File.hpp"
#include "IO/FileFaults.hpp"
#include "LibraryFolder.hpp"
#include "WriterTesting.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace {

using namespace writertest;
using Names = std::vector<std::string>;

struct embeddedCase {
    const char* name;
    const char* libFolder;
    Int32 subFolder;
    const char* partFolder;  // relative to the embedded library
};

TEST(WriterLibraryFolders, TheEmbeddedLibraryWithItsFolderAndSubFolder)
{
    const embeddedCase cases[] = {
        {"folder and sub-folder", "Scenova", 1, "Scenova/Chair/Chair"},
        {"folder only", "Scenova", 0, "Scenova/Chair"},
        {"no folder ignores the sub-folder", "", 1, "Chair"},
        {"no folder, no sub-folder", "", 0, "Chair"},
        {"a folder name that tries to leave", "../../outside", 1, "______outside/Chair/Chair"},
        {"a folder path", "a/b", 0, "a_b/Chair"},
    };
    for (const embeddedCase& c : cases) {
        SCOPED_TRACE(c.name);
        writerRun run;
        run.buildModel(1, 1);
        run.setName("Chair");
        run.setPref(prefKey::libFolder, c.libFolder);
        run.setPref(prefKey::libPutInSubFolder, c.subFolder);
        const auto before = run.host().Get<sim::Libraries>().ActiveLibraries();
        ASSERT_TRUE(run.write());
        EXPECT_EQ(run.part("Chair")->location, sim::NormalPath(run.embeddedLibrary() / c.partFolder));
        EXPECT_TRUE(fs::exists(run.embeddedLibrary() / c.partFolder / "libpartdata.xml"));
        EXPECT_EQ(run.host().Get<sim::Libraries>().ActiveLibraries(), before);  // the list is not written
        EXPECT_EQ(run.host().CallCount("HostEnvironmentRequest:SLIB"), 0);
        EXPECT_EQ(filesBelow(run.attached.temp.Path() / "outside"), Names{});
    }
}

struct customCase {
    const char* name;
    bool alreadyActive;
    Int32 subFolder;
    const char* partFolder;  // relative to the custom folder
    const char* newLibrary;  // relative to the custom folder; empty when the list stays
};

TEST(WriterLibraryFolders, ACustomFolderOrItsSubFolderBecomesAnActiveLibrary)
{
    const customCase cases[] = {
        {"already active", true, 0, "Chair", ""},
        {"already active, with a sub-folder", true, 1, "Chair/Chair", "Chair"},
        {"not yet active", false, 0, "Chair", "."},
        {"not yet active, with a sub-folder", false, 1, "Chair/Chair", "Chair"},
    };
    for (const customCase& c : cases) {
        SCOPED_TRACE(c.name);
        writerRun run;
        run.buildModel(1, 1);
        const fs::path custom = run.attached.temp.Path() / "custom";
        fs::create_directories(custom);
        sim::Libraries& libraries = run.host().Get<sim::Libraries>();
        if (c.alreadyActive) {
            ASSERT_EQ(libraries.SetOtherLibraries({custom}), NoError);
        }
        run.setPref(prefKey::libUseEmbedded, 0);
        run.setPref(prefKey::libCustomFolder, custom.string());
        run.setPref(prefKey::libPutInSubFolder, c.subFolder);

        std::vector<fs::path> expected = libraries.ActiveLibraries();
        if (std::string(c.newLibrary) != "")
            expected.push_back(sim::NormalPath(custom / c.newLibrary));
        run.setName("Chair");
        ASSERT_TRUE(run.write());
        EXPECT_EQ(libraries.ActiveLibraries(), expected);
        EXPECT_EQ(run.part("Chair")->location, sim::NormalPath(custom / c.partFolder));
        EXPECT_EQ(run.host().CallCount("HostEnvironmentRequest:SLIB"), std::string(c.newLibrary) != "" ? 1 : 0);
    }
}

TEST(WriterLibraryFolders, ASubFolderFoundAgainOnTheNextImportIsNotAddedTwice)
{
    writerRun run;
    run.buildModel(1, 1);
    const fs::path custom = run.attached.temp.Path() / "custom";
    fs::create_directories(custom);
    run.setPref(prefKey::libUseEmbedded, 0);
    run.setPref(prefKey::libCustomFolder, custom.string());
    run.setName("Chair");
    ASSERT_TRUE(run.write());
    run.host().User().Push({{"do", "ok"}, {"dialog", 3505}});  // overwrite the part
    ASSERT_TRUE(run.write());
    const auto active = run.host().Get<sim::Libraries>().ActiveLibraries();
    EXPECT_EQ(std::count(active.begin(), active.end(), sim::NormalPath(custom / "Chair")), 1);
    EXPECT_EQ(run.host().CallCount("HostEnvironmentRequest:SLIB"), 1);
}

struct noTargetCase {
    const char* name;
    bool embedded;
    bool withoutEmbeddedLibrary;
    bool listFails;
};

TEST(WriterLibraryFolders, WithoutALibraryToSaveIntoTheImportEndsWithAnError)
{
    const noTargetCase cases[] = {
        {"no embedded library", true, true, false},
        {"the library list cannot be read", true, false, true},
        {"custom folder, the library list cannot be read", false, false, true},
    };
    for (const noTargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        writerRun run;
        run.buildModel(1, 1);
        const fs::path custom = run.attached.temp.Path() / "custom";
        fs::create_directories(custom);
        if (!c.embedded) {
            run.setPref(prefKey::libUseEmbedded, 0);
            run.setPref(prefKey::libCustomFolder, custom.string());
        }
        if (c.withoutEmbeddedLibrary)
            run.host().Get<sim::Libraries>().SetEmbeddedLibrary(fs::path());
        if (c.listFails)
            run.host().FailNext("HostEnvironmentRequest:GLIB", APIERR_GENERAL);
        EXPECT_FALSE(run.write());
        ASSERT_EQ(run.alertTitles(), Names{"Scenova - ERROR"});
        EXPECT_EQ(run.host().Alerts()[0].largeText,
                  "There is no active library to put the new Library object into. Operation will be cancelled!");
        EXPECT_EQ(run.host().CallCount("HostCreateLibPart"), 0);
        EXPECT_EQ(run.host().CallCount("HostEnvironmentRequest:SLIB"), 0);  // the unknown list is left alone
    }
}

TEST(WriterLibraryFolders, AFolderThatCannotBeMadeEndsTheWriteSilently)
{
    writerRun run;
    run.buildModel(1, 1);
    run.setName("Chair");
    qbtest::WriteFile(run.embeddedLibrary() / "Scenova", "a file where the folder should be");
    EXPECT_FALSE(run.write());
    EXPECT_TRUE(run.host().Alerts().empty());
    EXPECT_EQ(run.host().CallCount("HostCreateLibPart"), 0);

    IO::Location target;
    std::vector<IO::Location> made;
    EXPECT_EQ(addLibraryFolder(target, true, "Scenova", "Chair", made), APIERR_BADVALUE);
}

// The file system refuses a folder of the target: the write ends before anything is made, with
// no message (the writer shows none for a target it cannot make), and the library list stays.
struct folderFaultCase {
    const char* name;
    bool embedded;
    Int32 subFolder;
    int passes;  // folders made before the refused one
};

TEST(WriterLibraryFolders, AFolderTheFileSystemRefusesEndsTheWriteWithNothingMade)
{
    const folderFaultCase cases[] = {
        {"the embedded library's folder", true, 1, 0},
        {"the embedded library's sub-folder", true, 1, 1},
        {"a custom folder's sub-folder", false, 1, 0},
    };
    for (const folderFaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        IO::FileFaults::Scope faults;
        writerRun run;
        run.buildModel(1, 1);
        run.setName("Chair");
        const fs::path custom = run.attached.temp.Path() / "custom";
        fs::create_directories(custom);
        if (!c.embedded) {
            run.setPref(prefKey::libUseEmbedded, 0);
            run.setPref(prefKey::libCustomFolder, custom.string());
        }
        run.setPref(prefKey::libPutInSubFolder, c.subFolder);
        const auto before = run.host().Get<sim::Libraries>().ActiveLibraries();
        const fs::path root = c.embedded ? run.embeddedLibrary() : custom;
        const Names filesBefore = filesBelow(root);
        IO::FileFaults::FailAfter(IO::FileFaults::Operation::CreateFolder, c.passes, IO::ErrAccessDenied);
        EXPECT_FALSE(run.write());
        EXPECT_EQ(IO::FileFaults::Pending(), 0);
        EXPECT_TRUE(run.host().Alerts().empty());
        EXPECT_EQ(run.host().CallCount("HostCreateLibPart"), 0);
        EXPECT_EQ(run.host().CallCount("HostEnvironmentRequest:SLIB"), 0);
        EXPECT_EQ(run.host().Get<sim::Libraries>().ActiveLibraries(), before);
        EXPECT_EQ(filesBelow(root), filesBefore);
        EXPECT_FALSE(fs::exists(root / "Scenova" / "Chair"));
        EXPECT_FALSE(fs::exists(root / "Chair"));
    }
}

}  // namespace
