// Every library function can be made to fail by a test; a failing call answers the error and
// changes nothing. Allocations that fail answer APIERR_MEMFULL.
#include <sys/mman.h>

#include <cstring>

#include "CasePrinting.hpp"
#include "LibraryFixture.hpp"
#include "MeasuredRun.hpp"
#include "GSRoot/MemoryLedger.hpp"
#include "library/ParameterEdits.hpp"

namespace libtest {
namespace {

using qbtest::PrintTo;

// One injected failure: the name FailNext is armed with and a call that must reach it. PrintTo
// makes gtest print the name rather than the object's bytes.
struct FaultCase {
    const char* function;  // the name a test gives FailNext
    std::function<GSErrCode(LibraryTest&)> call;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.function; }
};

class InjectedFault : public LibraryTest, public testing::WithParamInterface<FaultCase> {};

// Arms one failure for the named function and expects the call to answer it. The call count shows
// the named function was actually reached, not that the error came from elsewhere.
// HostCloseParameters then ends any parameter edit the case opened, and the check confirms none
// stays open.
TEST_P(InjectedFault, IsAnswered)
{
    host->FailNext(GetParam().function, APIERR_GENERAL);
    EXPECT_EQ(GetParam().call(*this), APIERR_GENERAL);
    EXPECT_GE(host->CallCount(GetParam().function), 1);
    HostCloseParameters();
    EXPECT_FALSE(host->Get<sim::ParameterEdits>().IsOpen());
}

// Starts an object named "Faulty" in the embedded library. The folder is the caller's because
// record.location points at it, so it must outlive the record.
libPartRecord StartedPart(IO::Location& folder)
{
    folder = probe::EmbeddedLibrary();
    libPartRecord record = RecordNamed("Faulty");
    record.typeId = HostLibPart_Object;
    record.location = &folder;
    EXPECT_EQ(HostCreateLibPart(&record), NoError);
    return record;
}

// The whole write of a part with one step failing: nothing lands in the library.
GSErrCode WriteFailing(LibraryTest&)
{
    // Runs every write step of a default part spec and returns steps.First(), the result compared
    // with the injected error.
    probe::WriteSteps steps = probe::WritePart(probe::PartSpec());
    return steps.First();
}

// Cases for the write steps share WriteFailing; the others build the state their function needs,
// then call it.
INSTANTIATE_TEST_SUITE_P(
    Cases, InjectedFault,
    testing::Values(
        FaultCase{"HostCreateLibPart", WriteFailing}, FaultCase{"HostBuildParamSection", WriteFailing},
        FaultCase{"HostSetLibPartDetails", WriteFailing}, FaultCase{"HostAddLibPartSection", WriteFailing},
        FaultCase{"HostBeginLibPartDrawing", WriteFailing}, FaultCase{"HostEndLibPartDrawing", WriteFailing},
        FaultCase{"HostSaveLibPart",
                  [](LibraryTest& test) {
                      // A failed save must leave neither a listed "Probe" part nor its folder in
                      // the embedded library.
                      GSErrCode result = WriteFailing(test);
                      EXPECT_EQ(test.Libraries().PartByName("Probe"), nullptr);
                      EXPECT_FALSE(fs::exists(test.Embedded() / "Probe"));
                      return result;
                  }},
        FaultCase{"HostNewLibPartSection",
                  [](LibraryTest&) {
                      IO::Location folder;
                      // Section calls need a part being created, so each of these cases starts one
                      // first.
                      StartedPart(folder);
                      return HostNewLibPartSection(&Master);
                  }},
        FaultCase{"HostWriteLibPartSection",
                  [](LibraryTest&) {
                      IO::Location folder;
                      StartedPart(folder);
                      HostNewLibPartSection(&Master);
                      // Writes a single byte into the section opened just before.
                      return HostWriteLibPartSection(1, "x");
                  }},
        FaultCase{"HostEndLibPartSection",
                  [](LibraryTest&) {
                      IO::Location folder;
                      StartedPart(folder);
                      HostNewLibPartSection(&Master);
                      return HostEndLibPartSection();
                  }},
        FaultCase{"HostPrepareLibPartRecord",
                  [](LibraryTest&) {
                      libPartRecord record{};
                      return HostPrepareLibPartRecord(&record);
                  }},
        FaultCase{"HostGetLibPartParams",
                  [](LibraryTest&) {
                      double a = 0, b = 0;
                      Int32 count = 0;
                      GSHandle list = nullptr;
                      return HostGetLibPartParams(1, &a, &b, &count, &list);
                  }},
        FaultCase{"HostUpdateLibPartSection",
                  [](LibraryTest&) {
                      GS::UniString text("x");
                      // An update of the master section of the part at index 1.
                      return HostUpdateLibPartSection(1, &Master, nullptr, &text, nullptr);
                  }},
        FaultCase{"ACAPI_LibPart_Search",
                  [](LibraryTest&) {
                      libPartRecord record = RecordNamed("Test Tile");
                      return ACAPI_LibPart_Search(&record, false, false);
                  }},
        FaultCase{"ACAPI_LibPart_Register",
                  [](LibraryTest& test) {
                      // The host is started before the picture file exists; after the failed
                      // registration, that file must not be listed as a part.
                      test.Libraries();  // the host is up before the file comes
                      IO::Location file = LocationOf(qbtest::WriteFile(test.Embedded() / "a.png", "png"));
                      libPartRecord record{};
                      record.typeId = HostLibPart_Picture;
                      record.location = &file;
                      GSErrCode result = ACAPI_LibPart_Register(&record);
                      EXPECT_EQ(test.Libraries().PartByName("a.png"), nullptr);
                      return result;
                  }},
        FaultCase{"HostEnvironmentRequest:GLIB",
                  [](LibraryTest&) {
                      GSErrCode result = NoError;
                      // A failed request yields an empty location, and the error is passed out
                      // through result.
                      EXPECT_TRUE(probe::EmbeddedLibrary(&result).IsEmpty());
                      return result;
                  }},
        FaultCase{"HostEnvironmentRequest:SLIB",
                  [](LibraryTest&) {
                      GS::Array<API_LibraryInfo> none;
                      // An empty folder list is enough to reach the request.
                      return HostSetLibraryFolders(&none);
                  }},
        FaultCase{"HostEnvironmentRequest:OWLP",
                  [](LibraryTest& test) {
                      // A failed request must leave the library's overwrite setting off.
                      GSErrCode result = HostSetOverwriteLibPart(true);
                      EXPECT_FALSE(test.Libraries().Overwrite());
                      return result;
                  }},
        FaultCase{"HostUtilityRequest:COMP", [](LibraryTest&) { return HostCompareLibPartIds(TileUs, TileUs); }},
        FaultCase{"HostUtilityRequest:OPAR",
                  [](LibraryTest& test) {
                      HostParamOwner owner{{}, test.IndexOf(TileInt), 0, {}};
                      return HostOpenParameters(&owner);
                  }},
        FaultCase{"HostUtilityRequest:GPAR",
                  [](LibraryTest& test) {
                      HostParamOwner owner{{}, test.IndexOf(TileInt), 0, {}};
                      // Parameters are opened first, because the GPAR request reads from an open
                      // edit.
                      HostOpenParameters(&owner);
                      HostGetParamsRecord record{};
                      GSErrCode result = HostGetActParameters(&record);
                      // A failed read hands back no parameter list.
                      EXPECT_EQ(record.params, nullptr);
                      HostCloseParameters();
                      return result;
                  }},
        FaultCase{"HostUtilityRequest:CHGP",
                  [](LibraryTest& test) {
                      HostParamOwner owner{{}, test.IndexOf(TileInt), 0, {}};
                      HostOpenParameters(&owner);
                      HostChangeParamRecord change{};
                      // "mat1" fits the fixed name field with its terminator.
                      std::strcpy(change.name, "mat1");
                      GSErrCode result = HostChangeParameter(&change);
                      HostCloseParameters();
                      return result;
                  }},
        FaultCase{"HostUtilityRequest:GPVL",
                  [](LibraryTest& test) {
                      HostParamOwner owner{{}, test.IndexOf(TileInt), 0, {}};
                      HostOpenParameters(&owner);
                      HostParamValuesRecord values{};
                      std::strcpy(values.name, "profile");
                      GSErrCode result = HostGetParamValues(&values);
                      HostCloseParameters();
                      return result;
                  }},
        FaultCase{"HostUtilityRequest:CPAR",
                  [](LibraryTest& test) {
                      HostParamOwner owner{{}, test.IndexOf(TileInt), 0, {}};
                      HostOpenParameters(&owner);
                      GSErrCode result = HostCloseParameters();
                      // The IsAnswered body then calls HostCloseParameters again and checks that
                      // this one closes it.
                      EXPECT_TRUE(test.host->Get<sim::ParameterEdits>().IsOpen()) << "a failed close leaves it open";
                      return result;
                  }},
        FaultCase{"HostInterfaceRequest:OBJS",
                  [](LibraryTest&) {
                      HostObjectSettingsRecord record{};
                      std::strcpy(record.uniqueId, TileInt);
                      return HostInterfaceRequest(APIIo_ObjectSettingsID, &record);
                  }}),
    [](const auto& info) {
        // gtest test names allow only letters, digits and underscores, so everything else is
        // stripped; for example, "HostEnvironmentRequest:GLIB" becomes
        // "HostEnvironmentRequestGLIB". The cast keeps isalnum defined for chars above 127.
        std::string name = info.param.function;
        name.erase(std::remove_if(name.begin(), name.end(),
                                  [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
                   name.end());
        return name;
    });

// Steps after a failed one still run, and the host saves whatever it was given; judging the
// failure is left to the writer.
TEST_F(LibraryTest, HostSavesWhatItWasGivenAfterAFailedStep)
{
    host->FailNext("HostBuildParamSection", APIERR_GENERAL);
    probe::WriteSteps steps = probe::WritePart(probe::PartSpec());
    EXPECT_EQ(steps.parameters, APIERR_GENERAL);
    EXPECT_EQ(steps.save, NoError) << "the host saves what it was given; the writer decides";
}

// One case: a label for the test name and a call whose allocation is made to fail.
struct MemoryCase {
    const char* what;
    std::function<GSErrCode(LibraryTest&)> call;
};

class OutOfMemory : public LibraryTest, public testing::WithParamInterface<MemoryCase> {};

// Arms one failing allocation for the call, then disarms, so the closing call and later tests
// allocate normally.
TEST_P(OutOfMemory, AnswersMemFull)
{
    GS::MemoryLedger::FailNextAllocations(1);
    EXPECT_EQ(GetParam().call(*this), APIERR_MEMFULL);
    GS::MemoryLedger::FailNextAllocations(0);
    HostCloseParameters();
}

INSTANTIATE_TEST_SUITE_P(Cases, OutOfMemory,
                         testing::Values(MemoryCase{"GetLibPartParams",
                                                    [](LibraryTest& test) {
                                                        double a = 0, b = 0;
                                                        Int32 count = 0;
                                                        GSHandle list = nullptr;
                                                        // The failing allocation falls on the parameter list
                                                        // handed back.
                                                        return HostGetLibPartParams(test.IndexOf(TileInt), &a, &b,
                                                                                    &count, &list);
                                                    }},
                                         MemoryCase{"BuildParamSection",
                                                    [](LibraryTest&) {
                                                        libPartRecord record{};
                                                        record.typeId = HostLibPart_Object;
                                                        double a = 1, b = 1;
                                                        GSHandle section = nullptr;
                                                        return HostBuildParamSection(&record, nullptr, &a, &b, nullptr,
                                                                                     &section, nullptr);
                                                    }},
                                         MemoryCase{"EndDrawing",
                                                    [](LibraryTest&) {
                                                        // Re-armed after the begin call, so the one failing
                                                        // allocation is left for the end call.
                                                        HostBeginLibPartDrawing();
                                                        GS::MemoryLedger::FailNextAllocations(1);
                                                        GSHandle drawing = nullptr;
                                                        return HostEndLibPartDrawing(&drawing);
                                                    }},
                                         MemoryCase{"ActParameters",
                                                    [](LibraryTest& test) {
                                                        // Disarms the failure armed by the test so opening
                                                        // the parameters succeeds, then re-arms it for the
                                                        // read.
                                                        GS::MemoryLedger::FailNextAllocations(0);
                                                        HostParamOwner owner{{}, test.IndexOf(TileInt), 0, {}};
                                                        HostOpenParameters(&owner);
                                                        GS::MemoryLedger::FailNextAllocations(1);
                                                        HostGetParamsRecord record{};
                                                        return HostGetActParameters(&record);
                                                    }},
#if !defined(__SANITIZE_ADDRESS__)
                                         // The host's own copy of a section's text finds no room: the
                                         // error comes back, no exception crosses into the add-on.
                                         MemoryCase{"SectionText",
                                                    [](LibraryTest&) {
                                                        // Disarmed so the part and section setup can
                                                        // allocate; the failure here comes from the
                                                        // address-space limit instead.
                                                        GS::MemoryLedger::FailNextAllocations(0);
                                                        IO::Location folder;
                                                        StartedPart(folder);
                                                        HostNewLibPartSection(&Master);
                                                        // 512 MiB, 536870912 bytes, which still fits Int32.
                                                        // The mapping is read-only, anonymous and
                                                        // unreserved, so it takes address space but no
                                                        // memory, and its pages read as zeros.
                                                        const size_t length = size_t(512) << 20;
                                                        void* text = ::mmap(nullptr, length, PROT_READ,
                                                                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
                                                        EXPECT_NE(text, MAP_FAILED);
                                                        // Caps the address space at the current VmSize plus
                                                        // 64 MiB, so the host's own 512 MiB copy cannot fit.
                                                        // The previous limit is returned and restored right
                                                        // after the write.
                                                        const std::uint64_t before = qbtest::LimitAddressSpace(
                                                            qbtest::StatusBytes("VmSize") + (std::uint64_t(64) << 20));
                                                        const GSErrCode result =
                                                            HostWriteLibPartSection(Int32(length), static_cast<const char*>(text));
                                                        qbtest::LimitAddressSpace(before);
                                                        ::munmap(text, length);
                                                        return result;
                                                    }},
#endif
                                         MemoryCase{"ObjectSettings",
                                                    [](LibraryTest& test) {
                                                        // Queues the user's answer for the object settings
                                                        // dialog, so the request runs until the armed
                                                        // allocation fails.
                                                        test.host->User().Push({{"do", "objectSettings"}});
                                                        HostObjectSettingsRecord record{};
                                                        std::strcpy(record.uniqueId, TileInt);
                                                        return HostInterfaceRequest(APIIo_ObjectSettingsID, &record);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace libtest
