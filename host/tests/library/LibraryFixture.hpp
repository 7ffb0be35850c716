// A simulated host with the library probe attached in this process, so that a test calls the host's
// library functions as an add-on does; after each test the handle ledger shows nothing leaked.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GSRoot/MemoryLedger.hpp"
#include "HostAPI/HostAPI.h"
#include "HostAPI/LibParts.h"
#include "ProbeParts.hpp"
#include "QbTesting.hpp"
#include "library/Libraries.hpp"
#include "library/PartFolder.hpp"
#include "library/Parameters.hpp"

namespace libtest {

namespace fs = std::filesystem;
using sim::library::MakeParameter;
using sim::library::MakeTextParameter;

// The test parts of TestParts.cpp: two editions of one tile (same main guid).
extern const char* const TileUs;
extern const char* const TileInt;
extern const char* const TileMainOther;  // a unique id no part has

class LibraryTest : public testing::Test {
public:
    qbtest::TempFolder temp;
    GS::MemoryLedger::Counts before = GS::MemoryLedger::Current();
    std::unique_ptr<sim::Host> host;

    void SetUp() override;
    void TearDown() override;

    sim::Libraries& Libraries() { return host->Get<sim::Libraries>(); }
    fs::path Embedded() const { return temp.Path() / "data" / "Embedded Library"; }
    // Makes a fresh host on the same folders (as a new session would) and attaches the probe.
    void Restart();

    // A part written through the host's functions; expects success.
    probe::WriteSteps Write(const probe::PartSpec& spec);
    probe::PartSpec Spec(const std::string& name) const;
    Int32 IndexOf(const std::string& uniqueId);
};

// Sets a parameter default of a saved part as an importer does: reads the part's parameters,
// builds the section with the new value and updates the part with it.
GSErrCode SetDefault(Int32 index, const char* name, double value);

// The part's parameters, read from its folder when it does not hold them; expects them readable.
sim::library::ParameterSet ParametersOf(const sim::library::LibraryPart& part);

std::string ReadText(const fs::path& file);
// Elements nested that deep: <a><a>...</a></a>.
std::string Nested(int depth);
IO::Location LocationOf(const fs::path& folder);
libPartRecord RecordNamed(const std::string& documentName);

// The master script section, as the tests name it to the host's section functions.
inline const HostLibPartSection Master{HostSect_MasterScript, {0, 0}};

}  // namespace libtest
