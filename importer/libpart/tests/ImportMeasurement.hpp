// An import measured against its estimate, in processes of its own: the scene is read and the
// estimate worked out as the import does after the dialog, then the conversion and the part run in
// a process begun at the check, whose peak address space is its own. The host's allocator is set
// as hostsim sets it, and the free blocks the reading left in the heap are taken first, so that
// what is measured is what the import itself takes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>

#include "PartFootprint.hpp"
#include "scene/ImportSession.hpp"

namespace footprinttest {

struct measuredImport {
    importFootprint estimate;
    std::uint64_t conversionTaken = 0;  // address space at the conversion's height, minus at the check
    std::uint64_t importTaken = 0;      // at the import's height (conversion and part), minus at the check
    std::uint64_t scriptBytes = 0;      // of the 3D script written
    bool fitted = false;                // the check let the import go on
    bool saved = false;                 // the part is in the library
};

// What to measure: the import as it runs, or only its conversion; with a limit, the process is
// limited at the check to the address space it holds there and the estimate (plus `margin`), and
// the import goes through the check itself.
struct measuring {
    bool conversionOnly = false;
    bool limitedToTheEstimate = false;
    std::uint64_t margin = 64 * 1024;
};

// The scene read from the file (its settings set on the session first) and imported so. An
// import that did not run to its end answers with what it got to.
measuredImport measureImport(const std::filesystem::path& scene, const std::function<void(importSession&)>& settings,
                             const measuring& how);

}  // namespace footprinttest
