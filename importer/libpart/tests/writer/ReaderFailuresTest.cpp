// A scene reader that crashes, runs out of memory, stands still, hands over a damaged scene or one
// refused for its size, or is missing ends the import with the read-error alert and a report line
// that says which; the user's stop ends it as
// quietly as a Cancel, with a line that says so. Either way no part is
// written, the stored preferences stay as they were, and the host goes on to a next
// import that succeeds. Damaged copies of the example scenes end the same way or import; the
// host lives on either way.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "CasePrinting.hpp"
#include "QbTesting.hpp"
#include "RecordStreams.hpp"
#include "ResidentMemory.hpp"
#include "SceneFixtures.hpp"
#include "SceneReaderProcess.hpp"
#include "ScenovaTestHost.hpp"
#include "WriterTesting.hpp"

namespace {

namespace fs = std::filesystem;
using qbtest::PrintTo;
using Names = std::vector<std::string>;

const char* readErrorText = "Can not read the file. Maybe it is corrupted or the format is not recognizable for the importer.";
const char* damagedText = "The scene reader handed over a damaged scene";
const char* refusedForSizeText =
    "The scene was refused for its size, not for damage: its records would take more memory than the bytes handed "
    "over allow";

// While it lives, the test build of the reader program does that fault.
class faultChosen {
public:
    explicit faultChosen(const char* fault) { ::setenv("QB_SCENE_READER_FAULT", fault, 1); }
    ~faultChosen() { ::unsetenv("QB_SCENE_READER_FAULT"); }
    faultChosen(const faultChosen&) = delete;
    faultChosen& operator=(const faultChosen&) = delete;
};

// A host with a library to import into, whose import dialog closes with OK.
class importingHost {
public:
    importingHost()
    {
        sim::HostOptions options = qbtest::QuietOptions(temp.Path());
        options.acceptUnansweredRollDowns = true;
        host = std::make_unique<sim::Host>(options);
        fs::create_directories(library);
        host->Get<sim::Libraries>().SetEmbeddedLibrary(library);
    }
    ~importingHost()
    {
        if (loaded) {
            host->Unload(loaded);
        }
    }

    // Scenova's code in this process, reading through the backend the test installs.
    void attach()
    {
        std::string error;
        ASSERT_NE(host->Attach("Scenova.so", SetImportedFuncAddrs, GetExportedFuncAddrs, &error), nullptr) << error;
    }
    // The deliverable from a folder as the host would have it shipped: beside it the reader
    // program given, or none.
    void load(const fs::path* reader)
    {
        const fs::path shipped = temp.Path() / "addons";
        fs::create_directories(shipped);
        fs::create_symlink(qbtest::AddOnPath("Scenova"), shipped / "Scenova.so");
        if (reader) {
            fs::create_symlink(*reader, shipped / "scenova-reader");
        }
        std::string error;
        loaded = host->Load(shipped / "Scenova.so", &error);
        ASSERT_NE(loaded, nullptr) << error;
    }

    // The built deliverable, with the built reader beside it.
    void loadBuilt()
    {
        std::string error;
        loaded = host->Load(qbtest::AddOnPath("Scenova"), &error);
        ASSERT_NE(loaded, nullptr) << error;
    }

    void import(const fs::path& scene) { host->RunFileTypeCommand(IO::Location(scene.string().c_str())); }
    bool hasPart(const std::string& name) { return host->Get<sim::Libraries>().PartByName(name) != nullptr; }
    Names reportLines() { return host->Report().Texts(); }
    std::map<std::string, std::string> storedPreferences() { return writertest::contentsBelow(temp.Path() / "preferences"); }

    // The first import, which stores the preferences and leaves a part.
    void importTheCube()
    {
        import(writertest::ExampleScenes / "cube.obj");
        ASSERT_TRUE(hasPart("cube"));
        ASSERT_EQ(host->Alerts().size(), 1u);
        ASSERT_EQ(host->Alerts().back().title, "Scenova");
    }

    // The failed import's alert, report line and what it left untouched; then the next import
    // succeeds.
    void expectFailedImportThenASuccess(const std::function<void()>& failingImport, const std::string& reason)
    {
        expectNothingLeftThenASuccess(failingImport, [&](const Names& added) {
            ASSERT_EQ(host->Alerts().size(), 2u);
            EXPECT_EQ(host->Alerts()[1].title, "Scenova - ERROR");
            EXPECT_EQ(host->Alerts()[1].largeText, readErrorText);
            EXPECT_TRUE(std::any_of(added.begin(), added.end(), [&](const std::string& line) {
                return line == "Scenova - ERROR: Error returned: " + reason ||
                       line.rfind("Scenova - ERROR: Error returned: " + reason + " (", 0) == 0;
            })) << ::testing::PrintToString(added);
        });
    }

    // The user's stop ends the import as quietly as a Cancel: no alert, no error, one line.
    void expectStoppedImportThenASuccess(const std::function<void()>& stoppedImport)
    {
        expectNothingLeftThenASuccess(stoppedImport, [&](const Names& added) {
            EXPECT_EQ(host->Alerts().size(), 1u);
            EXPECT_EQ(std::count(added.begin(), added.end(), "Scenova - Info: Reading the file was stopped."), 1)
                << ::testing::PrintToString(added);
            EXPECT_FALSE(std::any_of(added.begin(), added.end(), [](const std::string& line) {
                return line.rfind("Scenova - ERROR", 0) == 0;
            })) << ::testing::PrintToString(added);
        });
    }

    qbtest::TempFolder temp;
    fs::path library = temp.Path() / "library";
    std::unique_ptr<sim::Host> host;
    sim::AddOn* loaded = nullptr;

private:
    // After the cube's import: the import given shows what the check expects (given the report
    // lines it added), leaves no part, the stored preferences and the library as they were, and
    // the next import succeeds.
    void expectNothingLeftThenASuccess(const std::function<void()>& failingImport,
                                       const std::function<void(const Names&)>& expectShown)
    {
        importTheCube();
        const auto preferences = storedPreferences();
        const auto libraryFiles = writertest::contentsBelow(library);
        const size_t linesBefore = reportLines().size();

        failingImport();

        const Names lines = reportLines();
        expectShown(Names(lines.begin() + std::ptrdiff_t(linesBefore), lines.end()));
        EXPECT_FALSE(host->Progress().open);
        EXPECT_FALSE(hasPart("crate"));
        EXPECT_EQ(storedPreferences(), preferences);
        EXPECT_EQ(writertest::contentsBelow(library), libraryFiles);

        const size_t alertsAfterFailure = host->Alerts().size();
        import(writertest::ExampleScenes / "crate.obj");
        EXPECT_TRUE(hasPart("crate"));
        ASSERT_EQ(host->Alerts().size(), alertsAfterFailure + 1);
        EXPECT_EQ(host->Alerts().back().title, "Scenova");
        EXPECT_TRUE(host->User().Faults().empty());
    }
};

// The test build of the reader with limits small enough for a test, installed for the code in
// this process while it lives.
class faultyReaderInstalled {
public:
    explicit faultyReaderInstalled(double idleSeconds)
    {
        FbxSetReaderFactory([idleSeconds] {
            FbxReaderProcessOptions options;
            options.program = QB_FAULTY_SCENE_READER;
            options.limits.memoryCap = std::uint64_t(192) << 20;
            options.limits.idleSeconds = idleSeconds;
            return FbxMakeProcessReader(options);
        });
    }
    ~faultyReaderInstalled() { FbxSetReaderFactory({}); }
    faultyReaderInstalled(const faultyReaderInstalled&) = delete;
    faultyReaderInstalled& operator=(const faultyReaderInstalled&) = delete;
};

struct FaultCase {
    const char* fault;
    const char* reason;
    double idleSeconds;  // how long the reader may stand still
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.fault; }
};

class ReaderFailures : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ReaderFailures, EndTheImportWithTheAlertAndLeaveTheHostToTheNext)
{
    importingHost run;
    run.attach();
    run.expectFailedImportThenASuccess(
        [&] {
            faultyReaderInstalled reader(GetParam().idleSeconds);
            faultChosen fault(GetParam().fault);
            run.import(writertest::ExampleScenes / "crate.obj");
        },
        GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReaderFailures,
                         ::testing::Values(FaultCase{"crash", "The scene reader crashed", 30},
                                           FaultCase{"hog", "The scene reader ran out of memory", 30},
                                           FaultCase{"hang", "The scene reader took too long", 1},
                                           FaultCase{"truncate", "The scene reader handed over a damaged scene", 30},
                                           FaultCase{"corrupt", "The scene reader handed over a damaged scene", 30},
                                           FaultCase{"claim", "The scene reader handed over a damaged scene", 30},
                                           FaultCase{"crash-midway", "The scene reader crashed", 30}),
                         [](const auto& info) {
                             std::string name = info.param.fault;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Imports a scene that the test build of the reader hands over as the records say, `streamBytes`
// long: what the import costs the host stays within the stream's allowance.
void importHandedOver(importingHost& run, const std::string& records, std::uint64_t streamBytes)
{
    faultyReaderInstalled reader(30);
    faultChosen fault("records");
    ::setenv("QB_SCENE_READER_RECORDS", records.c_str(), 1);
    resetResidentPeak();
    const std::uint64_t before = qbtest::StatusBytes("VmRSS");
    run.import(writertest::ExampleScenes / "crate.obj");
    const std::uint64_t rise = qbtest::StatusBytes("VmHWM") - before;
    ::unsetenv("QB_SCENE_READER_RECORDS");
    EXPECT_LT(rise, handoverRiseAllowed(4 * streamBytes + (std::uint64_t(64) << 20)))
        << streamBytes << " bytes handed over";
}

// A handover of many small records, cut short after their heads or whole: what the records
// become in the add-on's process follows the bytes that came, whatever their kind and count. A
// stream cut short is damaged; a whole one whose records would take more than its bytes allow is
// refused for its size, and the report says that, not damage.
struct RecordsCase {
    const char* name;
    const char* kind;
    std::uint32_t count;
    bool bodies;  // each record whole, with the smallest body of its kind
    bool refusedForSize;
};

class HandoverOfManyRecords : public ::testing::TestWithParam<RecordsCase> {};

TEST_P(HandoverOfManyRecords, CostsTheAddOnAFewTimesItsBytesAndEndsWithTheAlert)
{
    const RecordsCase& c = GetParam();
    constexpr std::uint64_t readerMemory = std::uint64_t(192) << 20;  // what faultyReaderInstalled gives it
    const std::string records = std::string(c.kind) + " " + std::to_string(c.count) + (c.bodies ? " bodies" : "");
    const std::uint64_t streamBytes = handoverOf(records, readerMemory).size();
    importingHost run;
    run.attach();
    run.expectFailedImportThenASuccess([&] { importHandedOver(run, records, streamBytes); },
                                       c.refusedForSize ? refusedForSizeText : damagedText);
}

INSTANTIATE_TEST_SUITE_P(Records, HandoverOfManyRecords,
                         ::testing::Values(RecordsCase{"Nodes200k", "node", 200000, false, false},
                                           RecordsCase{"Nodes2M", "node", 2000000, false, false},
                                           RecordsCase{"Meshes200k", "mesh", 200000, false, false},
                                           RecordsCase{"Meshes2M", "mesh", 2000000, false, false},
                                           RecordsCase{"Materials200k", "phong", 200000, false, false},
                                           RecordsCase{"Materials2M", "phong", 2000000, false, false},
                                           RecordsCase{"WholeMaterials200k", "phong", 200000, true, true},
                                           RecordsCase{"WholeMaterials2M", "phong", 2000000, true, true},
                                           RecordsCase{"AnimationStacks200k", "stack", 200000, true, true},
                                           RecordsCase{"AnimationStacks2M", "stack", 2000000, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A handover whose nodes form one chain, nested far deeper than calls may nest, the deepest (or
// every one: a world matrix worked out from each node up would take time with the square of the
// depth) carrying a triangle: the host stands, what the import costs it follows the bytes that came,
// and the import ends with the part or with the read-error alert.
struct ChainCase {
    const char* name;
    std::uint32_t depth;
    bool meshOnEveryLevel;
    bool imports;  // a part, or else the read-error alert
};

class HandoverOfADeepChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(HandoverOfADeepChain, LeavesTheHostStandingWithinTheAllowance)
{
    const ChainCase& c = GetParam();
    const std::string records = "chain " + std::to_string(c.depth) + (c.meshOnEveryLevel ? " meshes" : "");
    const std::uint64_t streamBytes = handoverOf(records, 0).size();
    importingHost run;
    run.attach();
    run.importTheCube();
    importHandedOver(run, records, streamBytes);
    // The cube's success, and this import's end; a part of a triangle on each of many levels is
    // written again without its extra parameters, after the alert that says so.
    const auto& alerts = run.host->Alerts();
    ASSERT_EQ(alerts.size(), c.meshOnEveryLevel && c.imports ? 3u : 2u);
    EXPECT_FALSE(run.host->Progress().open);
    if (c.imports) {
        EXPECT_TRUE(run.hasPart("crate"));
        EXPECT_EQ(alerts.back().title, "Scenova");
    } else {
        EXPECT_FALSE(run.hasPart("crate"));
        EXPECT_EQ(alerts.back().largeText, readErrorText);
    }
    EXPECT_TRUE(run.host->User().Faults().empty());
}

INSTANTIATE_TEST_SUITE_P(Chains, HandoverOfADeepChain,
                         ::testing::Values(ChainCase{"Levels20k", 20000, false, true},
                                           ChainCase{"Levels200k", 200000, false, true},
                                           ChainCase{"MeshOnEachOf20kLevels", 20000, true, true},
                                           ChainCase{"MeshOnEachOf200kLevels", 200000, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReaderFailuresInTheDeliverable, TheStopButtonEndsTheReaderAtOnceAndQuietly)
{
    importingHost run;
    const fs::path faulty = QB_FAULTY_SCENE_READER;
    run.load(&faulty);
    run.expectStoppedImportThenASuccess([&] {
        faultChosen fault("hang");
        run.host->User().Push({{"do", "stopProcess"}});
        run.import(writertest::ExampleScenes / "crate.obj");
    });
}

TEST(ReaderFailuresInTheDeliverable, AReaderFoundBesideTheAddOnThatCrashesIsReported)
{
    importingHost run;
    const fs::path faulty = QB_FAULTY_SCENE_READER;
    run.load(&faulty);
    run.expectFailedImportThenASuccess(
        [&] {
            faultChosen fault("crash");
            run.import(writertest::ExampleScenes / "crate.obj");
        },
        "The scene reader crashed");
}

TEST(ReaderFailuresInTheDeliverable, AMissingReaderIsReported)
{
    importingHost run;
    run.load(nullptr);
    run.import(writertest::ExampleScenes / "crate.obj");
    ASSERT_EQ(run.host->Alerts().size(), 1u);
    EXPECT_EQ(run.host->Alerts()[0].largeText, readErrorText);
    const std::string missing = "Scenova - ERROR: Error returned: The scene reader is missing: " +
                                (run.temp.Path() / "addons" / "scenova-reader").string();
    const Names lines = run.reportLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), missing), 1) << ::testing::PrintToString(lines);
    EXPECT_FALSE(run.hasPart("crate"));
}

TEST(ReaderFailuresInTheDeliverable, AMissingSceneIsReportedAsReadingReportsAFileThatCannotBeOpened)
{
    importingHost run;
    run.loadBuilt();
    const fs::path gone = run.temp.Path() / "gone.obj";
    run.import(gone);
    ASSERT_EQ(run.host->Alerts().size(), 1u);
    EXPECT_EQ(run.host->Alerts()[0].largeText, readErrorText);
    const Names expected = {"Scenova - ", "Scenova - ************************************", "Scenova - *** Init with file:" + gone.string(),
                            "Scenova - ERROR: Call to FbxImporter::Initialize() failed.",
                            "Scenova - ERROR: Error returned: The file cannot be opened"};
    const Names lines = run.reportLines();
    EXPECT_NE(std::search(lines.begin(), lines.end(), expected.begin(), expected.end()), lines.end())
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(run.host->User().Faults().empty());
}

// Damaged copies of the example scenes, in each format: every byte flipped in turn at a few
// places, and cut short.
std::vector<std::pair<std::string, std::string>> damagedCopies()
{
    const fixtures::Scene cube = fixtures::singleModel(fixtures::cube());
    const std::vector<std::pair<std::string, std::string>> originals = {
        {"crate.obj", writertest::readFile(writertest::ExampleScenes / "crate.obj")},
        {"cube.obj", writertest::readFile(writertest::ExampleScenes / "cube.obj")},
        {"cube.fbx", fixtures::fbxAscii(cube)},
        {"cube.dae", fixtures::dae(cube)},
        {"cube.3ds", fixtures::threeDs(cube)}};
    std::vector<std::pair<std::string, std::string>> copies;
    for (const auto& [name, content] : originals) {
        for (int step = 1; step <= 5; ++step) {
            std::string flipped = content;
            const size_t at = content.size() * size_t(step) / 6;
            flipped[at] = char(flipped[at] ^ (1 << step));
            copies.emplace_back("flipped" + std::to_string(step) + "-" + name, flipped);
        }
        for (int share : {10, 50, 90}) {
            copies.emplace_back("cut" + std::to_string(share) + "-" + name, content.substr(0, content.size() * size_t(share) / 100));
        }
    }
    return copies;
}

TEST(DamagedExampleScenes, EndWithTheAlertOrImportAndTheHostGoesOn)
{
    importingHost run;
    run.loadBuilt();
    // Each import ends with at most one alert of Scenova's (read error, success, or whatever a
    // scene without geometry gets).
    size_t alerts = 0;
    for (const auto& [name, content] : damagedCopies()) {
        run.import(fixtures::write(run.temp.Path() / "damaged", name, content));
        ASSERT_LE(run.host->Alerts().size(), alerts + 1) << name;
        if (run.host->Alerts().size() > alerts) {
            const sim::AlertRecord& alert = run.host->Alerts().back();
            EXPECT_EQ(alert.title.rfind("Scenova", 0), 0u) << name;
        }
        alerts = run.host->Alerts().size();
        EXPECT_FALSE(run.host->Progress().open) << name;
    }
    run.import(writertest::ExampleScenes / "crate.obj");
    ASSERT_EQ(run.host->Alerts().size(), alerts + 1);
    EXPECT_EQ(run.host->Alerts().back().title, "Scenova");
}

// hostsim, as a user runs it, ends by itself on a damaged file: alive, with the alert and the
// exit code of an import that ended in an error alert.
TEST(DamagedExampleScenes, HostsimImportEndsByItselfWithTheAlert)
{
    qbtest::TempFolder temp;
    const std::string crate = writertest::readFile(writertest::ExampleScenes / "crate.obj");
    for (const auto& [name, content] : std::vector<std::pair<std::string, std::string>>{
             {"noise.fbx", fixtures::noise(5000)}, {"cut.dae", fixtures::dae(fixtures::singleModel(fixtures::cube())).substr(0, 700)},
             {"binary.obj", std::string(2000, '\0') + crate}}) {
        const fs::path scene = fixtures::write(temp.Path(), name, content);
        const std::string command = std::string("timeout 60 ") + HOSTSIM_EXE + " import '" + scene.string() + "' --library '" +
                                    (temp.Path() / "library").string() + "' --prefs '" + (temp.Path() / "prefs").string() +
                                    "' --data '" + (temp.Path() / "data").string() + "' 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[4096];
        for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            output.append(buffer, count);
        }
        const int status = ::pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status)) << name;
        EXPECT_EQ(WEXITSTATUS(status), 1) << name << "\n" << output;  // an error alert
        EXPECT_NE(output.find(std::string("[alert] Scenova - ERROR: ") + readErrorText), std::string::npos) << name << "\n" << output;
    }
}

}  // namespace
