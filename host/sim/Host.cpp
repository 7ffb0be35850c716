/*
 * Runs add-ons in a simulated host. Load opens a library with dlopen, or Attach takes entry points
 * already in the process. Start hands over the function table and calls identify, register and
 * start through CallAddOn, which turns escaping exceptions into reported APIERR_GENERAL answers.
 * RunScript feeds the scripted user's actions to registered drivers or to the built-in menu, file
 * type and undo kinds. RunUndoStep snapshots every area so Undo can restore it, and FailNext
 * queues errors that the thunks take per function name. The constructor installs runningHost and
 * the process-wide dialog and shell backends; the destructor removes them.
 */
#include "Host.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

#include "Backends.hpp"
#include "FunctionRegistry.hpp"
#include "GSRoot/Exceptions.hpp"
#include "HostAPI/HostErrors.h"
#include "HostAPI/ShellBackend.hpp"
#include "JsonNumbers.hpp"

namespace sim {
namespace {

// Set by each Host constructor; a destructor clears it only if it still points at that host.
Host* runningHost = nullptr;

// A function-local static, so HostStartup objects in other files can append during load; every
// Host constructor runs the whole list.
std::vector<void (*)(Host&)>& StartFunctions()
{
    static std::vector<void (*)(Host&)> functions;
    return functions;
}

std::string LowerExtension(const std::string& path)
{
    auto slash = path.find_last_of("/\\");
    auto dot = path.rfind('.');
    // A dot before the last separator belongs to a folder. "/x.d/name" has no extension, while
    // "/x/Model.FBX" gives "fbx".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

}  // namespace

HostArea::~HostArea() = default;

HostStartup::HostStartup(void (*start)(Host&)) { StartFunctions().push_back(start); }

Host* CurrentHost() { return runningHost; }

// preferences is built from options.preferencesFolder before the body below checks that folder for
// emptiness.
Host::Host(HostOptions opts) : options(std::move(opts)), preferences(options.preferencesFolder)
{
    if (options.preferencesFolder.empty() || options.dataFolder.empty()) {
        // The exception message carries the text HomeFolder writes into problem. It names the data
        // folder when that one is empty, and the preferences folder otherwise.
        std::string problem;
        HomeFolder(&problem);
        throw std::invalid_argument(std::string("the host has no ") + (options.dataFolder.empty() ? "data" : "preferences") +
                                    " folder: " + problem);
    }
    runningHost = this;
    // Functions named in omittedFunctions are left out of the table each add-on receives; the rest
    // keep registry order.
    for (const HostFunctionEntry& entry : AllFunctions().Entries())
        if (options.omittedFunctions.count(entry.name) == 0)
            table.push_back(entry);
    user.SetDriverKinds([this](const std::string& kind) {
        // The built-in kinds are always accepted; other kinds are accepted only while a driver for
        // them is registered.
        return kind == "menu" || kind == "fileType" || kind == "undo" || drivers.count(kind) != 0;
    });
    user.SetNoteSink([this](std::string note) { transcript.Add(std::move(note)); });
    dialogBackend = MakeDialogBackend(*this);
    shellBackend = MakeShellBackend(*this);
    DG::SetBackend(dialogBackend.get());
    HostShell::SetBackend(shellBackend.get());
    // Startup functions run last, so they find the function table and both backends in place.
    for (auto start : StartFunctions())
        start(*this);
}

Host::~Host()
{
    // Add-ons are unloaded newest first and before areas are cleared, so each area still receives
    // AddOnUnloading.
    while (!addOns.empty())
        Unload(addOns.back().get());
    areas.clear();
    // The dialog backend is cleared only if no other backend has replaced it; the shell backend is
    // always cleared.
    if (DG::CurrentBackend() == dialogBackend.get())
        DG::SetBackend(nullptr);
    HostShell::SetBackend(nullptr);
    if (runningHost == this)
        runningHost = nullptr;
}

AddOn* Host::Load(const std::filesystem::path& file, std::string* error)
{
    // RTLD_NOW resolves every symbol at load. An unresolved import therefore fails here with
    // dlerror's text, not at its first call.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        if (error != nullptr)
            *error = file.string() + ": cannot be loaded: " + dlerror();
        return nullptr;
    }
    auto setImported = reinterpret_cast<SetImportedFuncAddrsProc>(dlsym(library, "SetImportedFuncAddrs"));
    auto getExported = reinterpret_cast<GetExportedFuncAddrsProc>(dlsym(library, "GetExportedFuncAddrs"));
    AddOn* addOn = Start(file, library, setImported, getExported, error);
    // Start never closes the library, so the handle is closed here when Start refuses the add-on.
    if (addOn == nullptr)
        dlclose(library);
    return addOn;
}

AddOn* Host::Attach(const std::filesystem::path& file, SetImportedFuncAddrsProc setImported,
                    GetExportedFuncAddrsProc getExported, std::string* error)
{
    // No library handle is kept, so Unload will not call dlclose for an attached add-on.
    return Start(file, nullptr, setImported, getExported, error);
}

AddOn* Host::Start(const std::filesystem::path& file, void* library, SetImportedFuncAddrsProc setImported,
                   GetExportedFuncAddrsProc getExported, std::string* error)
{
    auto fail = [&](const std::string& why) -> AddOn* {
        if (error != nullptr)
            *error = file.string() + ": " + why;
        return nullptr;
    };
    if (setImported == nullptr || getExported == nullptr)
        return fail("is not an add-on (no SetImportedFuncAddrs or GetExportedFuncAddrs)");

    auto addOn = std::make_unique<AddOn>();
    addOn->file = file;
    addOn->library = library;
    addOn->host = this;
    // The add-on receives a pointer into table's storage along with the entry count.
    HostFunctionTable functionTable{static_cast<UInt32>(table.size()), table.data()};
    if (getExported(&addOn->entry) != NoError || addOn->entry.identify == nullptr)
        return fail("did not hand over its entry points");
    // The token handed over is the AddOn record itself, which AddOnOf casts back on every host
    // call.
    setImported(&functionTable, addOn.get());
    addOn->resources = addOn->entry.resources != nullptr ? addOn->entry.resources() : nullptr;

    AddOn& ref = *addOn;
    // The record joins addOns before AddOnIdentify runs. If identify throws, CallAddOn catches the
    // exception, addOnType stays 0 and the record is popped again.
    addOns.push_back(std::move(addOn));

    HostEnvirParams envir{};
    envir.serverApplication = options.serverApplication;
    CallAddOn(ref, "AddOnIdentify", [&] {
        ref.addOnType = ref.entry.identify(&envir);
        return NoError;
    });
    if (ref.addOnType == 0) {
        addOns.pop_back();
        return fail("refused to load here (AddOnIdentify answered 0)");
    }
    // strnlen keeps the copy within the array even when the name fills it without a terminating
    // zero.
    ref.name.assign(envir.addOnName, strnlen(envir.addOnName, sizeof envir.addOnName));
    ref.description.assign(envir.addOnDescription, strnlen(envir.addOnDescription, sizeof envir.addOnDescription));
    transcript.Add("[load] " + ref.name + " (" + file.filename().string() + ")");

    // Failures of register and start are only written to the transcript; the add-on stays loaded
    // and counts as started.
    GSErrCode err = CallAddOn(ref, "AddOnRegister", [&] { return ref.entry.registerInterface(); });
    if (err != NoError)
        transcript.Add("[load] AddOnRegister answered " + std::to_string(err));
    err = CallAddOn(ref, "AddOnStart", [&] { return ref.entry.initialize(); });
    if (err != NoError)
        transcript.Add("[load] AddOnStart answered " + std::to_string(err));
    // started is what lets Unload call AddOnRelease.
    ref.started = true;
    return &ref;
}

void Host::Unload(AddOn* addOn)
{
    auto found = std::find_if(addOns.begin(), addOns.end(), [&](const auto& a) { return a.get() == addOn; });
    // A pointer that is not one of this host's add-ons is ignored.
    if (found == addOns.end())
        return;
    if (addOn->started && addOn->entry.freeData != nullptr)
        CallAddOn(*addOn, "AddOnRelease", [&] { return addOn->entry.freeData(); });
    // Areas hear of the unload after AddOnRelease, while the record and its library still exist.
    for (auto& [type, area] : areas)
        area->AddOnUnloading(*addOn);
    // The handle is read before erase destroys the record.
    void* library = addOn->library;
    addOns.erase(found);
    if (library != nullptr)
        dlclose(library);
}

AddOn* Host::FindAddOn(const std::string& nameOrFileStem) const
{
    for (const auto& addOn : addOns) {
        std::string stem = addOn->file.stem().string();
        // Example: "libfoo.so" matches "foo" and "libfoo", besides the name the add-on reported.
        if (stem.starts_with("lib"))
            stem = stem.substr(3);
        if (addOn->name == nameOrFileStem || stem == nameOrFileStem || addOn->file.stem() == nameOrFileStem)
            return addOn.get();
    }
    return nullptr;
}

GSErrCode Host::CallAddOn(AddOn& addOn, const char* what, const std::function<GSErrCode()>& call)
{
    // active is saved and restored rather than cleared. A call made while another add-on call is
    // running therefore hands control back to the outer one.
    AddOn* previous = active;
    active = &addOn;
    GSErrCode result = APIERR_GENERAL;
    std::string escaped;
    try {
        result = call();
    } catch (const GS::OutOfMemoryException&) {
        escaped = "out of memory";
    } catch (const std::exception& e) {
        escaped = e.what();
    } catch (...) {
        escaped = "unknown exception";
    }
    active = previous;
    // An escaped exception goes to the report window, the transcript and the user's faults, and
    // the caller sees APIERR_GENERAL.
    if (!escaped.empty()) {
        std::string line = "Host: an exception escaped " + (addOn.name.empty() ? addOn.file.filename().string() : addOn.name) +
                           " in " + what + ": " + escaped;
        report.lines.push_back({line, false});
        transcript.Add("[report] " + line);
        user.RecordFault(line);
        result = APIERR_GENERAL;
    }
    return result;
}

GSErrCode Host::RunMenuCommand(AddOn& addOn, Int16 menuListId, Int32 itemIndex)
{
    MenuRegistration* menu = addOn.FindMenu(menuListId);
    // Without a registered handler the add-on is not called; the user gets a fault and the caller
    // gets APIERR_BADPARS.
    if (menu == nullptr || menu->handler == nullptr) {
        user.RecordFault("menu " + std::to_string(menuListId) + " of " + addOn.name + " has no handler");
        return APIERR_BADPARS;
    }
    HostMenuParams params{};
    params.menuResID = menuListId;
    params.itemIndex = itemIndex;
    transcript.Add("[menu] " + addOn.name + " " + std::to_string(menuListId) + "/" + std::to_string(itemIndex));
    return CallAddOn(addOn, "AddOnMenuCommand", [&] { return menu->handler(&params); });
}

GSErrCode Host::RunFileTypeCommand(const IO::Location& file)
{
    AddOn* addOn = nullptr;
    const FileTypeRegistration* type = FileTypeOf(file.ToUtf8Path(), &addOn);
    if (type == nullptr) {
        user.RecordFault("no add-on registered a file type for " + file.ToUtf8Path());
        return APIERR_BADPARS;
    }
    // The add-on gets its own copy of the location, not the caller's.
    IO::Location copy = file;
    HostFileTypeParams params{type->refCon, static_cast<Int32>(type->methodFlags), &copy};
    transcript.Add("[file] " + addOn->name + " opens " + file.ToUtf8Path());
    // FileTypeHandler cannot be null here, because FileTypeOf only looks at the types
    // OpenableFileTypes kept.
    return CallAddOn(*addOn, "AddOnFileTypeCommand", [&] { return addOn->FileTypeHandler(*type)(&params); });
}

std::vector<OpenableFileType> Host::OpenableFileTypes() const
{
    // Only types with an installed handler count; the returned pointers point into each add-on's
    // fileTypes list.
    std::vector<OpenableFileType> types;
    for (const auto& addOn : addOns)
        for (const FileTypeRegistration& type : addOn->fileTypes)
            if (addOn->FileTypeHandler(type) != nullptr)
                types.push_back({addOn.get(), &type});
    return types;
}

const FileTypeRegistration* Host::FileTypeOf(const std::string& path, AddOn** opener) const
{
    const std::string ext = LowerExtension(path);
    if (ext.empty())
        return nullptr;
    // Add-ons are searched in load order and types in registration order, and the first type
    // listing the extension wins. For example, "scan.FBX" matches a type registered as "fbx;".
    for (const OpenableFileType& openable : OpenableFileTypes()) {
        const std::vector<std::string> extensions = openable.type->Extensions();
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end())
            continue;
        if (opener != nullptr)
            *opener = openable.addOn;
        return openable.type;
    }
    return nullptr;
}

void Host::RunScript()
{
    // Registered drivers are tried before the built-in kinds, so a driver named "menu" would take
    // menu actions.
    while (auto action = user.PopFront()) {
        std::string kind = ScriptedUser::KindOf(*action);
        auto driver = drivers.find(kind);
        if (driver != drivers.end()) {
            driver->second(*this, *action);
        } else if (kind == "menu") {
            // With no "addon" field, the first loaded add-on is used.
            AddOn* addOn = addOns.empty() ? nullptr : addOns.front().get();
            if (action->contains("addon"))
                addOn = FindAddOn(action->at("addon").get<std::string>());
            if (addOn == nullptr) {
                user.RecordFault("menu action for an add-on that is not loaded: " + action->dump());
                continue;
            }
            // The script's actions were checked against their kinds when they were queued.
            Int16 list = WholeField<Int16>(*action, "list", 0);
            // List 0 means the add-on's first registered menu; the item defaults to 1.
            if (list == 0 && !addOn->menus.empty())
                list = addOn->menus.front().menuListId;
            RunMenuCommand(*addOn, list, WholeField<Int32>(*action, "item", 1));
        } else if (kind == "fileType") {
            // A missing path gives an empty location, which has no extension, so
            // RunFileTypeCommand records a fault.
            RunFileTypeCommand(IO::Location(action->value("path", std::string()).c_str()));
        } else if (kind == "undo") {
            if (!Undo())
                user.RecordFault("undo with no undo step left");
        } else if (!user.PassOver(*action)) {
            // Reached for any other kind when PassOver answers false.
            user.RecordFault("no request of the add-on took the scripted answer " + action->dump());
        }
    }
}

bool Host::Undo()
{
    if (undoSnapshots.empty())
        return false;
    // Only areas that still exist are restored; snapshots of areas removed since then are dropped
    // with the step.
    for (auto& [type, snapshot] : undoSnapshots.back()) {
        auto area = areas.find(type);
        if (area != areas.end())
            area->second->Restore(snapshot);
    }
    undoSnapshots.pop_back();
    transcript.Add("[undo] " + undoSteps.back().name);
    // undoSteps and undoSnapshots grow and shrink together, one entry each per step.
    undoSteps.pop_back();
    return true;
}

GSErrCode Host::RunUndoStep(AddOn& addOn, const std::string& name, const std::function<GSErrCode()>& command)
{
    // A nested step adds nothing of its own, so one Undo reverts the outer command with everything
    // it contained.
    if (undoDepth > 0)  // a step inside a step belongs to the outer one
        return command();
    std::map<std::type_index, std::shared_ptr<const void>> snapshot;
    for (auto& [type, area] : areas)
        if (auto state = area->Snapshot())
            snapshot.emplace(type, std::move(state));
    ++undoDepth;
    // While the step is open, AreaCreated adds snapshots of areas the command creates into this
    // map.
    openStepSnapshot = &snapshot;
    GSErrCode result = APIERR_GENERAL;
    try {
        result = command();
    } catch (...) {
        // A throwing command leaves no step behind; the depth and the open snapshot are reset
        // before the exception is rethrown.
        --undoDepth;
        openStepSnapshot = nullptr;
        throw;
    }
    --undoDepth;
    openStepSnapshot = nullptr;
    // A step is recorded even when the command answered an error, and that error is kept with it.
    undoSteps.push_back({name, result, addOn.name});
    undoSnapshots.push_back(std::move(snapshot));
    transcript.Add("[undo step] " + name + (result == NoError ? "" : " (" + std::to_string(result) + ")"));
    return result;
}

void Host::AreaCreated(std::type_index type, const HostArea& area)
{
    if (openStepSnapshot == nullptr)
        return;
    // emplace keeps any snapshot already taken for the type.
    if (auto state = area.Snapshot())
        openStepSnapshot->emplace(type, std::move(state));
}

void Host::FailNext(const std::string& function, GSErrCode err, int count)
{
    // A fault under a name no add-on can call would never be taken, and the test asking for it
    // would prove nothing.
    if (!AllFunctions().Offers(function))
        throw std::invalid_argument("no host function can fail under the name " + function);
    // Each of count calls takes one err; a count of zero or below queues nothing.
    for (int i = 0; i < count; ++i)
        faults[function].push_back(err);
}

GSErrCode Host::TakeFault(const std::string& function)
{
    auto found = faults.find(function);
    if (found == faults.end() || found->second.empty())
        return NoError;
    // First queued, first taken: after FailNext("X", E, 2), the next two calls under X get E and
    // the third gets NoError.
    GSErrCode err = found->second.front();
    found->second.erase(found->second.begin());
    return err;
}

int Host::CallCount(const std::string& function) const
{
    auto found = callCounts.find(function);
    return found == callCounts.end() ? 0 : found->second;
}

std::filesystem::path Host::AddOnDataFolder(const AddOn& addOn) const
{
    return options.dataFolder / "AddOnData" / addOn.StorageKey();
}

void Host::StreamTranscript(std::ostream& out)
{
    for (const std::string& line : transcript.lines)
        WriteTranscriptLine(out, line);
    // Swapping with an empty vector frees the buffered lines' storage. Later lines go straight to
    // the sink, which holds a reference to out, so out must stay alive while the sink is set.
    std::vector<std::string>().swap(transcript.lines);
    transcript.SetSink([this, &out](const std::string& line) { WriteTranscriptLine(out, line); });
}

void Host::WriteTranscriptLine(std::ostream& out, const std::string& line)
{
    // The process window drawn on the terminal is cleared from its line and drawn again below.
    const bool overTheWindow = progressDrawn && &out == &std::cout;
    if (overTheWindow) {
        // A carriage return and the ANSI erase-line code wipe the drawn window.
        std::printf("\r\033[K");
        progressDrawn = false;
    }
    // stdout is flushed so text printed through printf reaches the terminal before the stream's
    // line.
    std::fflush(stdout);
    out << line << '\n';
    if (overTheWindow)
        ShowProgress();
}

void Host::ShowProgress()
{
    // Drawing happens only when options ask for it and stdout is a terminal.
    if (!options.drawProgress || !isatty(STDOUT_FILENO))
        return;
    if (!progress.open) {
        std::printf("\r\033[K");
        std::fflush(stdout);
        progressDrawn = false;
        return;
    }
    progressDrawn = true;
    // Until the add-on names a phase, the window shows its title alone, not an empty bar.
    if (progress.phaseText.empty() && progress.maximum == 0) {
        std::printf("\r\033[K%s", progress.title.c_str());
        std::fflush(stdout);
        return;
    }
    const int width = 30;
    // Example: value 5 of maximum 20 gives 5 * 30 / 20 = 7 marks and 23 spaces. clamp keeps values
    // outside 0 to maximum within the bar.
    int filled = progress.maximum > 0 ? std::clamp(progress.value * width / progress.maximum, 0, width) : 0;
    std::printf("\r\033[K%s [%s%s] %d/%d", progress.phaseText.c_str(), std::string(filled, '#').c_str(),
                std::string(width - filled, ' ').c_str(), progress.value, progress.maximum);
    std::fflush(stdout);
}

std::vector<std::string> ReportWindow::Texts() const
{
    std::vector<std::string> texts;
    for (const ReportLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

std::string AddOn::StorageKey() const
{
    // An add-on with a nonzero id pair is keyed by that pair, as in "00000012-00000003". Otherwise
    // it is keyed by its file stem without "lib", as in FindAddOn.
    if (resources != nullptr && (resources->mdid.developerId != 0 || resources->mdid.localId != 0)) {
        char key[32];
        std::snprintf(key, sizeof key, "%08X-%08X", resources->mdid.developerId, resources->mdid.localId);
        return key;
    }
    std::string stem = file.stem().string();
    return stem.starts_with("lib") ? stem.substr(3) : stem;
}

std::vector<std::string> FileTypeRegistration::Extensions() const
{
    std::vector<std::string> list;
    size_t start = 0;
    // Example: "FBX;obj;" gives "fbx" and "obj"; the empty piece after the last ';' is dropped.
    while (start <= extensions.size()) {
        size_t end = extensions.find(';', start);
        std::string item = extensions.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::transform(item.begin(), item.end(), item.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (!item.empty())
            list.push_back(item);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return list;
}

HostFileTypeCommandProc AddOn::FileTypeHandler(const FileTypeRegistration& type) const
{
    auto handler = fileTypeHandlers.find(type.refCon);
    // Handlers are matched to types by refCon alone.
    return handler == fileTypeHandlers.end() ? nullptr : handler->second;
}

MenuRegistration* AddOn::FindMenu(Int16 menuListId)
{
    // The first menu with the id wins.
    for (MenuRegistration& menu : menus)
        if (menu.menuListId == menuListId)
            return &menu;
    return nullptr;
}

}  // namespace sim
