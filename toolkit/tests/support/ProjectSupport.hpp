// What the toolkit's host-backed tests share: a stand-in library part and small project builders.
#pragma once
#include <string>
#include <vector>

#include "HostAPI/Elements.h"
#include "library/Libraries.hpp"
#include "library/ParameterEdits.hpp"
#include "project/ProjectArea.hpp"

namespace toolkittest {

// The stand-in gutter part: gutterWidth (length 0.15), runLength (length 1.0, the part's script
// sets halfRun to its half), halfRun, profile (string: "Flat", "Round", "Angled"), longNames
// (string whose second value has 300 characters), no value list for the lengths.
extern const char* const TestGutterId;
constexpr const char* TestGutterName = "Toolkit Test Gutter";

// The library index of a part of the host.
Int32 LibIndexOf(sim::Host& host, const std::string& uniqueId);

// A polyline made through the host (answers its guid).
GS::Guid MakePolyline(const std::vector<HostCoord>& points);

// The value of a parameter in a parameter-record buffer ("" / NaN when absent).
double NumberIn(const std::vector<char>& records, const std::string& name);
std::string TextIn(const std::vector<char>& records, const std::string& name);

}  // namespace toolkittest

#include "ToolkitFixture.hpp"

namespace toolkittest {

// The toolkit's test add-on on a host with a project and libraries.
class ProjectToolkitTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
    }
    sim::project::ProjectState& State() { return sim::project::Project(*host).State(); }
    void Run(const nlohmann::json& actions)
    {
        host->User().PushScript(actions);
        host->RunScript();
    }
    const sim::ParameterEdits& Edits() { return host->Get<sim::ParameterEdits>(); }
    // Every parameter edit opened was closed, and none was closed without being open.
    void ExpectEditsInBalance()
    {
        EXPECT_FALSE(Edits().IsOpen());
        EXPECT_EQ(Edits().OpenCount(), Edits().CloseCount());
        EXPECT_EQ(Edits().StrayCloseCount(), 0);
    }
};

}  // namespace toolkittest
