// hostsim: runs a deliverable in the simulated host with a script of user actions.
//
//   hostsim run ADDON [--project FILE] [--script FILE] [--out FILE] [common options]
//   hostsim import SCENE [--library DIR] [--script FILE] [--unanswered ok|cancel] [common options]
//
// The import answers its dialog with OK on the stored settings unless the script says otherwise:
// `--unanswered ok` (the default of import) closes a roll-down dialog that the script leaves
// without an answer with OK; `--unanswered cancel` (the default of run) with Cancel.
//
// Common options: --addons DIR (where the deliverables are), --prefs DIR (the preference folder),
// --data DIR (the host's special folders; by default a folder of this run alone, removed when it
// ends).
//
// Exit codes: 0 done (for import: a library part was saved); 1 the add-on reported a fault the script
// did not expect, or an import that showed an error alert or saved no library part; 2 bad command
// line, script or project; 3 the add-on could not be loaded.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "DG/DG.h"
#include "Host.hpp"
#include "ProjectFile.hpp"
#include "library/Libraries.hpp"

namespace fs = std::filesystem;

namespace {

// A folder that only this run uses, removed with everything in it when the run ends.
class RunFolder {
public:
    RunFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "hostsim-run-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path = pattern;
    }
    ~RunFolder()
    {
        std::error_code ec;
        if (!path.empty())
            fs::remove_all(path, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const fs::path& Path() const { return path; }

private:
    fs::path path;
};

int Usage(const std::string& message)
{
    std::cerr << "hostsim: " << message << "\n"
              << "usage: hostsim run ADDON [--project FILE] [--script FILE] [--out FILE]\n"
              << "       hostsim import SCENE [--library DIR] [--script FILE] [--unanswered ok|cancel]\n"
              << "options: --addons DIR  --prefs DIR  --data DIR\n";
    return 2;
}

struct CommandLine {
    std::string command;
    std::string subject;
    std::map<std::string, std::string> options;
};

bool Parse(int argc, char** argv, CommandLine& line, std::string& error)
{
    if (argc < 3) {
        error = "missing command or subject";
        return false;
    }
    line.command = argv[1];
    line.subject = argv[2];
    static const std::vector<std::string> known = {"--project", "--script", "--out",  "--library",
                                                   "--addons",  "--prefs",  "--data", "--unanswered"};
    for (int i = 3; i < argc; ++i) {
        std::string option = argv[i];
        if (std::find(known.begin(), known.end(), option) == known.end()) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        line.options[option] = argv[++i];
    }
    return true;
}

fs::path FindAddOn(const std::string& name, const CommandLine& line)
{
    if (fs::exists(name))
        return fs::path(name);
    fs::path folder = line.options.count("--addons") ? fs::path(line.options.at("--addons")) : fs::path(QB_ADDON_DIR);
    return folder / (name + ".so");
}

void PrintRun(sim::Host& host)
{
    for (const std::string& entry : host.Log().lines)
        std::cout << entry << "\n";
    for (const std::string& fault : host.User().Faults())
        std::cout << "[script fault] " << fault << "\n";
}

// An import succeeded when it saved a library part and showed no error alert.
int ImportOutcome(sim::Host& host)
{
    for (const sim::AlertRecord& alert : host.Alerts()) {
        if (alert.kind == DG_ERROR) {
            std::cerr << "hostsim: the import ended with the error \"" << alert.largeText << "\"\n";
            return 1;
        }
    }
    if (host.Get<sim::Libraries>().SavedPartCount() == 0) {
        std::cerr << "hostsim: the import saved no library part\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    CommandLine line;
    std::string error;
    if (!Parse(argc, argv, line, error))
        return Usage(error);
    if (line.command != "run" && line.command != "import")
        return Usage("unknown command " + line.command);

    sim::HostOptions options;
    options.drawProgress = true;
    const std::string unanswered =
        line.options.count("--unanswered") ? line.options["--unanswered"] : (line.command == "import" ? "ok" : "cancel");
    if (unanswered != "ok" && unanswered != "cancel")
        return Usage("--unanswered takes ok or cancel");
    options.acceptUnansweredRollDowns = unanswered == "ok";
    if (line.options.count("--prefs"))
        options.preferencesFolder = line.options["--prefs"];
    RunFolder runFolder;
    if (line.options.count("--data")) {
        options.dataFolder = line.options["--data"];
    } else if (runFolder.Path().empty()) {
        std::cerr << "hostsim: no folder for the run's data could be made; give one with --data\n";
        return 2;
    } else {
        options.dataFolder = runFolder.Path() / "data";
    }
    sim::Host host(options);

    if (line.options.count("--script")) {
        const std::string scriptFile = line.options["--script"];
        std::ifstream in(scriptFile);
        if (!in) {
            std::cerr << "hostsim: " << scriptFile << ": cannot be read\n";
            return 2;
        }
        try {
            host.User().PushScript(in);
        } catch (const std::exception& e) {
            std::cerr << "hostsim: " << scriptFile << ": malformed script: " << e.what() << "\n";
            return 2;
        }
    }
    if (line.options.count("--project")) {
        try {
            sim::LoadProject(host, fs::path(line.options["--project"]));
        } catch (const std::exception& e) {
            std::cerr << "hostsim: " << e.what() << "\n";
            return 2;
        }
    }

    if (line.options.count("--library")) {
        const fs::path folder = fs::absolute(line.options["--library"]);
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (!fs::is_directory(folder, ec)) {
            std::cerr << "hostsim: " << folder.string() << ": not a folder\n";
            return 2;
        }
        host.Get<sim::Libraries>().SetEmbeddedLibrary(folder);
    }

    const std::string addOnName = line.command == "import" ? "Scenova" : line.subject;
    sim::AddOn* addOn = host.Load(FindAddOn(addOnName, line), &error);
    if (addOn == nullptr) {
        std::cerr << "hostsim: " << error << "\n";
        return 3;
    }

    if (line.command == "import") {
        if (!fs::exists(line.subject)) {
            std::cerr << "hostsim: " << line.subject << ": no such scene file\n";
            return 2;
        }
        host.RunFileTypeCommand(IO::Location(fs::absolute(line.subject).c_str()));
    }
    host.RunScript();
    PrintRun(host);

    if (line.options.count("--out")) {
        try {
            sim::SaveProject(host, fs::path(line.options["--out"]));
        } catch (const std::exception& e) {
            std::cerr << "hostsim: " << e.what() << "\n";
            return 2;
        }
    }
    host.Unload(addOn);
    if (!host.User().Faults().empty())
        return 1;
    if (line.command == "import")
        return ImportOutcome(host);
    return 0;
}
