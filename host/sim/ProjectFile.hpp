// The project as a JSON file. Each area of the host that keeps project state registers a section
// of the file with a loader and a saver; sections no area knows are kept as they were.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace sim {

class Host;

struct ProjectSection {
    std::string name;
    std::function<void(Host&, const nlohmann::json&)> load;
    std::function<nlohmann::json(Host&)> save;
};

// Registers a section once per process (areas call this from their registration function).
void RegisterProjectSection(ProjectSection section);

// Loads the file into the host; throws std::runtime_error naming the file and the fault.
void LoadProject(Host& host, const std::filesystem::path& file);
void LoadProject(Host& host, const nlohmann::json& project);
nlohmann::json SaveProject(Host& host);
void SaveProject(Host& host, const std::filesystem::path& file);

}  // namespace sim
