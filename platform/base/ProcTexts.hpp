// The kernel's texts under /proc and /sys, as the memory readers of the platform and Scenova
// and the tests read them.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The file's whole text; empty when it cannot be read. (The kernel's files give no size before
// they are read, so they are read to their end.)
std::string kernelText(const std::filesystem::path& file);

// A "Name:   1234 kB" line's figure in bytes, from a process's status or the machine's meminfo;
// empty when the text has no such line or the line no figure. The name is matched whole.
std::optional<std::uint64_t> kilobyteField(std::string_view text, std::string_view name);
