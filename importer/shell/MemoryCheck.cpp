/*
 * Compares the import's estimated peak memory with the room the host process can still get. When
 * it does not fit, the report and an alert both give the two figures in megabytes. An unknown room
 * lets every import through.
 */
#include "shell/MemoryCheck.hpp"

#include <string>

#include "DG/DG.h"
#include "libpart/PartFootprint.hpp"
#include "scene/SessionReport.hpp"

namespace {

constexpr std::uint64_t megabyte = std::uint64_t(1) << 20;

}  // namespace

bool importFitsInMemory(importSession& session, const transform3D& scale, std::optional<std::uint64_t> room)
{
    // The room is handed to the estimate as well, and only the estimate's peak is compared with
    // it.
    const std::uint64_t needed = estimateImportFootprint(session, scale, room).peak();
    if (!room || needed <= *room)
        return true;
    // What is needed rounded up, what there is rounded down: the figures never look as if it fit.
    const unsigned long long neededMegabytes = (needed + megabyte - 1) / megabyte;
    const unsigned long long roomMegabytes = *room / megabyte;
    reportMessage(session, msgError,
                  "The scene is too large to import on this machine: it would take about %llu MB of memory, and the "
                  "host can get %llu MB.",
                  neededMegabytes, roomMegabytes);
    const std::string figures = "Importing it would take about " + std::to_string(neededMegabytes) +
                                " MB of memory, and the host can get " + std::to_string(roomMegabytes) + " MB.";
    DGAlert(DG_ERROR, "Scenova - ERROR", "The scene is too large to import on this machine.", figures.c_str(), "OK", "",
            "");
    return false;
}
