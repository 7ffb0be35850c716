/*
 * Builds the host each project test runs against and supplies the probe add-on's own entry points.
 * SetUp records the memory ledger, creates a quiet host in the test's temporary folder and
 * attaches the probe through the API kit's exported functions. Become hands the kit a table of
 * every host function with the chosen add-on as its token, and Run queues script actions as the
 * user's and runs them. The memo helpers allocate with the host's allocator, so callers must
 * dispose of what they get.
 */
#include "ProjectFixture.hpp"

#include <cstring>

#include "FunctionRegistry.hpp"
#include "GSRoot/MemoryLedger.hpp"
#include "ProjectFile.hpp"

// The API kit's two exported functions, linked into this test.
extern "C" GSErrCode SetImportedFuncAddrs(const HostFunctionTable* table, HostAddOnToken token);
extern "C" GSErrCode GetExportedFuncAddrs(HostExportedFuncs* funcs);

// The probe add-on: it identifies itself and does nothing else.
Int32 AddOnIdentify(HostEnvirParams* envir)
{
    // The name is copied with strcpy into the envir field, and the probe declares itself a command
    // add-on.
    std::strcpy(envir->addOnName, "Probe");
    return HostAddOn_Command;
}
GSErrCode AddOnRegister() { return NoError; }
GSErrCode AddOnStart() { return NoError; }
GSErrCode AddOnRelease() { return NoError; }
const HostResourceModule& AddOnResources()
{
    // Static, so the returned reference stays valid after the call.
    static HostResourceModule module;
    return module;
}

namespace projecttest {

void ProjectTest::SetUp()
{
    ledgerAtStart = GS::MemoryLedger::Current();
    host = std::make_unique<sim::Host>(qbtest::QuietOptions(temp.Path()));
    probe = &AttachProbe("probe");
}

void ProjectTest::TearDown()
{
    // The host is destroyed first, so its own handles are freed before the counts are compared.
    host.reset();
    GS::MemoryLedger::Counts now = GS::MemoryLedger::Current();
    EXPECT_EQ(now.liveHandles, ledgerAtStart.liveHandles) << "handles leaked";
    EXPECT_EQ(now.livePointers, ledgerAtStart.livePointers) << "pointers leaked";
    EXPECT_EQ(now.badFrees, ledgerAtStart.badFrees) << "something was freed twice";
}

void ProjectTest::LoadProject(const std::string& json) { sim::LoadProject(*host, nlohmann::json::parse(json)); }

sim::AddOn& ProjectTest::AttachProbe(const std::string& name)
{
    std::string error;
    sim::AddOn* addOn = host->Attach(name, SetImportedFuncAddrs, GetExportedFuncAddrs, &error);
    // Attach answers null and fills error on failure; the throw turns that into a test failure
    // carrying the host's reason.
    if (addOn == nullptr)
        throw std::runtime_error(error);
    return *addOn;
}

void ProjectTest::Become(sim::AddOn& addOn)
{
    const auto& entries = sim::AllFunctions().Entries();
    HostFunctionTable table{static_cast<UInt32>(entries.size()), entries.data()};
    SetImportedFuncAddrs(&table, &addOn);
}

void ProjectTest::Run(const nlohmann::json& actions)
{
    host->User().PushScript(actions);
    host->RunScript();
}

GS::Guid ProjectTest::MakePolyline(const std::vector<HostCoord>& points)
{
    HostElementRecord element;
    element.header.typeID = HostPolyLineID;
    EXPECT_EQ(ACAPI_Element_GetDefaults(&element, nullptr), NoError);
    HostElementMemo memo = PolygonMemo(points);
    EXPECT_EQ(ACAPI_Element_Create(&element, &memo), NoError);
    // The memo is freed once the element exists; otherwise its handles would count as leaks at
    // TearDown.
    HostDisposeElementMemo(&memo);
    return element.header.guid;
}

HostElementMemo PolygonMemo(const std::vector<HostCoord>& points)
{
    // Entry 0 is a placeholder and the points start at 1. Pends {0, n} closes the single part at
    // index n, so two points give three coords and pends {0, 2}.
    std::vector<HostCoord> coords = {{0, 0}};
    coords.insert(coords.end(), points.begin(), points.end());
    HostElementMemo memo{};
    memo.coords = MakeHandle(coords);
    memo.pends = MakeHandle(std::vector<Int32>{0, static_cast<Int32>(points.size())});
    return memo;
}

HostElementMemo TextMemo(const std::string& text)
{
    HostElementMemo memo{};
    // One extra byte keeps the terminating zero.
    memo.textContent = BMhAll(static_cast<GSSize>(text.size() + 1));
    std::memcpy(*memo.textContent, text.c_str(), text.size() + 1);
    return memo;
}

}  // namespace projecttest
