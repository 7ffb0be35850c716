/*
 * Gives each process one temporary folder, named for its process id and made on first use, which
 * every host from MakeHost shares for its preferences and data. Because of that, hosts made one
 * after another in a run can see each other's stored files. The remaining functions are thin
 * wrappers over dlopen and the file system.
 */
#include "FuzzSupport.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace fuzzing {
namespace {

struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("qbfuzz-" + std::to_string(::getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder()
    {
        // The error_code form keeps a failed removal at exit from throwing out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

const std::filesystem::path& ProcessFolder()
{
    static Folder folder;
    return folder.path;
}

std::unique_ptr<sim::Host> MakeHost()
{
    sim::HostOptions options;
    options.preferencesFolder = ProcessFolder() / "preferences";
    options.dataFolder = ProcessFolder() / "data";
    options.sleepScale = 0.0;
    options.drawProgress = false;
    return std::make_unique<sim::Host>(options);
}

void KeepMapped(const std::filesystem::path& file)
{
    // RTLD_NODELETE keeps the file mapped even after the host's own dlclose.
    if (dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE) == nullptr)
        __builtin_trap();  // the build is incomplete
}

std::filesystem::path SeedFolder(const std::filesystem::path& root, const std::string& harness)
{
    std::filesystem::path folder = root / harness;
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteSeed(const std::filesystem::path& folder, const std::string& name, const std::string& bytes)
{
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace fuzzing
