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
#include "PlatformTesting.hpp"
#include "QbTesting.hpp"
#include "SceneDump.hpp"
#include "SceneFixtures.hpp"
#include "SceneReaderProcess.hpp"

namespace {

// A reader program that notes each start (its process id and the file) in a log before it becomes
// the given reader program.
class countedReader {
public:
    countedReader(const std::filesystem::path& folder, const std::string& program)
        : script(folder / "counted-reader"), log(folder / "starts.log")
    {
        std::ofstream out(script);
        out << "#!/bin/sh\necho \"$$ $1\" >> '" << log.string() << "'\nexec '" << program << "' \"$@\"\n";
        out.close();
        ::chmod(script.c_str(), 0755);
    }

    // The starts so far: "pid file" per line.
    std::vector<std::string> Starts() const
    {
        std::ifstream in(log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Waits until that many starts are noted (the program notes its start a moment after it was
    // started); false after ten seconds.
    bool WaitForStarts(size_t count) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Starts().size() < count) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // Importers initialised while it lives read through this program.
    class installed {
    public:
        explicit installed(const countedReader& reader)
        {
            FbxReaderProcessOptions options;
            options.program = reader.script.string();
            FbxSetReaderFactory([options] { return FbxMakeProcessReader(options); });
        }
        ~installed() { FbxSetReaderFactory({}); }
        installed(const installed&) = delete;
        installed& operator=(const installed&) = delete;
    };

private:
    std::filesystem::path script;
    std::filesystem::path log;
};

bool import(TestScene& t, const std::filesystem::path& file)
{
    FbxImporter* importer = FbxImporter::Create(t.manager, "");
    const bool read = importer->Initialize(file.string().c_str(), -1, FbxIOSettings::Create(t.manager, "IOSRoot")) &&
                      importer->Import(t.scene);
    importer->Destroy();
    return read;
}

std::string libraryDump(const std::filesystem::path& file)
{
    FbxSetReaderFactory([] { return makeAssimpReader(); });
    TestScene t;
    EXPECT_TRUE(import(t, file));
    FbxSetReaderFactory({});
    return dumpScene(*t.scene);
}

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
    countedReader reader(files.folder.Path(), FbxDefaultReaderProgram());
    countedReader::installed through(reader);
    TestScene t;
    {
        FbxReadAhead ahead(files.cube.c_str());
        ASSERT_TRUE(ahead.Started());
        ASSERT_TRUE(reader.WaitForStarts(1));
        ASSERT_TRUE(import(t, files.cube));
    }
    EXPECT_EQ(dumpScene(*t.scene), libraryDump(files.cube));
    const std::vector<std::string> starts = reader.Starts();
    ASSERT_EQ(starts.size(), 1u);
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
    ASSERT_TRUE(reader.WaitForStarts(2));
    EXPECT_EQ(reader.Starts().size(), 2u);
}

TEST(ReadAhead, ThatNoImporterTakesEndsWithIt)
{
    twoFiles files;
    // The reader hangs, as one reading a large file would still be reading.
    struct hangingReader {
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
        std::istringstream(reader.Starts()[0]) >> reading;
        ASSERT_GT(reading, 0);
        EXPECT_EQ(::kill(reading, 0), 0);
        // One read ahead at a time: a second one starts nothing.
        FbxReadAhead second(files.big.c_str());
        EXPECT_FALSE(second.Started());
    }
    hanging.reset();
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
    FbxSetReaderFactory([] { return makeAssimpReader(); });
    FbxReadAhead ahead(files.cube.c_str());
    EXPECT_FALSE(ahead.Started());
    TestScene t;
    EXPECT_TRUE(import(t, files.cube));
    FbxSetReaderFactory({});
}

}  // namespace
