// A simulated host with Braceframe loaded through dlopen, and the members of the truss read back
// from the project. After every test
// nothing may be left in the host's handle ledger.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "AddOnHarness.hpp"
#include "dialogs/DialogRecords.hpp"
#include "project/ProjectArea.hpp"

namespace braceframetest {

using namespace qbtest;

extern const char* const PostId;
extern const char* const PurlinId;
extern const char* const StrutId;

constexpr short SettingsDialog = 32545;

// One placed truss member as the project holds it.
struct Member {
    std::string kind;  // "post", "purlin", "strut" or "other"
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
    double level = 0.0;
    double a = 0.0;
    double b = 0.0;
    Int16 story = 0;
    Int16 layer = 0;
    Int16 attribute = 0;
    bool fixedSize = true;
    bool reflected = true;
    std::map<std::string, double> params;  // the numeric additional parameters

    double Param(const std::string& name) const;
};

class BraceframeTest : public AddOnTest {
protected:
    BraceframeTest() : AddOnTest("Braceframe") {}

    // Gives the project stories at these levels (indices from 0) and makes one the current story.
    void SetStories(const std::vector<double>& levels, Int16 current);
    // Loads only these of the host's built-in parts.
    void LoadOnlyParts(const std::vector<std::string>& uniqueIds);

    // Runs the menu command with the scripted actions, each of which must be taken; answers the
    // handler's result.
    GSErrCode RunCommand(const std::vector<nlohmann::json>& actions);
    // The command answered with OK on the dialog's settings and then a line clicked from the first
    // point through the others.
    GSErrCode BuildAlong(const std::vector<std::vector<double>>& points, bool closed,
                         const std::vector<nlohmann::json>& dialogActions = {});

    // Every object element of the project, in creation order.
    std::vector<Member> Members() const;
    std::vector<Member> MembersOf(const std::string& kind) const;
};

// A preference block with the defaults.
std::vector<char> DefaultBlock();

}  // namespace braceframetest
