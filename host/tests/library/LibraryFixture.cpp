/*
 * Gives each test a fresh simulated host with the probe add-on attached through its two exported
 * entry points. After the test it compares the memory ledger with the counts taken when the
 * fixture object was built. The helpers write parts and expect success, build a default part spec
 * and look up part indices. Others read a part's parameters and change a saved part's parameter
 * default through the host's own section functions. The rest make small inputs: nested markup,
 * file contents, locations and part records that carry only a name.
 */
#include "LibraryFixture.hpp"
#include "GSRoot/MemoryLedger.hpp"

#include <fstream>
#include <sstream>

extern "C" GSErrCode SetImportedFuncAddrs(const HostFunctionTable* table, HostAddOnToken token);
extern "C" GSErrCode GetExportedFuncAddrs(HostExportedFuncs* funcs);

namespace libtest {

// SetUp only calls Restart, so the first host of a test is made exactly like any later restarted
// one.
void LibraryTest::SetUp() { Restart(); }

void LibraryTest::Restart()
{
    // The reset destroys the old host before the new one is built; plain assignment would
    // construct the new host while the old one still held the same folders.
    host.reset();
    host = std::make_unique<sim::Host>(qbtest::QuietOptions(temp.Path()));
    std::string error;
    // An ASSERT inside a helper only leaves Restart; the failure, with the host's error text, is
    // still recorded for the test.
    ASSERT_NE(host->Attach("LibraryProbe", SetImportedFuncAddrs, GetExportedFuncAddrs, &error), nullptr) << error;
}

void LibraryTest::TearDown()
{
    // The host is destroyed first so everything it allocated is released before the counts are
    // compared with `before`, which was taken at fixture construction, ahead of SetUp.
    host.reset();
    GS::MemoryLedger::Counts after = GS::MemoryLedger::Current();
    EXPECT_EQ(after.liveHandles, before.liveHandles) << "handles leaked";
    EXPECT_EQ(after.livePointers, before.livePointers) << "pointers leaked";
    EXPECT_EQ(after.badFrees, before.badFrees) << "bad frees";
}

probe::WriteSteps LibraryTest::Write(const probe::PartSpec& spec)
{
    // Only the first step's result is checked; the steps are returned so callers can read the
    // index and unique id the write assigned.
    probe::WriteSteps steps = probe::WritePart(spec);
    EXPECT_EQ(steps.First(), NoError) << spec.name;
    return steps;
}

probe::PartSpec LibraryTest::Spec(const std::string& name) const
{
    probe::PartSpec spec;
    spec.name = name;
    // A title, a real number flagged as child, a text and a material parameter.
    spec.parameters = {MakeParameter(HostParType_Title, "_", "Settings", 0.0),
                       MakeParameter(HostParType_RealNum, "_s", "Scale", 1.0, HostParFlag_Child),
                       MakeTextParameter("_upA", "Up Axis", "Z"),
                       MakeParameter(HostParType_Material, "_m1", "Material: wood", 0.0)};
    spec.texts[HostSect_Comment] = "Library part of the tests";
    spec.texts[HostSect_MasterScript] = "DIM bb[6]\nbb[1]=0\n";
    return spec;
}

Int32 LibraryTest::IndexOf(const std::string& uniqueId)
{
    const sim::library::LibraryPart* part = Libraries().PartByUniqueId(uniqueId);
    // Zero stands for "no such part", so callers must not treat it as a real index.
    return part == nullptr ? 0 : part->index;
}

sim::library::ParameterSet ParametersOf(const sim::library::LibraryPart& part)
{
    std::string error;
    std::optional<sim::library::ParameterSet> set = sim::library::ReadParameters(part, &error);
    EXPECT_TRUE(set.has_value()) << error;
    // On failure an empty set is returned, so the test goes on after the recorded failure.
    return set.value_or(sim::library::ParameterSet());
}

GSErrCode SetDefault(Int32 index, const char* name, double value)
{
    double a = 0;
    double b = 0;
    Int32 count = 0;
    GSHandle list = nullptr;
    GSErrCode result = HostGetLibPartParams(index, &a, &b, &count, &list);
    if (result != NoError)
        return result;
    // The handle holds `count` records back to back; every record with that name gets the value,
    // and with no match the section is still rebuilt unchanged.
    auto* records = reinterpret_cast<libPartParameter*>(*list);
    for (Int32 i = 0; i < count; ++i)
        if (sim::library::ParameterName(records[i]) == name)
            records[i].value.real = value;
    libPartRecord record{};
    HostPrepareLibPartRecord(&record);
    GSHandle section = nullptr;
    result = HostBuildParamSection(&record, list, &a, &b, nullptr, &section, nullptr);
    if (result == NoError) {
        HostLibPartSection header{HostSect_Parameters, {0, 0}};
        result = HostUpdateLibPartSection(index, &header, section, nullptr, nullptr);
    }
    // Both handles are released on every path after the parameters were read, so TearDown's ledger
    // check sees no leak.
    BMhKill(&section);
    HostDisposeAddParHdl(&list);
    return result;
}

// Nested(2) gives "<a><a></a></a>".
std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

std::string ReadText(const fs::path& file)
{
    // Binary mode keeps the bytes exactly as stored, with no newline translation.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

IO::Location LocationOf(const fs::path& folder) { return IO::Location(folder.string().c_str()); }

libPartRecord RecordNamed(const std::string& documentName)
{
    // Value-initialised, so only documentName is set and every other field is zero.
    libPartRecord record{};
    std::u16string wide = GS::Utf8ToUtf16Lenient(documentName);
    std::copy(wide.begin(), wide.end(), record.documentName);
    return record;
}

}  // namespace libtest
