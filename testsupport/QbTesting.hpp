// Helpers that tests across the project share: a temporary folder per test, the path of a built
// deliverable, a host whose preferences and data live in that folder, and this process's memory
// figures.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "Host.hpp"
#include "HostAPI/HostErrors.h"

namespace qbtest {

// Whether the tests are built under the address sanitizer, whose own memory and shadow of all
// memory are no program's, and which cannot run under an address-space limit.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UnderAddressSanitizer = true;
#else
inline constexpr bool UnderAddressSanitizer = false;
#endif

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

// The built deliverable of that name (Name.so in the build's add-on folder).
std::filesystem::path AddOnPath(const std::string& name);
// The built test add-on of that name (Name.so in the folder of add-ons only tests load).
std::filesystem::path TestAddOnPath(const std::string& name);

// Options for a host that keeps its preferences and data under `folder`, never sleeps for real
// and draws nothing.
sim::HostOptions QuietOptions(const std::filesystem::path& folder);

// Writes a text file (creating its folder) and answers its path.
std::filesystem::path WriteFile(const std::filesystem::path& file, const std::string& content);

// A figure of this process's status ("VmRSS", "VmHWM", "VmSize" ...) in bytes; 0 when there is
// no such line.
std::uint64_t StatusBytes(const std::string& field);

}  // namespace qbtest
