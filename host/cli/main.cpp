// hostsim: runs a deliverable in the simulated host with a script of user actions. `hostsim --help`
// tells how (HelpText.cpp).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "CommandLine.hpp"
#include "DG/DG.h"
#include "HelpText.hpp"
#include "Host.hpp"
#include "ProjectFile.hpp"
#include "library/Libraries.hpp"

namespace fs = std::filesystem;

namespace {

using hostsim::CommandLine;

// A folder that only this run uses, removed with everything in it when the run ends: the host's
// temporary folder.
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
    std::cerr << "hostsim: " << message << "\n" << hostsim::UsageText() << "hostsim --help tells more\n";
    return 2;
}

fs::path FindAddOn(const std::string& name, const CommandLine& line)
{
    if (fs::exists(name))
        return fs::path(name);
    fs::path folder = line.options.count("--addons") ? fs::path(line.options.at("--addons")) : fs::path(QB_ADDON_DIR);
    return folder / (name + ".so");
}

// The file types the loaded add-ons open, as ".fbx (Autodesk FBX), .obj ...".
std::string OpenedFileTypes(const sim::Host& host)
{
    std::string list;
    for (const auto& addOn : host.AddOns()) {
        for (const sim::FileTypeRegistration& type : addOn->fileTypes) {
            if (addOn->FileTypeHandler(type) == nullptr)
                continue;
            for (const std::string& extension : type.Extensions())
                list += (list.empty() ? "." : ", .") + extension + (type.name.empty() ? "" : " (" + type.name + ")");
        }
    }
    return list.empty() ? "none" : list;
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
    if (!hostsim::ParseCommandLine(argc, argv, line, error))
        return Usage(error);
    if (line.help) {
        std::cout << hostsim::HelpText();
        return 0;
    }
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
    if (line.options.count("--data"))
        options.dataFolder = line.options["--data"];
    RunFolder runFolder;
    if (!runFolder.Path().empty())
        options.temporaryFolder = runFolder.Path() / "Temp";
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

    const fs::path scene = line.command == "import" ? fs::absolute(line.subject) : fs::path();
    if (line.command == "import") {
        if (!fs::exists(scene)) {
            std::cerr << "hostsim: " << line.subject << ": no such scene file\n";
            return 2;
        }
        if (host.FileTypeOf(scene.string()) == nullptr) {
            std::cerr << "hostsim: " << line.subject << ": no add-on imports this type of file; the types that can be "
                      << "imported: " << OpenedFileTypes(host) << "\n";
            return 2;
        }
    }
    std::cout << "[library] parts are saved in " << host.Get<sim::Libraries>().EmbeddedLibrary().string() << std::endl;
    if (line.command == "import")
        host.RunFileTypeCommand(IO::Location(scene.c_str()));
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
