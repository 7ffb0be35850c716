#include "ToolkitTestAddOn.hpp"

#include <cstring>
#include <string>

#include "ZR_Report.hpp"

namespace toolkittest {
namespace {

const ZR_AddOnIdentity* chosenIdentity = nullptr;
const HostResourceModule* chosenResources = nullptr;

// Command 1: the preference record life cycle inside an undoable step, as a settings command
// does it: build (and so load) the record, change it, store it.
void CountRuns()
{
    TestPrefs prefs;
    prefs.block.count += 1;
    prefs.SaveData();
    ZR_ReportError("runs: %d", static_cast<int>(prefs.block.count));
}

GSErrCode StartBuildsPreferences()
{
    TestPrefs prefs;
    return NoError;
}

const ZR_AddOnIdentity OwnIdentity{
    .addOnType = HostAddOn_Command,
    .menuPositionCode = 13,
    .commands = {{1, "Count Runs", CountRuns}, {2, nullptr, WriteCommand2}},
    .start = StartBuildsPreferences,
};

const HostResourceModule OwnResources{
    {0x51424B31, 0x00000101},
    {
        {32000, {"Toolkit Test", "Quillbrook: Exercises the add-on toolkit."}},
        {32500, {"Toolkit Test", "Count Runs^32100", "Write^32101"}},
        {32520, {"Toolkit Test", "Counts its runs.", "Writes a line."}},
        {32522, {"100% sure: %s %d", "plain message"}},
    },
    {},
};

}  // namespace

void UseIdentity(const ZR_AddOnIdentity* identity, const HostResourceModule* resources)
{
    chosenIdentity = identity;
    chosenResources = resources;
}

void WriteCommand1() { ZR_ReportError("command 1"); }
void WriteCommand2() { ZR_ReportError("command 2"); }
void WriteCommand3() { ZR_ReportError("command 3"); }

TestPrefs::TestPrefs() : ZR_AddOnData(&block, sizeof block, ZR_AddOnDataVersion) { GetData(); }

void TestPrefs::SetDefaults()
{
    block = TestPrefsBlock{};
    block.count = 0;
    block.flag = 1;
    block.length = 2.5;
}

}  // namespace toolkittest

const ZR_AddOnIdentity& ZR_ThisAddOn()
{
    return toolkittest::chosenIdentity != nullptr ? *toolkittest::chosenIdentity : toolkittest::OwnIdentity;
}

const HostResourceModule& AddOnResources()
{
    return toolkittest::chosenResources != nullptr ? *toolkittest::chosenResources : toolkittest::OwnResources;
}
