// hostsim: runs a deliverable in the simulated host with a script of user actions. `hostsim --help`
// tells how (HelpText.cpp). Every command line ends with a message and an exit code, never an
// abort: what it names is checked before anything runs (exit 2), an add-on that is not there or
// cannot be loaded is exit 3, a run that fails says why on its last line of standard error
// (exit 1), and a stopped run says so, tidied up (128 + the signal).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "AddOnLookup.hpp"
#include "CommandLine.hpp"
#include "HelpText.hpp"
#include "Host.hpp"
#include "HostAllocator.hpp"
#include "PathChecks.hpp"
#include "ProjectFile.hpp"
#include "RunFolder.hpp"
#include "RunOutcome.hpp"
#include "StopSignals.hpp"
#include "UserFolders.hpp"
#include "library/Libraries.hpp"

namespace fs = std::filesystem;

namespace {

using hostsim::CommandLine;

// A command line that cannot be run: one line, as every fault found before the run.
int Usage(const std::string& message)
{
    std::cerr << "hostsim: " << message << "; hostsim --help tells more\n";
    return 2;
}

int Fail(int exitCode, const std::string& line)
{
    std::cerr << "hostsim: " << line << "\n";
    return exitCode;
}

const std::string* Option(const CommandLine& line, const std::string& name)
{
    auto found = line.options.find(name);
    return found == line.options.end() ? nullptr : &found->second;
}

// The first fault of the paths the command line names, before anything is made.
std::string PathProblem(const CommandLine& line)
{
    std::string problem;
    auto check = [&](const char* option, auto test, const char* what) {
        if (const std::string* value = Option(line, option); value != nullptr && problem.empty())
            problem = test(*value, what);
    };
    if (line.command == "import")
        problem = hostsim::FileProblem(line.subject, "scene file");
    check("--script", hostsim::FileProblem, "script");
    check("--project", hostsim::FileProblem, "project file");
    check("--out", hostsim::TargetProblem, "project file");
    check("--addons", hostsim::FolderProblem, "add-on folder");
    check("--library", hostsim::FolderToBeProblem, "library folder");
    check("--data", hostsim::FolderToBeProblem, "data folder");
    check("--prefs", hostsim::FolderToBeProblem, "preferences folder");
    return problem;
}

// The folders the host keeps from run to run: the options', else the user's (UserFolders.hpp).
// False, with the line that says why, when the user has no home folder to put them in.
bool ChooseFolders(const CommandLine& line, sim::HostOptions& options, std::string& problem)
{
    const std::string* prefs = Option(line, "--prefs");
    const std::string* data = Option(line, "--data");
    options.preferencesFolder = prefs != nullptr ? fs::path(*prefs) : sim::PreferenceStore::DefaultFolder();
    options.dataFolder = data != nullptr ? fs::path(*data) : sim::HostDataFolder();
    if (!options.preferencesFolder.empty() && !options.dataFolder.empty())
        return true;
    sim::HomeFolder(&problem);
    problem = "no home folder for the data and the preferences: " + problem + "; set HOME, or give --data and --prefs";
    return false;
}

// The file types the loaded add-ons open, as ".fbx (Autodesk FBX), .obj ...".
std::string OpenedFileTypes(const sim::Host& host)
{
    std::string list;
    for (const sim::OpenableFileType& openable : host.OpenableFileTypes())
        for (const std::string& extension : openable.type->Extensions())
            list += (list.empty() ? "." : ", .") + extension +
                    (openable.type->name.empty() ? "" : " (" + openable.type->name + ")");
    return list.empty() ? "none" : list;
}

// After the transcript, which was printed as it came: the script's faults.
void PrintFaults(sim::Host& host)
{
    for (const std::string& fault : host.User().Faults())
        std::cout << "[script fault] " << fault << "\n";
    std::cout.flush();
}

int Run(const CommandLine& line)
{
    const bool import = line.command == "import";
    const std::string* unansweredOption = Option(line, "--unanswered");
    const std::string unanswered = unansweredOption != nullptr ? *unansweredOption : (import ? "ok" : "cancel");
    if (unanswered != "ok" && unanswered != "cancel")
        return Usage("--unanswered takes ok or cancel");
    if (std::string problem = PathProblem(line); !problem.empty())
        return Fail(2, problem);

    const std::string* addOnFolder = Option(line, "--addons");
    const fs::path addOns = addOnFolder != nullptr ? fs::path(*addOnFolder) : fs::path(QB_ADDON_DIR);
    const hostsim::AddOnLookup addOnFile =
        hostsim::FindAddOn(import ? "Scenova" : line.subject, addOns, addOnFolder == nullptr);
    if (addOnFile.file.empty())
        return Fail(addOnFile.exitCode, addOnFile.problem);

    sim::HostOptions options;
    std::string problem;
    if (!ChooseFolders(line, options, problem))
        return Fail(2, problem);
    options.drawProgress = true;
    options.keepsEveryRecord = false;  // nothing is kept that only tests look at
    options.acceptUnansweredRollDowns = unanswered == "ok";
    hostsim::RunFolder runFolder;
    if (runFolder.Path().empty())
        return Fail(2, runFolder.Problem());
    options.temporaryFolder = runFolder.Path() / "Temp";
    if (const std::string* library = Option(line, "--library")) {
        std::error_code error;
        options.embeddedLibrary = fs::absolute(*library, error);
        fs::create_directories(options.embeddedLibrary, error);
        if (!fs::is_directory(options.embeddedLibrary, error))
            return Fail(2, *library + ": the library folder cannot be made" + (error ? ": " + error.message() : ""));
    }
    sim::Host host(options);

    if (const std::string* script = Option(line, "--script")) {
        std::ifstream in(*script);
        try {
            host.User().PushScript(in);
        } catch (const std::exception& e) {
            return Fail(2, *script + ": malformed script: " + e.what());
        }
    }
    if (const std::string* project = Option(line, "--project")) {
        try {
            sim::LoadProject(host, fs::path(*project));
        } catch (const std::exception& e) {
            return Fail(2, e.what());
        }
    }
    // A project may name its own embedded library; the command line's wins.
    if (!options.embeddedLibrary.empty())
        host.Get<sim::Libraries>().SetEmbeddedLibrary(options.embeddedLibrary);

    std::string error;
    sim::AddOn* addOn = host.Load(addOnFile.file, &error);
    if (addOn == nullptr)
        return Fail(3, error);

    std::error_code absoluteError;
    const fs::path scene = import ? fs::absolute(line.subject, absoluteError) : fs::path();
    if (import && host.FileTypeOf(scene.string()) == nullptr)
        return Fail(2, line.subject + ": no add-on imports this type of file; the types that can be imported: " +
                           OpenedFileTypes(host));
    std::cout << "[library] parts are saved in " << host.Get<sim::Libraries>().EmbeddedLibrary().string() << std::endl;
    host.StreamTranscript(std::cout);  // printed as the run goes, not kept
    if (import)
        host.RunFileTypeCommand(IO::Location(scene.c_str()));
    host.RunScript();
    PrintFaults(host);

    std::string saveFailure;
    if (const std::string* out = Option(line, "--out")) {
        try {
            sim::SaveProject(host, fs::path(*out));
        } catch (const std::exception& e) {
            saveFailure = e.what();
        }
    }
    host.Unload(addOn);
    for (const std::string& warning : host.Warnings())
        std::cerr << "hostsim: warning: " << warning << "\n";
    hostsim::RunOutcome outcome = hostsim::OutcomeOf(host, import);
    for (const std::string& reason : outcome.reasons)
        std::cerr << "hostsim: " << reason << "\n";
    if (!saveFailure.empty())
        return Fail(1, saveFailure);
    return outcome.exitCode;
}

}  // namespace

int main(int argc, char** argv)
{
    sim::UseHostAllocator();
    CommandLine line;
    std::string error;
    if (!hostsim::ParseCommandLine(argc, argv, line, error))
        return Usage(error);
    if (line.help) {
        std::cout << hostsim::HelpText();
        return 0;
    }
    if (line.command != "run" && line.command != "import")
        return Usage("unknown command " + line.command);
    // A stop (Ctrl-C, SIGTERM, SIGHUP) ends the run as any end does, tidied up, with 128 + the signal.
    hostsim::StopOnSignals();
    // What no check foresaw still ends with a line, and the run's folder is removed on the way out.
    try {
        return hostsim::EndUnlessStopped(Run(line));
    } catch (const std::exception& e) {
        return hostsim::EndUnlessStopped(Fail(1, std::string("the run stopped: ") + e.what()));
    }
}
