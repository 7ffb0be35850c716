// A simulated host with the toolkit's test add-on attached in this process, so that tests call
// the toolkit directly as a command would. After every test nothing may be left in the host's
// handle ledger and nothing may have been freed twice.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GSRoot/MemoryLedger.hpp"
#include "QbTesting.hpp"
#include "addon/ToolkitTestAddOn.hpp"

extern "C" {
GSErrCode SetImportedFuncAddrs(const HostFunctionTable* table, HostAddOnToken token);
GSErrCode GetExportedFuncAddrs(HostExportedFuncs* funcs);
}

namespace toolkittest {

class ToolkitTest : public testing::Test {
protected:
    qbtest::TempFolder temp;
    std::unique_ptr<sim::Host> host;
    sim::AddOn* addOn = nullptr;
    GS::MemoryLedger::Counts ledgerAtStart;

    void SetUp() override
    {
        GS::MemoryLedger::ResetFaults();
        ledgerAtStart = GS::MemoryLedger::Current();
        host = std::make_unique<sim::Host>(HostOptions());
        ChooseIdentity();
        Attach();
    }

    void TearDown() override
    {
        host.reset();
        UseIdentity(nullptr, nullptr);
        GS::MemoryLedger::Counts now = GS::MemoryLedger::Current();
        EXPECT_EQ(now.liveHandles, ledgerAtStart.liveHandles) << "handles leaked";
        EXPECT_EQ(now.livePointers, ledgerAtStart.livePointers) << "pointers leaked";
        EXPECT_EQ(now.badFrees, 0) << "something was freed twice";
    }

    // The identity the frame answers with; by default one that installs and runs nothing, with the
    // test add-on's own resources.
    virtual void ChooseIdentity() { UseIdentity(&plainIdentity, nullptr); }
    ZR_AddOnIdentity plainIdentity;

    virtual sim::HostOptions HostOptions() { return qbtest::QuietOptions(temp.Path()); }

    // Attaches the test add-on (again, after a host restart or with another identity).
    sim::AddOn& Attach()
    {
        std::string error;
        addOn = host->Attach(temp / "ToolkitTestAddOn.so", SetImportedFuncAddrs, GetExportedFuncAddrs, &error);
        if (addOn == nullptr)
            throw std::runtime_error(error);
        return *addOn;
    }

    void Detach()
    {
        host->Unload(addOn);
        addOn = nullptr;
    }

    std::vector<std::string> Report() const { return host->Report().Texts(); }
    std::vector<std::string> UndoNames() const
    {
        std::vector<std::string> names;
        for (const sim::UndoStep& step : host->UndoSteps())
            names.push_back(step.name);
        return names;
    }
};

}  // namespace toolkittest
