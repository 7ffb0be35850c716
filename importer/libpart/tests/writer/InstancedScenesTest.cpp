// A scene of one mesh instanced by many nodes: its file grows with the nodes and the triangles,
// its part with their product (a mesh record per instance). hostsim, as a user runs it, imports
// one that fits within twice the part and what the handover may take; one that would outgrow
// the host (under an address-space limit, in a control group of 1 GB, or beyond what the machine
// has) is refused after the dialog, before anything is converted, at a small peak, with nothing
// left in the library. hostsim is started from a small launcher, so that its peak is its own. A
// wide tree of a million nodes, each carrying the same triangle, imports within the same bound.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "CasePrinting.hpp"
#include "HandedOverBytes.hpp"
#include "MeasuredRun.hpp"
#include "MemoryLimitedGroup.hpp"
#include "QbTesting.hpp"
#include "ResidentMemory.hpp"
#include "SceneFixtures.hpp"
#include "WriterTesting.hpp"
#include "dialogs/DialogRecords.hpp"
#include "library/Libraries.hpp"

namespace {

namespace fs = std::filesystem;
using qbtest::PrintTo;

constexpr std::uint64_t megabyte = std::uint64_t(1) << 20;


// A peak the import keeps below: under the address sanitizer, which keeps freed memory aside for a
// while, pads every allocation and shadows all memory by an eighth, a quarter more and 512 MB.
std::uint64_t peakBound(std::uint64_t bytes)
{
    return qbtest::UnderAddressSanitizer ? bytes + bytes / 4 + 512 * megabyte : bytes;
}

struct hostsimOutcome {
    int exitCode = -1;
    std::string output;        // standard output and error
    std::uint64_t peak = 0;     // the larger of hostsim's and its reader's peak resident memory
};

// Where hostsim runs: under a soft address-space limit (0: none) or in a control group with a
// memory limit (0: none).
struct hostsimLimits {
    std::uint64_t addressSpace = 0;
    std::uint64_t controlGroup = 0;
};

// hostsim with the arguments, started from the small launcher so that its peak is its own and not
// this process's, within the limits; ended when it runs for more than ten minutes.
hostsimOutcome runHostsim(const std::vector<std::string>& arguments, qbtest::MeasuredLaunch launch, const fs::path& log)
{
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    launch.output = out;
    launch.errorsToOutput = true;
    launch.seconds = 600;
    const qbtest::MeasuredRun run = qbtest::RunMeasured(HOSTSIM_EXE, arguments, launch);
    ::close(out);
    hostsimOutcome outcome;
    outcome.exitCode = run.exited ? run.code : -1;
    outcome.peak = std::uint64_t(run.peakKilobytes) * 1024;
    outcome.output = (run.failure.empty() ? std::string() : run.failure + "\n") + writertest::readFile(log);
    return outcome;
}

// How many lines of the file begin so.
size_t linesBeginning(const fs::path& file, const std::string& beginning)
{
    std::ifstream in(file);
    size_t count = 0;
    for (std::string line; std::getline(in, line);)
        count += line.rfind(beginning, 0) == 0 ? 1 : 0;
    return count;
}

// What the handover of the scene may take, and twice its part besides (its text and the host's
// copy of it), with 64 MB for each.
std::uint64_t peakAllowed(const fs::path& scene, const fs::path& script)
{
    const std::uint64_t streamBytes = handedOverBytes(qbtest::AddOnPath("Scenova").parent_path() / "scenova-reader", scene);
    EXPECT_GT(streamBytes, 0u);
    return 4 * streamBytes + 64 * megabyte + 2 * fs::file_size(script) + 64 * megabyte;
}

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

struct InstancedCase {
    const char* name;
    int triangles;
    int nodes;
    hostsimLimits limits;
    bool imports;
};

class InstancedScenes : public ::testing::TestWithParam<InstancedCase> {};

TEST_P(InstancedScenes, ImportWithinTheHostsMemoryOrAreRefusedBeforeTheConversion)
{
    const InstancedCase& c = GetParam();
    if (c.limits.addressSpace != 0 && qbtest::UnderAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer cannot run under an address-space limit";
    if (c.limits.controlGroup != 0 && qbtest::UnderAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer's shadow memory outgrows the group";
    std::optional<qbtest::MemoryLimitedGroup> group;
    if (c.limits.controlGroup != 0) {
        group.emplace(c.limits.controlGroup);
        if (group->Path().empty())
            GTEST_SKIP() << "no control group with a memory limit can be made here: " << group->Reason();
    }
    qbtest::MeasuredLaunch launch;
    launch.addressSpace = c.limits.addressSpace;
    launch.controlGroup = group ? group->Path() : fs::path();
    qbtest::TempFolder temp;
    const fs::path scene = fixtures::write(temp.Path(), "instanced.dae", fixtures::dae(fixtures::instancedTriangles(c.triangles, c.nodes)));
    const fs::path library = temp.Path() / "library";
    fs::create_directories(library);
    const hostsimOutcome run =
        runHostsim({"import", scene.string(), "--library", library.string(), "--prefs", (temp.Path() / "prefs").string(),
                    "--data", (temp.Path() / "data").string()},
                   launch, temp.Path() / "hostsim.log");

    const fs::path part = library / "Scenova" / "instanced" / "instanced";
    if (c.imports) {
        ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() - std::min<size_t>(run.output.size(), 2000));
        const fs::path script = part / "scripts" / "3d.gdl";
        EXPECT_EQ(linesBeginning(script, "BODY"), size_t(c.nodes));  // a mesh record per instance
        EXPECT_LT(run.peak, peakBound(peakAllowed(scene, script))) << fs::file_size(script) << " bytes of part";
        return;
    }
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("[alert] Scenova - ERROR: The scene is too large to import on this machine. / Importing "
                              "it would take about "),
              std::string::npos)
        << run.output.substr(run.output.size() - std::min<size_t>(run.output.size(), 2000));
    EXPECT_NE(run.output.find("[report] Scenova - ERROR: The scene is too large to import on this machine: it would "
                              "take about "),
              std::string::npos);
    // The process window of the file's check, and none of a conversion.
    EXPECT_EQ(occurrences(run.output, "[process] Scenova importer\n"), 1u);
    EXPECT_TRUE(fs::is_empty(library)) << writertest::filesBelow(library).size() << " files left";
    EXPECT_LT(run.peak, peakBound(300 * megabyte));
}

INSTANTIATE_TEST_SUITE_P(Scenes, InstancedScenes,
                         ::testing::Values(InstancedCase{"Fits2000By2000", 2000, 2000, {}, true},
                                           InstancedCase{"Under1GB2000By2000", 2000, 2000, {1024 * megabyte, 0}, false},
                                           InstancedCase{"InA1GBControlGroup2000By2000", 2000, 2000, {0, 1024 * megabyte}, false},
                                           InstancedCase{"Huge20000By20000", 20000, 20000, {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The deliverable in this process, in a host that keeps what the host itself keeps (as hostsim
// runs it: no rows of a closed tab page, no history of the process window, the transcript
// written as it comes), so that the peak is the import's own. The reader's memory is its own
// process's.
TEST(InstancedScenesInTheHost, AWideTreeOfAMillionNodesImportsWithinTwiceItsPartAndTheHandover)
{
    if (qbtest::UnderAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer's own books on each of the million records outweigh them";
    qbtest::TempFolder temp;
    const fs::path scene = fixtures::write(temp.Path(), "wide.dae", fixtures::dae(fixtures::instancedTriangles(1, 1000000)));
    sim::HostOptions options = qbtest::QuietOptions(temp.Path());
    options.acceptUnansweredRollDowns = true;
    options.keepsEveryRecord = false;
    sim::Host host(options);
    const fs::path library = temp.Path() / "library";
    fs::create_directories(library);
    host.Get<sim::Libraries>().SetEmbeddedLibrary(library);
    std::ostream discarded(nullptr);
    host.StreamTranscript(discarded);
    std::string error;
    sim::AddOn* addOn = host.Load(qbtest::AddOnPath("Scenova"), &error);
    ASSERT_NE(addOn, nullptr) << error;

    resetResidentPeak();
    const std::uint64_t before = qbtest::StatusBytes("VmRSS");
    host.RunFileTypeCommand(IO::Location(scene.string().c_str()));
    const std::uint64_t rise = qbtest::StatusBytes("VmHWM") - before;
    host.Unload(addOn);

    ASSERT_NE(host.Get<sim::Libraries>().PartByName("wide"), nullptr);
    const fs::path script = library / "Scenova" / "wide" / "wide" / "scripts" / "3d.gdl";
    EXPECT_EQ(linesBeginning(script, "BODY"), 1000000u);
    EXPECT_LT(rise, peakAllowed(scene, script)) << fs::file_size(script) << " bytes of part";
    for (const DG::DialogState& closed : host.Get<sim::DialogRecords>().Closed())
        EXPECT_EQ(closed.kind, HostDialogKind::Modal) << sim::DialogName(closed);
}

}  // namespace
