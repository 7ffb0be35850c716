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

// One case of the embedded-library test: the stored folder name, the sub-folder flag and the
// folder the part must land in.
struct embeddedCase {
    const char* name;
    const char* libFolder;
    Int32 subFolder;
    const char* partFolder;  // relative to the embedded library
};

// Each stored folder name is made safe before use: "../../outside" has each of its six characters
// '.', '.', '/', '.', '.', '/' turned into '_', giving "______outside", and "a/b" becomes "a_b".
// An empty folder name puts the part at the library's root and ignores the sub-folder flag. In
// every case the active list stays as it was and SLIB is never requested.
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
        // No file may appear under the temp folder's outside folder, which shows the stored name
        // was not followed out of the library.
        EXPECT_EQ(filesBelow(run.attached.temp.Path() / "outside"), Names{});
    }
}

// One case of the custom-folder test; "." as newLibrary stands for the custom folder itself.
struct customCase {
    const char* name;
    bool alreadyActive;
    Int32 subFolder;
    const char* partFolder;  // relative to the custom folder
    const char* newLibrary;  // relative to the custom folder; empty when the list stays
};

// The expected list is the list before the write plus newLibrary when that is not empty. SLIB is
// requested once exactly when the list grows. An already active custom folder without a sub-folder
// leaves the list alone.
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
            // The custom folder is made active before the prefs are set and before the expected
            // list is taken, so it counts as part of the list the write starts from.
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

// The sub-folder pref is left at its default here, and the test expects custom/Chair to be listed,
// so the default puts the part in a sub-folder. The second write must find that library already
// listed and not request SLIB again.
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
    // The part exists after the first write, so the name dialog opens; its OK answer with the
    // default choice overwrites.
    run.host().User().Push({{"do", "ok"}, {"dialog", 3505}});  // overwrite the part
    ASSERT_TRUE(run.write());
    const auto active = run.host().Get<sim::Libraries>().ActiveLibraries();
    EXPECT_EQ(std::count(active.begin(), active.end(), sim::NormalPath(custom / "Chair")), 1);
    EXPECT_EQ(run.host().CallCount("HostEnvironmentRequest:SLIB"), 1);
}

// One case where no library can be saved into: no embedded library, or a library list that cannot
// be read.
struct noTargetCase {
    const char* name;
    bool embedded;
    bool withoutEmbeddedLibrary;
    bool listFails;
};

// Every case must stop before HostCreateLibPart, with one error alert and this exact text.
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
        // When the list could not be read, the write must not write a list back.
        EXPECT_EQ(run.host().CallCount("HostEnvironmentRequest:SLIB"), 0);  // the unknown list is left alone
    }
}

// A folder of the target that cannot be made (a file in its place, the file system refusing it,
// a stored folder name too long for any file system) ends the write before anything is made, with
// the writer's error alert and a report line naming the folder; the library list stays.
struct folderFaultCase {
    const char* name;
    bool embedded;
    Int32 subFolder;
    int passes;            // folders made before the refused one; -1: no refusal
    bool fileInTheWay;     // a file where the embedded library's folder should be
    std::string libFolder;  // the stored folder name in the embedded library
    const char* refused;   // the folder named, relative to the library's root or the custom folder
};

TEST(WriterLibraryFolders, AFolderThatCannotBeMadeEndsTheWriteWithTheErrorAndALineNamingIt)
{
    // A folder name of 5,000 characters is longer than any file system accepts.
    const std::string longName(5000, 'x');
    const folderFaultCase cases[] = {
        {"a file in the way", true, 0, -1, true, "Scenova", "Scenova"},
        {"the embedded library's folder refused", true, 1, 0, false, "Scenova", "Scenova"},
        {"the embedded library's sub-folder refused", true, 1, 1, false, "Scenova", "Scenova/Chair"},
        {"a custom folder's sub-folder refused", false, 1, 0, false, "Scenova", "Chair"},
        {"a stored folder name of 5,000 characters", true, 0, -1, false, longName, nullptr},
    };
    for (const folderFaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scope keeps the injected file faults of this case from reaching the next case.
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
        run.setPref(prefKey::libFolder, c.libFolder);
        run.setPref(prefKey::libPutInSubFolder, c.subFolder);
        if (c.fileInTheWay)
            qbtest::WriteFile(run.embeddedLibrary() / "Scenova", "a file where the folder should be");
        const auto before = run.host().Get<sim::Libraries>().ActiveLibraries();
        const fs::path root = c.embedded ? run.embeddedLibrary() : custom;
        const Names filesBefore = filesBelow(root);
        // Let c.passes folder creations succeed and refuse the next one. For example, passes 1 in
        // the embedded sub-folder case makes Scenova and refuses Scenova/Chair.
        if (c.passes >= 0)
            IO::FileFaults::FailAfter(IO::FileFaults::Operation::CreateFolder, c.passes, IO::ErrAccessDenied);

        EXPECT_FALSE(run.write());
        // No refusal that was set up may be left unused, so the write did reach the folder it was
        // meant to fail on.
        EXPECT_EQ(IO::FileFaults::Pending(), 0);
        ASSERT_EQ(run.alertTitles(), Names{"Scenova - ERROR"});
        EXPECT_EQ(run.host().Alerts()[0].largeText, "Importer was not able to create the new Library object");
        // The long-name case has no refused entry, so the line must name the stored folder name
        // itself.
        const std::string named = (root / (c.refused ? c.refused : c.libFolder)).string();
        // A line longer than the report takes is cut.
        const std::string line = "Scenova - ERROR: The library folder " + named + " could not be made.";
        // The prefix "Scenova - ERROR: " is 17 characters, so the shown line keeps at most 17 +
        // 511 = 528 characters; only the 5,000-character name is cut.
        const std::string shown = line.substr(0, std::string("Scenova - ERROR: ").size() + 511);
        int lines = 0;
        for (const std::string& reported : run.reportLines())
            lines += reported == shown ? 1 : 0;
        EXPECT_EQ(lines, 1) << ::testing::PrintToString(run.reportLines());
        EXPECT_EQ(run.host().CallCount("HostCreateLibPart"), 0);
        EXPECT_EQ(run.host().CallCount("HostEnvironmentRequest:SLIB"), 0);
        EXPECT_EQ(run.host().Get<sim::Libraries>().ActiveLibraries(), before);
        // Nothing was added under the root: no part folder and no partly made folders.
        EXPECT_EQ(filesBelow(root), filesBefore);
        EXPECT_FALSE(fs::exists(root / "Chair"));
        // With the file still in place, calling addLibraryFolder directly with a default target
        // location also returns APIERR_BADVALUE.
        if (c.fileInTheWay) {
            IO::Location target;
            std::vector<IO::Location> made;
            EXPECT_EQ(addLibraryFolder(target, true, "Scenova", "Chair", made), APIERR_BADVALUE);
        }
    }
}

}  // namespace
