// A host with a project and a probe add-on attached in this process: tests call the host's
// functions through the API kit as that add-on would. A second probe can be attached to play
// another add-on. After every test the handle ledger must show nothing leaked or freed twice.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GSRoot/Memory.hpp"
#include "GSRoot/MemoryLedger.hpp"
#include "HostAPI/Geometry.h"
#include "HostAPI/HostAPI.h"
#include "HostAPI/Project.h"
#include "QbTesting.hpp"
#include "project/ProjectArea.hpp"

namespace projecttest {

class ProjectTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a project given as JSON text into the host.
    void LoadProject(const std::string& json);
    // Attaches another probe add-on; kit calls then act as it until Become() says otherwise.
    sim::AddOn& AttachProbe(const std::string& name);
    // Makes the kit's calls act as this add-on.
    void Become(sim::AddOn& addOn);
    // Runs the script actions through the host.
    void Run(const nlohmann::json& actions);

    sim::project::ProjectState& State() { return sim::project::Project(*host).State(); }

    // A polyline through the points (created through the host; answers its guid).
    GS::Guid MakePolyline(const std::vector<HostCoord>& points);

    qbtest::TempFolder temp;
    std::unique_ptr<sim::Host> host;
    sim::AddOn* probe = nullptr;
    GS::MemoryLedger::Counts ledgerAtStart;
};

// Memo handles made from plain vectors, with the host's allocator.
template <typename T>
T** MakeHandle(const std::vector<T>& entries)
{
    GSHandle handle = BMhAll(static_cast<GSSize>(entries.size() * sizeof(T)));
    std::memcpy(*handle, entries.data(), entries.size() * sizeof(T));
    return reinterpret_cast<T**>(handle);
}

template <typename T>
T* MakePointer(const std::vector<T>& entries)
{
    GSPtr pointer = BMpAll(static_cast<GSSize>(entries.size() * sizeof(T)));
    std::memcpy(pointer, entries.data(), entries.size() * sizeof(T));
    return reinterpret_cast<T*>(pointer);
}

// A polygon memo: coordinates with entry 0, one part.
HostElementMemo PolygonMemo(const std::vector<HostCoord>& points);
// A one-paragraph text memo over the whole text.
HostElementMemo TextMemo(const std::string& text);

}  // namespace projecttest
