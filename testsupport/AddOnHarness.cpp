/*
 * Test support for add-ons run inside a simulated host. Free functions build JSON script actions,
 * each an object whose "do" key names the action, plus a one-story project, and read named
 * library-part parameters from stored objects. AddOnTest gives each test a new host and temporary
 * folder, loads the add-on, feeds scripted user actions and exposes what the host recorded:
 * alerts, report lines, undo steps, input prompts, closed dialogs, the progress window and stored
 * preferences. SetUp takes a memory ledger snapshot that TearDown compares after destroying host
 * and folder. Members that use addOn need a loaded add-on, through SetUp with loadOnSetUp or
 * through Open.
 */
#include "AddOnHarness.hpp"

#include <cmath>

#include "GSRoot/MemoryLedger.hpp"
#include "ProjectFile.hpp"
#include "dialogs/DialogRecords.hpp"
#include "library/Libraries.hpp"
#include "library/Parameters.hpp"
#include "project/ProjectArea.hpp"

namespace qbtest {

using nlohmann::json;

json Menu(int item) { return {{"do", "menu"}, {"item", item}}; }
json Ok(int dialog) { return {{"do", "ok"}, {"dialog", dialog}}; }
json Cancel(int dialog) { return {{"do", "cancel"}, {"dialog", dialog}}; }
json Click(double x, double y) { return {{"do", "click"}, {"point", {x, y}}}; }
json ClickElement(const std::string& guid, double x, double y)
{
    return {{"do", "click"}, {"element", guid}, {"point", {x, y}}};
}
// Escape is sent as a click action carrying an escape flag, not as its own action.
json Escape() { return {{"do", "click"}, {"escape", true}}; }
json ClickItem(int dialog, int item) { return {{"do", "clickItem"}, {"dialog", dialog}, {"item", item}}; }
json SetItem(int dialog, int item, const json& value)
{
    return {{"do", "setItem"}, {"dialog", dialog}, {"item", item}, {"value", value}};
}

// Builds a project with one story (index 0, level 0.0, "Ground Floor"), a null embedded library,
// the given built-in parts, elements and selected guids.
json StoryProject(const std::vector<std::string>& parts, const std::vector<json>& elements,
                  const std::vector<std::string>& selection)
{
    return {{"stories", json::array({{{"index", 0}, {"level", 0.0}, {"name", "Ground Floor"}}})},
            {"libraries", {{"embedded", nullptr}, {"builtInParts", parts}}},
            {"elements", json(elements)},
            {"selection", selection}};
}

namespace {

const libPartParameter* FindParameter(const sim::project::StoredElement& object, const std::string& name)
{
    // Parameters are stored as raw bytes; only whole libPartParameter records are scanned, so
    // trailing partial bytes are ignored. The first name match wins, and nullptr means none.
    const auto& bytes = object.memo.params;
    const size_t count = bytes.size() / sizeof(libPartParameter);
    for (size_t i = 0; i < count; ++i) {
        const auto* parameter = reinterpret_cast<const libPartParameter*>(bytes.data() + i * sizeof(libPartParameter));
        if (sim::library::ParameterName(*parameter) == name)
            return parameter;
    }
    return nullptr;
}

}  // namespace

double Number(const sim::project::StoredElement& object, const std::string& name)
{
    const libPartParameter* parameter = FindParameter(object, name);
    // Returns NaN for a missing or text parameter, so any numeric comparison with it fails instead
    // of matching a value.
    return parameter == nullptr || sim::library::HoldsText(*parameter) ? std::nan("") : parameter->value.real;
}

std::string Text(const sim::project::StoredElement& object, const std::string& name)
{
    const libPartParameter* parameter = FindParameter(object, name);
    // Returns an empty string for a missing or numeric parameter.
    if (parameter == nullptr || !sim::library::HoldsText(*parameter))
        return {};
    std::u16string text;
    // Copies UTF-16 units up to the first null or HostParStringSize units, whichever comes first,
    // then converts to UTF-8.
    for (size_t i = 0; i < HostParStringSize && parameter->value.uStr[i] != u'\0'; ++i)
        text.push_back(parameter->value.uStr[i]);
    return GS::UniString::FromUtf16(text).ToUtf8();
}

// With loadOnSetUp false, SetUp only creates the host and the test loads the add-on itself, for
// example through Open.
AddOnTest::AddOnTest(std::string addOnName, bool loadOnSetUp)
    : addOnName(std::move(addOnName)), loadOnSetUp(loadOnSetUp)
{
}

void AddOnTest::SetUp()
{
    // Faults are reset before the snapshot; TearDown checks badFrees against 0, while live handles
    // and pointers are checked against this snapshot.
    GS::MemoryLedger::ResetFaults();
    ledgerAtStart = GS::MemoryLedger::Current();
    NewHost(true);
}

void AddOnTest::NewHost(bool newFolder)
{
    // The old host is destroyed first and addOn cleared, since that pointer came from the old
    // host's Load.
    host.reset();
    addOn = nullptr;
    // The temporary folder is kept only when newFolder is false and one exists, which lets Restart
    // reuse stored files.
    if (newFolder || !temp)
        temp = std::make_unique<TempFolder>();
    host = std::make_unique<sim::Host>(Options());
    if (!loadOnSetUp)
        return;
    const json project = InitialProject();
    // A null initial project leaves the host empty before the add-on loads.
    if (!project.is_null())
        sim::LoadProject(*host, project);
    std::string error;
    addOn = LoadAddOn(&error);
    // A fatal assertion here returns from NewHost only; the caller goes on with a null addOn.
    ASSERT_NE(addOn, nullptr) << error;
}

void AddOnTest::TearDown()
{
    // scriptDoneAtTearDown lets a test skip the leftover-script check.
    if (host && scriptDoneAtTearDown)
        ExpectScriptDone();
    // Host and folder are released before the ledger is read, so their memory is not counted as
    // leaked.
    host.reset();
    temp.reset();
    GS::MemoryLedger::Counts now = GS::MemoryLedger::Current();
    EXPECT_EQ(now.liveHandles, ledgerAtStart.liveHandles) << "handles leaked";
    EXPECT_EQ(now.livePointers, ledgerAtStart.livePointers) << "pointers leaked";
    EXPECT_EQ(now.badFrees, 0) << "something was freed twice";
}

sim::AddOn* AddOnTest::LoadAddOn(std::string* error) { return host->Load(AddOnPath(addOnName), error); }

// Checks the old host's script, then starts over with a new host and a new folder; Restart skips
// the check and keeps the folder.
void AddOnTest::Fresh()
{
    if (host)
        ExpectScriptDone();
    NewHost(true);
}

void AddOnTest::Restart() { NewHost(false); }

// Loads the project into the existing host, then the add-on, for tests that do not load on SetUp.
void AddOnTest::Open(const json& project)
{
    sim::LoadProject(*host, project);
    std::string error;
    addOn = LoadAddOn(&error);
    ASSERT_NE(addOn, nullptr) << error;
}

void AddOnTest::ExpectScriptDone()
{
    // Each script fault becomes a separate failure; leftover actions are shown by the next one
    // only.
    for (const std::string& fault : host->User().Faults())
        ADD_FAILURE() << "script fault: " << fault;
    if (!host->User().IsEmpty())
        ADD_FAILURE() << "script actions left: " << host->User().Peek()->dump();
}

void AddOnTest::Run(const std::vector<json>& actions) { RunScript(json(actions)); }

// The script is queued before the host runs, so the host consumes its actions while running.
void AddOnTest::RunScript(const json& script)
{
    host->User().PushScript(script);
    host->RunScript();
}

// Unlike Run, every action must be used; the message, and with it Peek, is evaluated only when the
// check fails.
void AddOnTest::Act(const std::vector<json>& actions)
{
    Run(actions);
    EXPECT_TRUE(host->User().IsEmpty()) << "unused script actions: " << host->User().Peek()->dump();
}

GSErrCode AddOnTest::RunMenuCommand(const std::vector<json>& actions, Int32 item)
{
    host->User().PushScript(json(actions));
    // Actions are queued first so dialogs opened by the command consume them; the menu list is
    // always 32500 and the item comes from the caller.
    return host->RunMenuCommand(*addOn, 32500, item);
}

sim::project::ProjectState& AddOnTest::State() const { return sim::project::Project(*host).State(); }

Int32 AddOnTest::LibIndexOf(const std::string& uniqueId) const
{
    const sim::library::LibraryPart* part = host->Get<sim::Libraries>().PartByUniqueId(uniqueId);
    // 0 stands for an unknown id; ObjectsOf treats it as no objects.
    return part == nullptr ? 0 : part->index;
}

std::vector<const sim::project::StoredElement*> AddOnTest::ObjectsOf(const std::string& uniqueId) const
{
    const Int32 index = LibIndexOf(uniqueId);
    std::vector<const sim::project::StoredElement*> objects;
    if (index == 0)
        return objects;
    // Walks the placement order, so objects come back in that order; at() throws if a listed guid
    // has no element.
    for (const GS::Guid& guid : State().order) {
        const sim::project::StoredElement& element = State().elements.at(guid);
        if (element.Type() == HostObjectID && element.record.object.libInd == index)
            objects.push_back(&element);
    }
    return objects;
}

std::vector<std::string> AddOnTest::AlertTexts() const
{
    std::vector<std::string> texts;
    for (const sim::AlertRecord& alert : host->Alerts())
        texts.push_back(alert.largeText);
    return texts;
}

std::vector<std::string> AddOnTest::ReportTexts() const { return host->Report().Texts(); }

std::vector<std::string> AddOnTest::ReportAlerts() const
{
    std::vector<std::string> texts;
    // Keeps only report lines flagged withAlert.
    for (const sim::ReportLine& line : host->Report().lines)
        if (line.withAlert)
            texts.push_back(line.text);
    return texts;
}

std::vector<std::string> AddOnTest::UndoNames() const
{
    std::vector<std::string> names;
    for (const sim::UndoStep& step : host->UndoSteps())
        names.push_back(step.name);
    return names;
}

std::vector<std::string> AddOnTest::InputPrompts() const
{
    std::vector<std::string> prompts;
    for (const sim::project::InputRecord& input : sim::project::Project(*host).Inputs())
        prompts.push_back(input.kind + ": " + input.prompt);
    return prompts;
}

const DG::DialogState* AddOnTest::LastDialog(short resourceId) const
{
    // Looks only at closed dialogs; the result is the last one with that resource id, or whatever
    // LastClosed gives when none.
    return host->Get<sim::DialogRecords>().LastClosed(resourceId);
}

int AddOnTest::Shown(short resourceId) const
{
    int count = 0;
    // Counts closed dialogs with the given resource id, so a dialog still open is not counted.
    for (const DG::DialogState& dialog : host->Get<sim::DialogRecords>().Closed())
        count += dialog.resourceId == resourceId ? 1 : 0;
    return count;
}

void AddOnTest::ExpectRegistration(const ExpectedRegistration& expected) const
{
    // Fatal checks guard the dereference of addOn and menus[0]; the add-on must register exactly
    // one menu with lists 32500 and 32520 and flags 0.
    ASSERT_NE(addOn, nullptr);
    EXPECT_EQ(addOn->name, expected.name);
    EXPECT_EQ(addOn->description, expected.description);
    EXPECT_EQ(addOn->addOnType, expected.addOnType);
    ASSERT_EQ(addOn->menus.size(), 1u);
    const sim::MenuRegistration& menu = addOn->menus[0];
    EXPECT_EQ(menu.menuListId, 32500);
    EXPECT_EQ(menu.promptListId, 32520);
    EXPECT_EQ(menu.positionCode, expected.positionCode);
    EXPECT_EQ(menu.flags, 0);
    EXPECT_EQ(menu.strings, expected.menuStrings);
    EXPECT_EQ(menu.prompts, expected.menuPrompts);
}

void AddOnTest::ExpectProcessWindow(const std::optional<ExpectedProcessWindow>& expected) const
{
    const sim::ProcessWindow& window = host->Progress();
    // With no expectation there must be no progress events at all. Otherwise the first event is
    // "open", the last "close", the phase text equals the title, there is one phase and the window
    // ends closed.
    if (!expected) {
        EXPECT_TRUE(window.events.empty());
        return;
    }
    ASSERT_FALSE(window.events.empty());
    EXPECT_EQ(window.events.front().kind, "open");
    EXPECT_EQ(window.title, expected->title);
    EXPECT_EQ(window.phaseText, expected->title);
    EXPECT_EQ(window.maximum, expected->maximum);
    EXPECT_EQ(window.phaseCount, 1);
    EXPECT_EQ(window.value, expected->value);
    EXPECT_EQ(window.events.back().kind, "close");
    EXPECT_FALSE(window.open);
}

std::optional<sim::StoredPreferences> AddOnTest::StoredPreferences() const
{
    // Dereferences addOn, so an add-on must be loaded.
    return host->Preferences().Read(addOn->StorageKey());
}

std::vector<char> AddOnTest::StoredBlock(Int32* version) const
{
    std::optional<sim::StoredPreferences> stored = StoredPreferences();
    // When nothing is stored, the version is set to 0 and an empty block is returned.
    if (version != nullptr)
        *version = stored ? stored->version : 0;
    return stored ? stored->data : std::vector<char>{};
}

void AddOnTest::StorePreferences(const std::vector<char>& block, Int32 version) const
{
    // Writes the block and version under the add-on's storage key, in the form StoredPreferences
    // and StoredBlock read back.
    sim::StoredPreferences stored;
    stored.version = version;
    stored.data = block;
    host->Preferences().Write(addOn->StorageKey(), stored);
}

}  // namespace qbtest
