#include "PreferenceStore.hpp"

#include <cstring>
#include <fstream>
#include <iterator>

#include "UserFolders.hpp"

namespace sim {
namespace {

// File layout: "QBPF", int32 version, uint16 platform sign, uint16 0, int32 size, then the bytes.
constexpr char Magic[4] = {'Q', 'B', 'P', 'F'};
constexpr size_t HeaderSize = 16;

}  // namespace

std::filesystem::path PreferenceStore::DefaultFolder() { return HostConfigFolder() / "preferences"; }

std::filesystem::path PreferenceStore::PathOf(const std::string& key) const { return folder / (key + ".prefs"); }

std::optional<StoredPreferences> PreferenceStore::Read(const std::string& key) const
{
    std::ifstream in(PathOf(key), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), Magic, 4) != 0)
        return std::nullopt;
    StoredPreferences block;
    Int32 size = 0;
    std::memcpy(&block.version, bytes.data() + 4, 4);
    std::memcpy(&block.platformSign, bytes.data() + 8, 2);
    std::memcpy(&size, bytes.data() + 12, 4);
    if (size < 0 || static_cast<size_t>(size) != bytes.size() - HeaderSize)
        return std::nullopt;
    block.data.assign(bytes.begin() + HeaderSize, bytes.end());
    return block;
}

bool PreferenceStore::Write(const std::string& key, const StoredPreferences& block) const
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path target = PathOf(key);
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        char header[HeaderSize] = {};
        std::memcpy(header, Magic, 4);
        Int32 size = static_cast<Int32>(block.data.size());
        std::memcpy(header + 4, &block.version, 4);
        std::memcpy(header + 8, &block.platformSign, 2);
        std::memcpy(header + 12, &size, 4);
        out.write(header, HeaderSize);
        out.write(block.data.data(), static_cast<std::streamsize>(block.data.size()));
        if (!out.flush())
            return false;
    }
    std::filesystem::rename(temporary, target, ec);
    return !ec;
}

void PreferenceStore::Remove(const std::string& key) const
{
    std::error_code ec;
    std::filesystem::remove(PathOf(key), ec);
}

}  // namespace sim
