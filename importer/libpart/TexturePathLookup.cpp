/*
 * Resolves a texture path written with either separator and in any case against the real file
 * system. It splits the path into parts and walks them one at a time, from the root when the path
 * starts with a separator and from the current folder otherwise. Each part is taken as written
 * when it exists, else by a case-insensitive scan of the folder. The result is a path only when
 * the last part reached is a regular file.
 */
#include "TexturePathLookup.hpp"

#include <filesystem>
#include <vector>

#include "base/TextConversion.hpp"

namespace {

namespace fs = std::filesystem;

// Splits at every '/' or '\\', so a leading, doubled or trailing separator yields an empty part:
// "/a\\b" gives {"", "a", "b"}. An empty first part is what marks the path as absolute.
std::vector<std::string> partsOf(const std::string& path)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char c : path) {
        if (c == '/' || c == '\\') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// The entry of the folder named `name` as written or, failing that, without regard to case.
fs::path entryIgnoringCase(const fs::path& folder, const std::string& name)
{
    std::error_code error;
    const fs::path exact = folder / fs::path(name);
    if (fs::exists(exact, error))
        return exact;
    fs::path found;
    // A folder that cannot be read ends the scan with nothing found. Among case-insensitive
    // matches the smallest file name wins, so the result does not depend on the order the
    // directory lists them.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path candidate = entry->path().filename();
        if (sameTextIgnoringCase(candidate.string(), name) && (found.empty() || candidate < found.filename()))
            found = entry->path();
    }
    return found;
}

}  // namespace

std::string findFileIgnoringCase(const std::string& path)
{
    if (path.empty())
        return std::string();
    const std::vector<std::string> parts = partsOf(path);
    fs::path current = parts.front().empty() ? fs::path("/") : fs::path(".");
    for (const std::string& part : parts) {
        if (part.empty() || part == ".")
            continue;
        // ".." is appended as it stands, not matched, so it steps up from whatever folder was
        // reached.
        current = part == ".." ? current / ".." : entryIgnoringCase(current, part);
        if (current.empty())
            return std::string();
    }
    std::error_code error;
    // A path ending in a folder, or one that cannot be checked, gives empty.
    return fs::is_regular_file(current, error) ? current.string() : std::string();
}
