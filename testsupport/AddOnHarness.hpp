// One harness for the small add-ons' tests: a quiet host in a test folder of its own with the
// deliverable of the given name loaded through dlopen, the script actions of the scripted user,
// and what the tests read back (alerts, report, undo steps, inputs, dialogs, preference blocks,
// placed objects). After every test no script fault and no unused action may be left, nothing
// may be left in the host's handle ledger and nothing may have been freed twice.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GSRoot/Memory.hpp"
#include "GSRoot/MemoryLedger.hpp"
#include "QbTesting.hpp"
#include "project/ProjectState.hpp"

namespace DG {
struct DialogState;
}

namespace qbtest {

// The tolerance of the tests' length comparisons, and pi.
inline constexpr double Eps = 1e-9;
inline constexpr double Pi = std::numbers::pi;

// Script actions of the scripted user.
nlohmann::json Menu(int item = 1);
nlohmann::json Ok(int dialog);
nlohmann::json Cancel(int dialog);
nlohmann::json Click(double x, double y);
nlohmann::json ClickElement(const std::string& guid, double x, double y);
nlohmann::json Escape();
nlohmann::json ClickItem(int dialog, int item);
nlohmann::json SetItem(int dialog, int item, const nlohmann::json& value);

// A project with one story at level 0, the host's built-in parts of the list, the elements and
// the selection (guids).
nlohmann::json StoryProject(const std::vector<std::string>& parts, const std::vector<nlohmann::json>& elements,
                            const std::vector<std::string>& selection = {});

// A value of a preference block at a byte offset; reading past the block's end answers 0 and
// writing past it changes nothing.
template <typename T>
T ValueAt(const std::vector<char>& block, size_t offset)
{
    T value{};
    if (offset + sizeof(T) <= block.size())
        std::memcpy(&value, block.data() + offset, sizeof(T));
    return value;
}

template <typename T>
void SetValueAt(std::vector<char>& block, size_t offset, T value)
{
    if (offset + sizeof(T) <= block.size())
        std::memcpy(block.data() + offset, &value, sizeof(T));
}

// The value of a placed object's parameter (NaN / "" when it has none of that kind).
double Number(const sim::project::StoredElement& object, const std::string& name);
std::string Text(const sim::project::StoredElement& object, const std::string& name);

// What an add-on registers when the host loads it: its identity and its one menu (strings from
// list 32500, prompts from list 32520).
struct ExpectedRegistration {
    std::string name;
    std::string description;
    Int32 addOnType = 0;
    Int32 positionCode = 0;
    std::vector<std::string> menuStrings;
    std::vector<std::string> menuPrompts;
};

// The process window of a command over many steps: opened once with the title as its phase text
// over `maximum` steps, at `value` when it closed.
struct ExpectedProcessWindow {
    std::string title;
    Int32 maximum = 0;
    Int32 value = 0;
};

class AddOnTest : public testing::Test {
protected:
    // The harness of the deliverable <addOnName>.so; with loadOnSetUp false the test loads it
    // itself (after its project, with Open).
    explicit AddOnTest(std::string addOnName, bool loadOnSetUp = true);

    // Whether the tear-down expects every script action taken and none refused (tests that mean
    // to leave a refused answer check the script themselves).
    bool scriptDoneAtTearDown = true;

    std::unique_ptr<TempFolder> temp;
    std::unique_ptr<sim::Host> host;
    sim::AddOn* addOn = nullptr;

    void SetUp() override;
    void TearDown() override;

    // The host's options; by default a quiet host with its preferences in the test's folder.
    virtual sim::HostOptions Options() const { return QuietOptions(temp->Path()); }
    // A project loaded before the add-on (none by default).
    virtual nlohmann::json InitialProject() const { return nullptr; }
    // Loads the deliverable into the host (through dlopen); null with the reason in *error.
    virtual sim::AddOn* LoadAddOn(std::string* error);

    // A new host with empty preferences in a new folder (for each case of a table); the add-on is
    // loaded again when the harness loads it on set-up.
    void Fresh();
    // A new host on the same folder (the stored preferences kept), the add-on loaded again when
    // the harness loads it on set-up.
    void Restart();
    // Loads the project, then the add-on.
    void Open(const nlohmann::json& project);
    // Every script action was taken, none was refused.
    void ExpectScriptDone();

    // Runs the actions as the user does them.
    void Run(const std::vector<nlohmann::json>& actions);
    // Runs a script (an array of actions, or an object with an "actions" array).
    void RunScript(const nlohmann::json& script);
    // Runs the actions and expects each to be taken.
    void Act(const std::vector<nlohmann::json>& actions);
    // The add-on's menu command, its requests answered by the actions; answers its result.
    GSErrCode RunMenuCommand(const std::vector<nlohmann::json>& actions = {}, Int32 item = 1);

    sim::project::ProjectState& State() const;
    // The library index of a part of the host (0 when it is not loaded).
    Int32 LibIndexOf(const std::string& uniqueId) const;
    // The placed objects of a part, in creation order.
    std::vector<const sim::project::StoredElement*> ObjectsOf(const std::string& uniqueId) const;

    // Texts of the alerts the host showed.
    std::vector<std::string> AlertTexts() const;
    std::vector<std::string> ReportTexts() const;
    // Report lines written with an alert.
    std::vector<std::string> ReportAlerts() const;
    std::vector<std::string> UndoNames() const;
    // The point and polygon inputs asked for, as "kind: prompt".
    std::vector<std::string> InputPrompts() const;
    // The dialog of that resource id as it closed last (null when it was not shown), and how many
    // times it was shown.
    const DG::DialogState* LastDialog(short resourceId) const;
    int Shown(short resourceId) const;
    // The loaded add-on's identity and menu.
    void ExpectRegistration(const ExpectedRegistration& expected) const;
    // The process window as the host's commands left it: never opened (none expected), or run as
    // expected and closed.
    void ExpectProcessWindow(const std::optional<ExpectedProcessWindow>& expected) const;

    // The add-on's stored preference block, none when nothing is stored.
    std::optional<sim::StoredPreferences> StoredPreferences() const;
    // Its data (empty when none is stored) and version.
    std::vector<char> StoredBlock(Int32* version = nullptr) const;
    void StorePreferences(const std::vector<char>& block, Int32 version = 6400) const;

private:
    void NewHost(bool newFolder);

    std::string addOnName;
    bool loadOnSetUp;
    GS::MemoryLedger::Counts ledgerAtStart;
};

}  // namespace qbtest
