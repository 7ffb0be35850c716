// The simulated host application: it loads deliverables, hands them its function table, calls
// their entry points and commands, and holds everything the add-ons reach through the host.
#pragma once
#include <algorithm>
#include <filesystem>
#include <iosfwd>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "AddOn.hpp"
#include "DG/DGBackend.hpp"
#include "HostAPI/ShellBackend.hpp"
#include "PreferenceStore.hpp"
#include "Recorders.hpp"
#include "ScriptedUser.hpp"
#include "UserFolders.hpp"

namespace sim {

// The host needs a preferences folder and a data folder: the user's (UserFolders.hpp) unless given;
// a host made without either throws.
struct HostOptions {
    std::filesystem::path preferencesFolder = PreferenceStore::DefaultFolder();
    // The special folders of 'GSPF' and the embedded library; the add-on data folder gets one
    // sub-folder per add-on.
    std::filesystem::path dataFolder = HostDataFolder();
    // The embedded library; when empty, "Embedded Library" in the data folder.
    std::filesystem::path embeddedLibrary;
    // The temporary folder of 'GSPF'; when empty, "Temp" in the data folder.
    std::filesystem::path temporaryFolder;
    // Host functions to leave out of the table, as a host that lacks them would.
    std::set<std::string> omittedFunctions;
    // The server application id handed to AddOnIdentify.
    Int32 serverApplication = 1;
    // Sleeps requested by add-ons are recorded and then slept for this share of their length.
    double sleepScale = 1.0;
    // Draw the process window on the terminal (only when standard output is one).
    bool drawProgress = false;
    // A roll-down dialog (the UD library's) that the script leaves without an answer closes with
    // OK instead of Cancel: the user accepts what it shows. Other dialogs still close with Cancel.
    bool acceptUnansweredRollDowns = false;
    // The records of the run kept for tests to look at: every closed dialog, tab page and palette
    // with all its rows, and every event of the process window. Without them the host keeps what
    // the real one does: nothing of a tab page or palette once it is closed, and no history of
    // the process window; of a modal dialog, how it closed. A scene item view of a million rows
    // then costs the host nothing once its dialog is gone.
    bool keepsEveryRecord = true;
};

// A part of the host's state added by an area of the simulator (the element database, the
// libraries ...). Areas that take part in undo return a snapshot of their state.
class HostArea {
public:
    virtual ~HostArea();
    virtual std::shared_ptr<const void> Snapshot() const { return nullptr; }
    virtual void Restore(const std::shared_ptr<const void>& snapshot) { (void)snapshot; }
    // The add-on is about to go (after its AddOnRelease): drop what refers to its code.
    virtual void AddOnUnloading(class AddOn& addOn) { (void)addOn; }
};

// Areas that must exist from the host's start (to register their script actions, say) declare
// one of these at namespace scope: `const sim::HostStartup startup(StartMyArea);`. Every new
// host calls each start function once, at the end of its construction.
struct HostStartup {
    explicit HostStartup(void (*start)(class Host&));
};

struct OpenableFileType {
    AddOn* addOn = nullptr;
    const FileTypeRegistration* type = nullptr;
};

// A top-level script action that drives the host (run a menu command, edit an element ...).
using DriverAction = std::function<void(class Host&, const Action&)>;

class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    const HostOptions& Options() const { return options; }

    // Loads a deliverable: dlopen, the function table, AddOnIdentify, AddOnRegister, AddOnStart.
    // Answers null with the reason in *error when it cannot be loaded or refuses to be.
    AddOn* Load(const std::filesystem::path& file, std::string* error);
    // The same for a deliverable's code linked into this process (unit tests): its two kit functions
    // are passed in; `file` names it.
    AddOn* Attach(const std::filesystem::path& file, SetImportedFuncAddrsProc setImported,
                  GetExportedFuncAddrsProc getExported, std::string* error);
    // AddOnRelease, then the library is closed.
    void Unload(AddOn* addOn);
    const std::vector<std::unique_ptr<AddOn>>& AddOns() const { return addOns; }
    AddOn* FindAddOn(const std::string& nameOrFileStem) const;

    // Commands, as the user picks them. Each answers the handler's result (APIERR_GENERAL when an
    // exception escaped it, APIERR_BADPARS when nothing is registered for it).
    GSErrCode RunMenuCommand(AddOn& addOn, Int16 menuListId, Int32 itemIndex);
    // Finds the add-on and handler whose registered extension fits the file.
    GSErrCode RunFileTypeCommand(const IO::Location& file);
    // The file types the loaded add-ons can open (each with its handler installed), in the order
    // the add-ons were loaded and registered them.
    std::vector<OpenableFileType> OpenableFileTypes() const;
    // The first of them whose extensions take the file; null when none does. `opener`, when given,
    // gets the add-on.
    const FileTypeRegistration* FileTypeOf(const std::string& path, AddOn** opener = nullptr) const;

    // Calls into an add-on, guarded: an exception escaping it is reported, never a crash.
    GSErrCode CallAddOn(AddOn& addOn, const char* what, const std::function<GSErrCode()>& call);

    // Runs the script's driver actions one after another until the queue is empty.
    void RunScript();
    void AddDriver(const std::string& kind, DriverAction action) { drivers[kind] = std::move(action); }

    ScriptedUser& User() { return user; }
    ReportWindow& Report() { return report; }
    ProcessWindow& Progress() { return progress; }
    std::vector<UndoStep>& UndoSteps() { return undoSteps; }
    std::vector<AlertRecord>& Alerts() { return alerts; }
    std::vector<ChooserRecord>& Choosers() { return choosers; }
    ShellLog& Shell() { return shell; }
    Transcript& Log() { return transcript; }
    PreferenceStore& Preferences() { return preferences; }
    // What went wrong beside the add-ons' work that the user should hear of (preferences that
    // could not be read or saved ...), in order, each once.
    void Warn(std::string warning)
    {
        if (std::find(warnings.begin(), warnings.end(), warning) == warnings.end())
            warnings.push_back(std::move(warning));
    }
    const std::vector<std::string>& Warnings() const { return warnings; }

    // Undo of the last undo step, restoring every area that takes part. False when none is left.
    bool Undo();
    // Runs a command as one undo step (what HostRunUndoable does).
    GSErrCode RunUndoStep(AddOn& addOn, const std::string& name, const std::function<GSErrCode()>& command);

    // Faults a test asks for: the next `count` calls of the function (or "Dispatcher:CODE") answer
    // err (a function answering yes or no answers no). Throws for a name that cannot fail.
    void FailNext(const std::string& function, GSErrCode err, int count = 1);
    GSErrCode TakeFault(const std::string& function);
    int CallCount(const std::string& function) const;
    void CountCall(const std::string& function)
    {
        ++callCounts[function];
        if (recordingCalls)
            recordedCalls.push_back(function);
    }
    // Keeps the names of the host functions called from now on, in their order (for tests of the
    // order of calls).
    void RecordCalls() { recordingCalls = true; }
    const std::vector<std::string>& RecordedCalls() const { return recordedCalls; }

    // The host's areas, made on first use.
    template <typename Area>
    Area& Get()
    {
        auto found = areas.find(typeid(Area));
        if (found == areas.end())
        {
            found = areas.emplace(typeid(Area), std::make_unique<Area>(*this)).first;
            AreaCreated(typeid(Area), *found->second);
        }
        return static_cast<Area&>(*found->second);
    }

    // The add-on whose code is running (during a command), or null.
    AddOn* ActiveAddOn() const { return active; }
    std::filesystem::path AddOnDataFolder(const AddOn& addOn) const;

    void ShowProgress();
    // Writes the transcript's lines so far to `out`, and from then on each line as it comes, in
    // place of keeping them in Log().lines; a line goes above the process window drawn on the
    // terminal.
    void StreamTranscript(std::ostream& out);

private:
    void WriteTranscriptLine(std::ostream& out, const std::string& line);
    bool progressDrawn = false;  // the process window stands on the terminal's last line

    HostOptions options;
    std::vector<std::unique_ptr<AddOn>> addOns;
    std::vector<HostFunctionEntry> table;
    ScriptedUser user;
    ReportWindow report;
    ProcessWindow progress;
    std::vector<UndoStep> undoSteps;
    std::vector<std::map<std::type_index, std::shared_ptr<const void>>> undoSnapshots;
    std::vector<AlertRecord> alerts;
    std::vector<ChooserRecord> choosers;
    ShellLog shell;
    Transcript transcript;
    PreferenceStore preferences;
    std::vector<std::string> warnings;
    std::map<std::string, std::vector<GSErrCode>> faults;
    std::map<std::string, int> callCounts;
    bool recordingCalls = false;
    std::vector<std::string> recordedCalls;
    std::map<std::type_index, std::unique_ptr<HostArea>> areas;
    std::map<std::string, DriverAction> drivers;
    // An area made inside an undo step keeps its fresh state for that step's undo.
    void AreaCreated(std::type_index type, const HostArea& area);

    AddOn* Start(const std::filesystem::path& file, void* library, SetImportedFuncAddrsProc setImported,
                 GetExportedFuncAddrsProc getExported, std::string* error);

    std::unique_ptr<DG::Backend> dialogBackend;
    std::unique_ptr<HostShell::Backend> shellBackend;
    AddOn* active = nullptr;
    int undoDepth = 0;
    std::map<std::type_index, std::shared_ptr<const void>>* openStepSnapshot = nullptr;
};

// The host that is running (one at a time in a process).
Host* CurrentHost();

}  // namespace sim
