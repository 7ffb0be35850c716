// What importing the chosen scene items will take in memory at most, worked out after the dialog,
// before anything is converted or written: from the meshes as read, each placed as each of its
// nodes places it, counted the way the conversion and the writer take their room.
#pragma once
#include <cstdint>
#include <optional>

#include "base/GeometryTypes.hpp"
#include "scene/MeshFootprint.hpp"

class importSession;

struct importFootprint {
    std::uint64_t meshCount = 0;        // mesh records the conversion makes at most
    allocatorBytes sceneGrowth;         // what the scene's meshes gain until their geometry is let go
    allocatorBytes meshRecords;         // the records and their lists, as reserved
    allocatorBytes conversionWork;      // besides them while the largest mesh is converted
    allocatorBytes reportLines;         // the report window's lines of the import
    allocatorBytes parameterSection;    // the parameter list and the section the host keeps of it
    std::uint64_t scriptText = 0;       // the 3D script's room, as the writer reserves it, and so
                                        // the most the host's copy of its text takes
    std::uint64_t allocatorSlack = 0;   // what the allocator keeps at the top of its heap, and more
    bool complete = true;               // false: it passed the bound given, and the rest is counted at the least

    // The most the import holds at once in address space beyond what the host held before it:
    // the most it holds in the allocator's heap and in mapped blocks, each the larger of the
    // conversion (the scene's growth, the records, the working memory of the largest mesh), the
    // writing of the script into its room beside the records, and the host's copy of the text
    // beside it (the records' lists given back); the report lines and the parameter section
    // throughout.
    std::uint64_t peak() const;
    // The same for the conversion alone.
    std::uint64_t conversionPeak() const;
};

// The footprint of importing the chosen items with the dialog's scale. With stopAbove, once the peak
// passes it the rest of the scene is counted only at the least, from its counts (complete false),
// so that a scene far too large for the host is refused without a pass over all of it, with a
// figure that still grows with all of it.
importFootprint estimateImportFootprint(const importSession& session, const transform3D& scale,
                                        std::optional<std::uint64_t> stopAbove = std::nullopt);
