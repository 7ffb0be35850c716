// The reader program: it reads the same files into the same scenes as the library does in this
// process, and whatever goes wrong in it (a crash, memory without end, a reader that stands still,
// a stop, a damaged handover, no program at all) ends the read with a status that says which,
// never more. A reader that is slow but moves is left to read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "AssimpReader.hpp"
#include "CasePrinting.hpp"
#include "CountedReader.hpp"
#include "PlatformTesting.hpp"
#include "QbTesting.hpp"
#include "ResidentMemory.hpp"
#include "SceneDump.hpp"
#include "SceneFixtures.hpp"
#include "SceneReaderProcess.hpp"

namespace {

using qbtest::PrintTo;

struct Read {
    bool opened = false;
    bool imported = false;
    FbxStatus::EStatusCode code = FbxStatus::eSuccess;
    std::string error;
    std::string facts;  // file facts as the importer tells them
};

Read readWith(std::unique_ptr<FbxReaderBackend> backend, TestScene& t, const std::filesystem::path& file,
              FbxProgressCallback progress = nullptr)
{
    FbxReaderBackend* raw = backend.release();
    FbxSetReaderFactory([raw]() mutable { return std::unique_ptr<FbxReaderBackend>(std::exchange(raw, nullptr)); });
    FbxImporter* importer = FbxImporter::Create(t.manager, "");
    importer->SetProgressCallback(progress);
    Read read;
    read.opened = importer->Initialize(file.string().c_str(), -1, FbxIOSettings::Create(t.manager, "IOSRoot"));
    if (read.opened) {
        read.imported = importer->Import(t.scene);
    }
    int version[3];
    importer->GetFileVersion(version[0], version[1], version[2]);
    read.facts = std::string(importer->IsFBX() ? "fbx " : "other ") + std::to_string(version[0]) + "." +
                 std::to_string(version[1]) + "." + std::to_string(version[2]) + " stacks " +
                 std::to_string(importer->GetAnimStackCount());
    read.code = importer->GetStatus().GetCode();
    read.error = importer->GetStatus().GetErrorString();
    importer->Destroy();
    FbxSetReaderFactory({});
    return read;
}

struct FileCase {
    const char* name;
    std::string content;
};

std::vector<FileCase> sceneFiles()
{
    fixtures::Scene scene;
    scene.meshes = {fixtures::cube(1.0, "Box"), fixtures::cube(2.0, "Big")};
    scene.meshes[0].cornerUvs.assign(24, {0.25, 0.75});
    fixtures::Material red{"Red"};
    red.texture = "maps/red.png";
    fixtures::Material blue{"Blue"};
    blue.phong = false;
    scene.materials = {red, blue};
    fixtures::Model first{"First", -1, 0};
    first.materials = {0, 1};
    first.rotation = {0, 45, 0};
    first.geometricTranslation = {0, 0, 5};
    fixtures::Model child{"Child", 0, 1};
    child.translation = {10, 0, 0};
    child.materials = {1};
    scene.models = {first, child, fixtures::Model{"Twin", -1, 0}};
    scene.fbx.unitScaleFactor = 2.54;
    return {{"scene.fbx", fixtures::fbxAscii(scene)},
            {"scene.obj", fixtures::obj(scene)},
            {"scene.dae", fixtures::dae(scene, 0.01, "Z_UP")},
            {"scene.3ds", fixtures::threeDs(scene)},
            {"noise.fbx", fixtures::noise(2000)},
            {"cut.dae", fixtures::dae(scene).substr(0, 900)}};
}

class SameFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(SameFiles, GiveTheSameSceneAsTheLibraryInThisProcess)
{
    qbtest::TempFolder folder;
    const auto file = fixtures::write(folder.Path(), GetParam().name, GetParam().content);
    TestScene here;
    TestScene there;
    const Read direct = readWith(makeAssimpReader(), here, file);
    const Read handed = readWith(FbxMakeProcessReader(), there, file);
    EXPECT_EQ(handed.opened, direct.opened);
    EXPECT_EQ(handed.imported, direct.imported);
    EXPECT_EQ(handed.code, direct.code);
    EXPECT_EQ(handed.error, direct.error);
    EXPECT_EQ(handed.facts, direct.facts);
    EXPECT_EQ(dumpScene(*there.scene), dumpScene(*here.scene));
}

INSTANTIATE_TEST_SUITE_P(Files, SameFiles, ::testing::ValuesIn(sceneFiles()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

TEST(ReaderProgram, IsFoundBesideTheModuleThatHoldsThePlatform)
{
    const std::filesystem::path program = FbxDefaultReaderProgram();
    EXPECT_EQ(program.filename(), "scenova-reader");
    EXPECT_TRUE(std::filesystem::exists(program)) << program;
}

// While it lives, the test build of the reader program does that fault.
class faultChosen {
public:
    explicit faultChosen(const char* fault) { ::setenv("QB_SCENE_READER_FAULT", fault, 1); }
    ~faultChosen() { ::unsetenv("QB_SCENE_READER_FAULT"); }
    faultChosen(const faultChosen&) = delete;
    faultChosen& operator=(const faultChosen&) = delete;
};

FbxReaderProcessOptions faultyReader()
{
    FbxReaderProcessOptions options;
    options.program = QB_FAULTY_SCENE_READER;
    options.limits.memoryCap = std::uint64_t(192) << 20;
    options.limits.idleSeconds = 10.0;
    return options;
}

struct FaultCase {
    const char* fault;
    double idleSeconds;  // how long the reader may stand still
    const char* error;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.fault; }
};

class ReaderFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ReaderFaults, EndTheReadWithTheirReason)
{
    qbtest::TempFolder folder;
    const auto file = fixtures::write(folder.Path(), "cube.obj", fixtures::obj(fixtures::singleModel(fixtures::cube())));
    FbxReaderProcessOptions options = faultyReader();
    options.limits.idleSeconds = GetParam().idleSeconds;
    TestScene t;
    const auto started = std::chrono::steady_clock::now();
    Read read;
    {
        faultChosen fault(GetParam().fault);
        read = readWith(FbxMakeProcessReader(options), t, file);
    }
    EXPECT_FALSE(read.opened && read.imported);
    EXPECT_EQ(read.error.rfind(GetParam().error, 0), 0u) << read.error;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

INSTANTIATE_TEST_SUITE_P(Faults, ReaderFaults,
                         ::testing::Values(FaultCase{"crash", 30, "The scene reader crashed"},
                                           FaultCase{"hog", 30, "The scene reader ran out of memory"},
                                           FaultCase{"hang", 0.5, "The scene reader took too long"},
                                           FaultCase{"truncate", 30, "The scene reader handed over a damaged scene"},
                                           FaultCase{"corrupt", 30, "The scene reader handed over a damaged scene"},
                                           FaultCase{"noise", 30, "The scene reader handed over a damaged scene"},
                                           FaultCase{"overlong", 30, "The scene reader handed over a damaged scene"},
                                           FaultCase{"claim", 30, "The scene reader handed over a damaged scene"},
                                           FaultCase{"crash-midway", 30, "The scene reader crashed"},
                                           FaultCase{"hang-midway", 0.5, "The scene reader took too long"}),
                         [](const auto& info) {
                             std::string name = info.param.fault;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A reader that takes processor time or hands over bytes, however slowly, is not ended for its
// time: it is ended only when it stands still for the whole idle time.
class SlowReaders : public ::testing::TestWithParam<const char*> {};

TEST_P(SlowReaders, AreLeftToReadWhileTheyMove)
{
    qbtest::TempFolder folder;
    const auto file = fixtures::write(folder.Path(), "cube.obj", fixtures::obj(fixtures::singleModel(fixtures::cube())));
    FbxReaderProcessOptions options = faultyReader();
    options.limits.idleSeconds = 1.0;
    TestScene slow;
    TestScene plain;
    Read read;
    {
        faultChosen fault(GetParam());
        read = readWith(FbxMakeProcessReader(options), slow, file);
    }
    EXPECT_TRUE(read.imported) << read.error;
    ASSERT_TRUE(readWith(FbxMakeProcessReader(faultyReader()), plain, file).imported);
    EXPECT_EQ(dumpScene(*slow.scene), dumpScene(*plain.scene));
}

INSTANTIATE_TEST_SUITE_P(Reader, SlowReaders, ::testing::Values("busy", "drip"),
                         [](const auto& info) { return std::string(info.param); });

struct MemoryCase {
    const char* name;
    std::uint64_t available;
    std::uint64_t cap;
    std::uint64_t limit;
};

constexpr std::uint64_t MB = std::uint64_t(1) << 20;
constexpr std::uint64_t GB = std::uint64_t(1) << 30;

class ReaderMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(ReaderMemory, IsWhatTheMachineHasLessTheHostsShare)
{
    FbxReaderLimits limits;
    limits.memoryCap = GetParam().cap;
    EXPECT_EQ(limits.MemoryFor(GetParam().available), GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(Available, ReaderMemory,
                         ::testing::Values(MemoryCase{"Plenty", 20 * GB, UINT64_MAX, 15 * GB},
                                           MemoryCase{"More", 40 * GB, UINT64_MAX, 30 * GB},
                                           MemoryCase{"Some", 3 * GB, UINT64_MAX, 2 * GB},
                                           MemoryCase{"LittleMoreThanTheHostKeeps", 1 * GB + 300 * MB, UINT64_MAX, 300 * MB},
                                           MemoryCase{"LessThanTheHostKeeps", 700 * MB, UINT64_MAX, 256 * MB},
                                           MemoryCase{"None", 0, UINT64_MAX, 256 * MB},
                                           MemoryCase{"Capped", 20 * GB, 192 * MB, 192 * MB}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReaderMemory, ComesFromWhatTheMachineHasAvailable)
{
    const std::uint64_t physical = std::uint64_t(sysconf(_SC_PHYS_PAGES)) * std::uint64_t(sysconf(_SC_PAGESIZE));
    const std::uint64_t available = FbxAvailableMemory();
    EXPECT_GT(available, 0u);
    EXPECT_LE(available, physical);
}

// A handover whose header claims the whole memory limit and whose first array claims all of it,
// then ends: this process takes memory only for the bytes that came.
TEST(DamagedHandover, ClaimingTheWholeMemoryLimitCostsThisProcessNoMoreThanTheBytesThatCame)
{
    qbtest::TempFolder folder;
    const auto file = fixtures::write(folder.Path(), "cube.obj", fixtures::obj(fixtures::singleModel(fixtures::cube())));
    FbxReaderProcessOptions options = faultyReader();
    options.limits.memoryCap = GB;
    TestScene t;
    Read read;
    {
        faultChosen fault("claim");
        resetResidentPeak();
        const std::uint64_t before = qbtest::StatusBytes("VmRSS");
        read = readWith(FbxMakeProcessReader(options), t, file);
        EXPECT_LT(qbtest::StatusBytes("VmHWM"), before + handoverRiseAllowed());
    }
    EXPECT_FALSE(read.opened && read.imported);
    EXPECT_EQ(read.error, "The scene reader handed over a damaged scene");
}

// Handovers of many records: one cut short after their heads is damaged; a whole one whose
// records would take more than its bytes allow is refused for its size, with a code and a text
// that say so and not damage.
struct RecordsRefusal {
    const char* what;
    const char* records;
    FbxStatus::EStatusCode code;
    const char* error;
};

class HandoverOfManyRecords : public ::testing::TestWithParam<RecordsRefusal> {};

TEST_P(HandoverOfManyRecords, IsRefusedWithItsCause)
{
    qbtest::TempFolder folder;
    const auto file = fixtures::write(folder.Path(), "cube.obj", fixtures::obj(fixtures::singleModel(fixtures::cube())));
    TestScene t;
    Read read;
    {
        faultChosen fault("records");
        ::setenv("QB_SCENE_READER_RECORDS", GetParam().records, 1);
        read = readWith(FbxMakeProcessReader(faultyReader()), t, file);
        ::unsetenv("QB_SCENE_READER_RECORDS");
    }
    EXPECT_FALSE(read.opened && read.imported);
    EXPECT_EQ(read.code, GetParam().code);
    EXPECT_EQ(read.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Records, HandoverOfManyRecords,
    ::testing::Values(RecordsRefusal{"CutShort", "phong 200000", FbxStatus::eFailure, "The scene reader handed over a damaged scene"},
                      RecordsRefusal{"WholeMaterials", "phong 200000 bodies", FbxStatus::eRefusedForSize,
                                     "The scene was refused for its size, not for damage: its records would take more "
                                     "memory than the bytes handed over allow"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ReaderProgram, WithoutFaultsTheTestBuildReadsAsTheShippedOne)
{
    qbtest::TempFolder folder;
    const auto file = fixtures::write(folder.Path(), "cube.obj", fixtures::obj(fixtures::singleModel(fixtures::cube())));
    TestScene viaTestBuild;
    TestScene viaShipped;
    ASSERT_TRUE(readWith(FbxMakeProcessReader(faultyReader()), viaTestBuild, file).imported);
    ASSERT_TRUE(readWith(FbxMakeProcessReader(), viaShipped, file).imported);
    EXPECT_EQ(dumpScene(*viaTestBuild.scene), dumpScene(*viaShipped.scene));
}

TEST(ReaderProgram, AMissingProgramIsSaidSo)
{
    qbtest::TempFolder folder;
    const auto file = fixtures::write(folder.Path(), "cube.obj", fixtures::obj(fixtures::singleModel(fixtures::cube())));
    FbxReaderProcessOptions options;
    options.program = (folder.Path() / "scenova-reader").string();
    TestScene t;
    const Read read = readWith(FbxMakeProcessReader(options), t, file);
    EXPECT_FALSE(read.opened);
    EXPECT_EQ(read.error, "The scene reader is missing: " + options.program);
}

// While it lives, this process takes in the orphans of its children's children: a reader whose host
// (a child of this test) has ended becomes this test's child, whose end the test sees by waiting
// for it, and which only the test may end.
class orphansAdopted {
public:
    orphansAdopted()
    {
        ::prctl(PR_GET_CHILD_SUBREAPER, &before);
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    }
    ~orphansAdopted() { ::prctl(PR_SET_CHILD_SUBREAPER, before); }
    orphansAdopted(const orphansAdopted&) = delete;
    orphansAdopted& operator=(const orphansAdopted&) = delete;

private:
    int before = 0;
};

// A child process of this test: ended and waited for when the test leaves it behind.
class childProcess {
public:
    explicit childProcess(pid_t pid) : pid(pid) {}
    ~childProcess() { End(); }
    childProcess(const childProcess&) = delete;
    childProcess& operator=(const childProcess&) = delete;

    void End()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            int ignored = 0;
            ::waitpid(pid, &ignored, 0);
            pid = -1;
        }
    }
    // Whether it has ended (and is waited for) by the deadline.
    bool EndsBy(std::chrono::steady_clock::time_point deadline)
    {
        for (;;) {
            int ignored = 0;
            if (::waitpid(pid, &ignored, WNOHANG) == pid) {
                pid = -1;
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    pid_t pid;
};

// The state letter of a process ('R' running, 'S' sleeping ...), from /proc/PID/stat.
char processState(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < line.size() ? line[nameEnd + 2] : '?';
}

// Whether the process runs that program (it has left the script that started it), asleep.
bool asleepIn(pid_t pid, const std::filesystem::path& program)
{
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error), program, error) &&
           processState(pid) == 'S';
}

// The reader ends within a second of its host's end, whether the host ends as soon as it has started
// the reader (before the reader could ask to end with it) or while the reader reads (a reader that
// hangs, as one caught in a loop would).
class ReaderWithAKilledHost : public ::testing::TestWithParam<bool> {};

TEST_P(ReaderWithAKilledHost, EndsWithinASecond)
{
    const bool whileReading = GetParam();
    qbtest::TempFolder folder;
    const auto file = fixtures::write(folder.Path(), "cube.obj", fixtures::obj(fixtures::singleModel(fixtures::cube())));
    countedReader reader(folder.Path(), QB_FAULTY_SCENE_READER);
    orphansAdopted adopting;
    faultChosen fault("hang");
    // The host reads the file through the counted reader, which hangs; it does nothing else.
    childProcess host(::fork());
    ASSERT_GE(host.pid, 0);
    if (host.pid == 0) {
        countedReader::installed through(reader);
        TestScene t;
        FbxImporter* importer = FbxImporter::Create(t.manager, "");
        importer->Initialize(file.string().c_str(), -1, FbxIOSettings::Create(t.manager, "IOSRoot"));
        ::_exit(0);
    }
    ASSERT_TRUE(reader.WaitForStarts(1));
    pid_t started = 0;
    std::istringstream(reader.Starts()[0]) >> started;
    ASSERT_GT(started, 0);
    childProcess reading(started);  // this test's own once its host has ended
    if (whileReading) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!asleepIn(started, QB_FAULTY_SCENE_READER) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(asleepIn(started, QB_FAULTY_SCENE_READER));
    }
    host.End();
    EXPECT_TRUE(reading.EndsBy(std::chrono::steady_clock::now() + std::chrono::seconds(1)));
}

INSTANTIATE_TEST_SUITE_P(Host, ReaderWithAKilledHost, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "WhileItReads" : "AsItStarts"); });

// The stop ends the reader at once, whether it hangs before its stream or halfway through it.
class StopDuring : public ::testing::TestWithParam<const char*> {};

TEST_P(StopDuring, EndsItAtOnce)
{
    qbtest::TempFolder folder;
    const auto file = fixtures::write(folder.Path(), "cube.obj", fixtures::obj(fixtures::singleModel(fixtures::cube())));
    static int asked = 0;
    asked = 0;
    // The user presses stop after the reader has been asked about a few times.
    FbxProgressCallback stopOnThird = [](void*, float, const char*) { return ++asked < 3; };
    TestScene t;
    const auto started = std::chrono::steady_clock::now();
    Read read;
    {
        faultChosen fault(GetParam());
        read = readWith(FbxMakeProcessReader(faultyReader()), t, file, stopOnThird);
    }
    EXPECT_FALSE(read.opened && read.imported);
    EXPECT_EQ(read.error, "The scene reader was stopped");
    EXPECT_EQ(asked, 3);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

INSTANTIATE_TEST_SUITE_P(Reader, StopDuring, ::testing::Values("hang", "hang-midway"), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
