// A read started ahead: the importer that then opens the same file goes on with it, any other
// importer reads for itself, and a read that no importer takes ends with its read-ahead.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "AssimpReader.hpp"
#include "CountedReader.hpp"
#include "PlatformTesting.hpp"
#include "QbTesting.hpp"
#include "SceneDump.hpp"
#include "SceneFixtures.hpp"
#include "SceneReaderProcess.hpp"

namespace {

// Returns true only when both Initialize and Import succeed; the && skips Import once Initialize
// fails, and the importer is destroyed in either case so no importer outlives the call.
bool import(TestScene& t, const std::filesystem::path& file)
{
    FbxImporter* importer = FbxImporter::Create(t.manager, "");
    const bool read = importer->Initialize(file.string().c_str(), -1, FbxIOSettings::Create(t.manager, "IOSRoot")) &&
                      importer->Import(t.scene);
    importer->Destroy();
    return read;
}

// Reads the file with the in-process Assimp backend to get the dump the other reads must match.
// The factory is reset to empty afterwards so later reads in the test go back to the default
// reader.
std::string libraryDump(const std::filesystem::path& file)
{
    FbxSetReaderFactory([] { return makeAssimpReader(); });
    TestScene t;
    EXPECT_TRUE(import(t, file));
    FbxSetReaderFactory({});
    return dumpScene(*t.scene);
}

// Two cubes in the same temp folder with sizes 1 and 3 and different names, so a scene read from
// the wrong file gives a different dump.
struct twoFiles {
    qbtest::TempFolder folder;
    std::filesystem::path cube =
        fixtures::write(folder.Path(), "cube.obj", fixtures::obj(fixtures::singleModel(fixtures::cube(1.0, "Cube"))));
    std::filesystem::path big =
        fixtures::write(folder.Path(), "big.obj", fixtures::obj(fixtures::singleModel(fixtures::cube(3.0, "Big"))));
};

TEST(ReadAhead, IsTakenOverByTheImporterOfThatFile)
{
    twoFiles files;
    // Counts each start of the reader program for files in this folder, for as long as `through`
    // installs it.
    countedReader reader(files.folder.Path(), FbxDefaultReaderProgram());
    countedReader::installed through(reader);
    TestScene t;
    {
        FbxReadAhead ahead(files.cube.c_str());
        ASSERT_TRUE(ahead.Started());
        // Waiting for the read-ahead's start before importing means the one start counted
        // afterwards must be the read-ahead's own. A count of one then shows that the importer
        // started no reader of its own.
        ASSERT_TRUE(reader.WaitForStarts(1));
        ASSERT_TRUE(import(t, files.cube));
    }
    EXPECT_EQ(dumpScene(*t.scene), libraryDump(files.cube));
    const std::vector<std::string> starts = reader.Starts();
    ASSERT_EQ(starts.size(), 1u);
    // A start's text names the file it reads, so this checks that the one start was for the cube.
    EXPECT_NE(starts[0].find(files.cube.string()), std::string::npos) << starts[0];
}

TEST(ReadAhead, LeavesAnImporterOfAnotherFileToReadItsOwn)
{
    twoFiles files;
    countedReader reader(files.folder.Path(), FbxDefaultReaderProgram());
    countedReader::installed through(reader);
    TestScene t;
    {
        FbxReadAhead ahead(files.big.c_str());
        ASSERT_TRUE(ahead.Started());
        ASSERT_TRUE(import(t, files.cube));
    }
    EXPECT_EQ(dumpScene(*t.scene), libraryDump(files.cube));
    // Two starts are expected here: the read-ahead's one for the big file and the importer's own
    // for the cube.
    ASSERT_TRUE(reader.WaitForStarts(2));
    EXPECT_EQ(reader.Starts().size(), 2u);
}

TEST(ReadAhead, ThatNoImporterTakesEndsWithIt)
{
    twoFiles files;
    // The reader hangs, as one reading a large file would still be reading.
    struct hangingReader {
        // The variable is set while this object lives. Holding it in a unique_ptr lets the test
        // drop it right after the read-ahead ends, so the import below is not made to hang.
        hangingReader() { ::setenv("QB_SCENE_READER_FAULT", "hang", 1); }
        ~hangingReader() { ::unsetenv("QB_SCENE_READER_FAULT"); }
    };
    auto hanging = std::make_unique<hangingReader>();
    countedReader reader(files.folder.Path(), QB_FAULTY_SCENE_READER);
    countedReader::installed through(reader);
    pid_t reading = 0;
    {
        FbxReadAhead ahead(files.cube.c_str());
        ASSERT_TRUE(ahead.Started());
        ASSERT_TRUE(reader.WaitForStarts(1));
        // A start's text begins with the reader's process id, which is parsed here.
        std::istringstream(reader.Starts()[0]) >> reading;
        ASSERT_GT(reading, 0);
        // Signal 0 sends nothing and only checks that the process exists.
        EXPECT_EQ(::kill(reading, 0), 0);
        // One read ahead at a time: a second one starts nothing.
        FbxReadAhead second(files.big.c_str());
        EXPECT_FALSE(second.Started());
    }
    hanging.reset();
    // After the read-ahead has been destroyed, kill fails with ESRCH, so no process with that id
    // is left.
    EXPECT_EQ(::kill(reading, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    // The importer after it reads as usual.
    TestScene t;
    ASSERT_TRUE(import(t, files.cube));
    EXPECT_EQ(dumpScene(*t.scene), libraryDump(files.cube));
}

TEST(ReadAhead, StartsNothingWithABackendThatReadsInThisProcess)
{
    twoFiles files;
    // This backend reads in this process, so there is no reader program to start ahead; the import
    // still succeeds without one.
    FbxSetReaderFactory([] { return makeAssimpReader(); });
    FbxReadAhead ahead(files.cube.c_str());
    EXPECT_FALSE(ahead.Started());
    TestScene t;
    EXPECT_TRUE(import(t, files.cube));
    FbxSetReaderFactory({});
}

}  // namespace
