// What the fuzz harnesses share: a quiet host whose preferences and data live in a folder of the
// process, and the guard that keeps a harness's expected refusals from counting as findings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "Host.hpp"

namespace fuzzing {

// A folder of this process under the temporary folder, removed at exit.
const std::filesystem::path& ProcessFolder();

// A fresh host on the process folder: no sleeping, no drawing, unanswered dialogs cancelled.
std::unique_ptr<sim::Host> MakeHost();

// Keeps the add-on file mapped for the life of the process: the fuzzer's coverage counters live in
// its code, so a host that unloads it must not unmap it.
void KeepMapped(const std::filesystem::path& file);

// The bytes as text.
inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// The seed corpus folder of a harness under `root` (made when missing).
std::filesystem::path SeedFolder(const std::filesystem::path& root, const std::string& harness);
void WriteSeed(const std::filesystem::path& folder, const std::string& name, const std::string& bytes);

// The small add-ons whose preference records the harness feeds, in selector order.
inline constexpr const char* SmallAddOns[] = {"Eavesline", "Crestcap", "Roomtag", "Egresspath", "Braceframe"};

}  // namespace fuzzing
