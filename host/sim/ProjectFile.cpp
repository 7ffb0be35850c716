#include "ProjectFile.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <stdexcept>
#include <vector>

#include "Host.hpp"
#include "JsonDocument.hpp"
#include "UnbrokenWork.hpp"

namespace sim {
namespace {

std::vector<ProjectSection>& Sections()
{
    static std::vector<ProjectSection> sections;
    return sections;
}

// What the loaded file held, so sections no area reads survive a save.
struct LoadedProject : HostArea {
    explicit LoadedProject(Host&) {}
    nlohmann::json content = nlohmann::json::object();
};

}  // namespace

void RegisterProjectSection(ProjectSection section)
{
    for (const ProjectSection& known : Sections())
        if (known.name == section.name)
            return;
    Sections().push_back(std::move(section));
}

void LoadProject(Host& host, const nlohmann::json& project)
{
    if (!project.is_object())
        throw std::runtime_error("the project is not a JSON object");
    host.Get<LoadedProject>().content = project;
    for (const ProjectSection& section : Sections()) {
        auto found = project.find(section.name);
        if (found != project.end())
            section.load(host, *found);
    }
}

void LoadProject(Host& host, const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    nlohmann::json project;
    try {
        project = ReadJsonDocument(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + e.what());
    } catch (const JsonTooDeep& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    try {
        LoadProject(host, project);
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

nlohmann::json SaveProject(Host& host)
{
    nlohmann::json project = host.Get<LoadedProject>().content;
    for (const ProjectSection& section : Sections())
        project[section.name] = section.save(host);
    return project;
}

// Written as it is serialized, never held whole as text. Indented two spaces a level: what was read
// is at most MaxJsonDepth deep, and what the areas save a few levels, so the indentation grows with
// the project's size, not with its depth times its size.
void SaveProject(Host& host, const std::filesystem::path& file)
{
    const nlohmann::json project = SaveProject(host);
    const UnbrokenWork work;  // a stop leaves the whole project written
    std::ofstream out(file, std::ios::trunc);
    if (!out || !(out << std::setw(2) << project << '\n').flush())
        throw std::runtime_error(file.string() + ": the project cannot be written: " + std::strerror(errno));
}

}  // namespace sim
