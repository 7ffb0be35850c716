// What importing the chosen scene items will take in memory, worked out after the dialog from
// their counts (each instance of a mesh counted), before anything is converted or written.
#pragma once
#include <cstdint>

class importSession;

struct importFootprint {
    std::uint64_t meshCount = 0;       // mesh records the conversion makes
    std::uint64_t meshRecords = 0;     // what they hold once converted
    std::uint64_t conversionWork = 0;  // besides them while the conversion runs
    std::uint64_t scriptText = 0;      // the 3D script, as the writer reserves it
    std::uint64_t parameterList = 0;   // the parameter list and the section the host builds of it

    // The most the import holds at one time beyond what the host held before it: the records and
    // the conversion's working memory; the records and the script's room; then, the records' lists
    // given back, the script beside the host's copy of it.
    std::uint64_t peak() const;
};

importFootprint estimateImportFootprint(const importSession& session);
