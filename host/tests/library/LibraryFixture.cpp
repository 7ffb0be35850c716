#include "LibraryFixture.hpp"
#include "GSRoot/MemoryLedger.hpp"

#include <fstream>
#include <sstream>

extern "C" GSErrCode SetImportedFuncAddrs(const HostFunctionTable* table, HostAddOnToken token);
extern "C" GSErrCode GetExportedFuncAddrs(HostExportedFuncs* funcs);

namespace libtest {

void LibraryTest::SetUp() { Restart(); }

void LibraryTest::Restart()
{
    host.reset();
    host = std::make_unique<sim::Host>(qbtest::QuietOptions(temp.Path()));
    std::string error;
    ASSERT_NE(host->Attach("LibraryProbe", SetImportedFuncAddrs, GetExportedFuncAddrs, &error), nullptr) << error;
}

void LibraryTest::TearDown()
{
    host.reset();
    GS::MemoryLedger::Counts after = GS::MemoryLedger::Current();
    EXPECT_EQ(after.liveHandles, before.liveHandles) << "handles leaked";
    EXPECT_EQ(after.livePointers, before.livePointers) << "pointers leaked";
    EXPECT_EQ(after.badFrees, before.badFrees) << "bad frees";
}

probe::WriteSteps LibraryTest::Write(const probe::PartSpec& spec)
{
    probe::WriteSteps steps = probe::WritePart(spec);
    EXPECT_EQ(steps.First(), NoError) << spec.name;
    return steps;
}

probe::PartSpec LibraryTest::Spec(const std::string& name) const
{
    probe::PartSpec spec;
    spec.name = name;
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
    return part == nullptr ? 0 : part->index;
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

IO::Location LocationOf(const fs::path& folder) { return IO::Location(folder.string().c_str()); }

libPartRecord RecordNamed(const std::string& documentName)
{
    libPartRecord record{};
    std::u16string wide = GS::Utf8ToUtf16Lenient(documentName);
    std::copy(wide.begin(), wide.end(), record.documentName);
    return record;
}

}  // namespace libtest
