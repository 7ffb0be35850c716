// A simulated host with Scenova's code attached inside the test process, so that tests can call
// the importer's functions directly while every host call reaches the simulator.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "HostAPI/FunctionTable.h"
#include "QbTesting.hpp"

extern "C" GSErrCode SetImportedFuncAddrs(const HostFunctionTable* table, HostAddOnToken token);
extern "C" GSErrCode GetExportedFuncAddrs(HostExportedFuncs* funcs);

namespace scenovatest {

class attachedHost {
public:
    attachedHost() : attachedHost(qbtest::QuietOptions(std::filesystem::path())) {}
    explicit attachedHost(sim::HostOptions options) : host(withTemp(std::move(options)))
    {
        std::string error;
        addOn = host.Attach("Scenova.so", SetImportedFuncAddrs, GetExportedFuncAddrs, &error);
        if (addOn == nullptr)
            throw std::runtime_error(error);
    }

    std::vector<std::string> reportLines() { return host.Report().Texts(); }
    std::string storageKey() const { return addOn->StorageKey(); }

    qbtest::TempFolder temp;
    sim::Host host;
    sim::AddOn* addOn = nullptr;

private:
    sim::HostOptions withTemp(sim::HostOptions options)
    {
        sim::HostOptions quiet = qbtest::QuietOptions(temp.Path());
        quiet.omittedFunctions = std::move(options.omittedFunctions);
        quiet.serverApplication = options.serverApplication;
        return quiet;
    }
};

}  // namespace scenovatest
