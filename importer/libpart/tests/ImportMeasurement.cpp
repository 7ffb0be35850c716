/*
 * Runs an import in two nested forked processes and reports how much address space it took beyond
 * the point of the memory check. The outer child uses the host's allocator, reads the scene,
 * applies the settings, works out the footprint estimate inside the add-on's import call and fills
 * the heap's free blocks. The inner child, forked there, takes VmSize at the check and VmPeak
 * after the conversion or the whole import. Each child sends the whole measuredImport to its
 * parent as raw bytes through a pipe, so the inner child's figures reach measureImport's caller.
 */
#include "ImportMeasurement.hpp"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <type_traits>

#include "HostAllocator.hpp"
#include "MeasuredRun.hpp"
#include "QbTesting.hpp"
#include "SceneTesting.hpp"
#include "base/ReportLog.hpp"
#include "base/ProcessMemory.hpp"
#include "library/Libraries.hpp"
#include "scene/MeshConversion.hpp"
#include "shell/ImportDriver.hpp"
#include "shell/MemoryCheck.hpp"

namespace footprinttest {

namespace fs = std::filesystem;

namespace {

// The struct is sent through the pipe as raw bytes, which holds only for a trivially copyable
// type.
static_assert(std::is_trivially_copyable_v<measuredImport>);

// Takes the free blocks of the heap, largest first, as far as they serve a block without growing
// the heap, and then the free room at its top; the blocks are never freed (the process ends after
// its measurement).
void takeFreeHeapBlocks()
{
    for (const size_t size : {size_t(1) << 20, size_t(1) << 16, size_t(1) << 12, size_t(1) << 8}) {
        for (;;) {
            const struct mallinfo2 before = mallinfo2();
            // fordblks is all free bytes and keepcost the free room at the heap's top, so the
            // difference is what the free blocks inside the heap hold.
            if (before.fordblks - before.keepcost < size)
                break;
            // 32 bytes are left for the chunk header, so for size 4096 a request of 4064 bytes
            // fits a 4096-byte free block without growing the heap.
            void* block = std::malloc(size - 32);
            const struct mallinfo2 after = mallinfo2();
            // A block that grew the arena, came from the top room or was mapped separately is not
            // a free block from inside: it is given back, and the loop moves to the next smaller
            // size.
            if (block == nullptr || after.arena != before.arena || after.keepcost < before.keepcost ||
                after.hblkhd != before.hblkhd) {
                std::free(block);
                break;
            }
        }
    }
    for (const size_t size : {size_t(1) << 16, size_t(1) << 12, size_t(1) << 8}) {
        // The top room is then taken in steps while it exceeds the step size, stopping once the
        // arena grows.
        while (mallinfo2().keepcost > size) {
            const struct mallinfo2 before = mallinfo2();
            void* block = std::malloc(size - 32);
            if (block == nullptr || mallinfo2().arena != before.arena) {
                std::free(block);
                break;
            }
        }
    }
}

bool partSaved(scenetest::sessionRun& run, const std::string& name)
{
    // The part counts as saved when the library finds it by the scene file's stem.
    return run.attached.host.Get<sim::Libraries>().PartByName(name) != nullptr;
}

std::uint64_t scriptBytes(scenetest::sessionRun& run)
{
    std::uint64_t bytes = 0;
    std::error_code error;
    // Adds up each 3d.gdl under the embedded library; with the error code, a failing walk ends
    // instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(run.attached.host.Get<sim::Libraries>().EmbeddedLibrary(), error))
        if (entry.path().filename() == "3d.gdl")
            bytes += entry.file_size();
    return bytes;
}

// The import from the check on, in this process; the result is written to `out`.
void importFromTheCheck(scenetest::sessionRun& run, const transform3D& scale, const std::string& name,
                        const measuring& how, measuredImport& result)
{
    // VmSize at the check is the base for both the limit and the measured height.
    const std::uint64_t atTheCheck = qbtest::StatusBytes("VmSize");
    if (how.limitedToTheEstimate)
        qbtest::LimitAddressSpace(atTheCheck + result.estimate.peak() + how.margin);
    // A throw ends the import, and the figures below are still recorded.
    try {
        // Without the limit the check is skipped and the import runs in any case.
        result.fitted = !how.limitedToTheEstimate || importFitsInMemory(run.session, scale, memoryRoom(currentProcessMemory()));
        if (result.fitted && how.conversionOnly)
            convertMeshes(run.session, run.session.fbxScene->GetRootNode(), scale);
        else if (result.fitted)
            convertAndWritePart(run.session, scale);
    } catch (...) {
    }
    // This process's VmPeak began at its size at the fork, so the peak minus the size at the check
    // is what the import added; a peak not above it gives 0.
    const std::uint64_t height = qbtest::StatusBytes("VmPeak");
    (how.conversionOnly ? result.conversionTaken : result.importTaken) = height > atTheCheck ? height - atTheCheck : 0;
    result.saved = partSaved(run, name);
    result.scriptBytes = scriptBytes(run);
}

template <typename Body>
bool inAProcessOfItsOwn(measuredImport& result, Body body)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return false;
    // fork returns 0 in the child. If fork fails, the parent closes the only write end, the read
    // meets end of file, and false comes back.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        body(result);
        // _exit skips atexit handlers and stdio flushing, so the child does not run the cleanup
        // copied from its parent.
        const bool sent = ::write(pipeEnds[1], &result, sizeof result) == ssize_t(sizeof result);
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    // Blocks until the child writes or exits; only a full struct counts as received.
    const bool received = ::read(pipeEnds[0], &result, sizeof result) == ssize_t(sizeof result);
    ::close(pipeEnds[0]);
    // waitpid reaps the child; its status is not examined.
    int status = 0;
    ::waitpid(child, &status, 0);
    return received;
}

}  // namespace

measuredImport measureImport(const fs::path& scene, const std::function<void(importSession&)>& settings,
                             const measuring& how)
{
    measuredImport result;
    inAProcessOfItsOwn(result, [&](measuredImport& read) {
        // The host's allocator is set before anything is read, so the heap that is filled and
        // measured is the one it manages.
        sim::UseHostAllocator();
        scenetest::sessionRun run(msgWarning);
        // An unreadable scene sends back the defaults: fitted and saved false, all counts 0.
        if (!run.read(scene))
            return;
        settings(run.session);
        run.attached.host.CallAddOn(*run.attached.addOn, "import", [&] {
            const transform3D scale = applyUnitsAndScale(run.session);
            // The estimate is worked out before the heap is filled, so its allocations are not
            // part of the measured height.
            read.estimate = estimateImportFootprint(run.session, scale);
            takeFreeHeapBlocks();
            // The peak of a new process begins at its size: the height from the check on is its own.
            inAProcessOfItsOwn(read, [&](measuredImport& imported) {
                importFromTheCheck(run, scale, scene.stem().string(), how, imported);
            });
            return NoError;
        });
    });
    return result;
}

}  // namespace footprinttest
