#include "ControlGroupMemory.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "ProcTexts.hpp"

namespace {

namespace fs = std::filesystem;

// A limit at or above this is none: version 1 writes "no limit" as the largest count of pages it
// keeps, in bytes (9223372036854771712 with pages of 4 KB).
constexpr std::uint64_t noLimit = std::uint64_t(1) << 62;

// The files of a group that hold its limit and what it uses.
struct memoryFiles {
    bool version2;
    const char* limit;
    const char* usage;
};

constexpr memoryFiles hierarchies[] = {{true, "memory.max", "memory.current"},
                                       {false, "memory.limit_in_bytes", "memory.usage_in_bytes"}};

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find(separator, at), text.size());
        parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

bool listHolds(std::string_view list, std::string_view item)
{
    const std::vector<std::string_view> items = split(list, ',');
    return std::find(items.begin(), items.end(), item) != items.end();
}

// A path as mountinfo writes it: a blank, tab, newline or backslash in it as \ and three octal
// digits.
std::string unescaped(std::string_view field)
{
    std::string path;
    for (size_t at = 0; at < field.size(); ++at) {
        const bool escape = field[at] == '\\' && at + 3 < field.size() &&
                            std::all_of(field.begin() + long(at) + 1, field.begin() + long(at) + 4,
                                        [](char digit) { return digit >= '0' && digit <= '7'; });
        if (escape) {
            path += char((field[at + 1] - '0') * 64 + (field[at + 2] - '0') * 8 + (field[at + 3] - '0'));
            at += 3;
        } else {
            path += field[at];
        }
    }
    return path;
}

// A hierarchy's mount: the folder of the hierarchy it shows, and where.
struct mount {
    std::string root;
    std::string point;
};

// The first mount of the hierarchy: version 2 (type cgroup2), or version 1 with the memory
// controller among its options. A mountinfo line: ID PARENT DEVICE ROOT POINT OPTIONS [TAGS...]
// - TYPE SOURCE SUPER-OPTIONS.
std::optional<mount> hierarchyMount(std::string_view mountinfo, bool version2)
{
    for (std::string_view line : split(mountinfo, '\n')) {
        const std::vector<std::string_view> fields = split(line, ' ');
        const auto dash = std::find(fields.begin(), fields.end(), "-");
        if (dash - fields.begin() < 6 || fields.end() - dash < 4)
            continue;
        const std::string_view type = dash[1];
        if (version2 ? type == "cgroup2" : type == "cgroup" && listHolds(dash[3], "memory"))
            return mount{unescaped(fields[3]), unescaped(fields[4])};
    }
    return std::nullopt;
}

// Where the mount point lies under the root, without a separator at its end.
fs::path mountFolder(const fs::path& root, const std::string& point)
{
    const fs::path folder = root / fs::path(point).relative_path();
    return folder.has_filename() || !folder.has_relative_path() ? folder : folder.parent_path();
}

// The process's group in the hierarchy, from lines ID:CONTROLLERS:PATH: version 2's is the line
// 0::PATH, version 1's the line whose controllers hold memory.
std::optional<std::string_view> groupPath(std::string_view cgroups, bool version2)
{
    for (std::string_view line : split(cgroups, '\n')) {
        const size_t first = line.find(':');
        const size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view id = line.substr(0, first);
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        if (version2 ? id == "0" && controllers.empty() : listHolds(controllers, "memory"))
            return line.substr(second + 1);
    }
    return std::nullopt;
}

// The group's folder under the top that the mount shows. A group at "/" is that top itself (in a
// container, the container's own group, whatever the mount's root); a group outside the mount's
// root, or named with "..", cannot be seen.
std::optional<fs::path> folderBelow(const fs::path& top, std::string_view group, std::string_view mountRoot)
{
    if (group == "/")
        return top;
    if (mountRoot != "/") {
        if (group.substr(0, mountRoot.size()) != mountRoot ||
            (group.size() > mountRoot.size() && group[mountRoot.size()] != '/'))
            return std::nullopt;
        group.remove_prefix(mountRoot.size());
    }
    fs::path folder = top;
    for (std::string_view name : split(group, '/')) {
        if (name == "..")
            return std::nullopt;
        if (!name.empty() && name != ".")
            folder /= name;
    }
    return folder;
}

// The figure a group's file holds; empty when the file is missing or holds none ("max").
std::optional<std::uint64_t> figureOf(const fs::path& file)
{
    const std::string text = kernelText(file);
    std::uint64_t figure = 0;
    const auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), figure);
    if (error != std::errc() || next == text.data())
        return std::nullopt;
    return figure;
}

void keepLeast(std::optional<std::uint64_t>& least, std::optional<std::uint64_t> bytes)
{
    if (bytes)
        least = least ? std::min(*least, *bytes) : *bytes;
}

}  // namespace

std::vector<memoryControlGroup> memoryControlGroups(const fs::path& root)
{
    const std::string cgroups = kernelText(root / "proc/self/cgroup");
    const std::string mountinfo = kernelText(root / "proc/self/mountinfo");
    std::vector<memoryControlGroup> groups;
    for (const memoryFiles& files : hierarchies) {
        const std::optional<mount> mounted = hierarchyMount(mountinfo, files.version2);
        const std::optional<std::string_view> group = groupPath(cgroups, files.version2);
        if (!mounted || !group)
            continue;
        const fs::path top = mountFolder(root, mounted->point);
        if (const std::optional<fs::path> own = folderBelow(top, *group, mounted->root))
            groups.push_back({files.version2, top, *own});
    }
    return groups;
}

std::optional<std::uint64_t> controlGroupMemoryRoom(const fs::path& root)
{
    std::optional<std::uint64_t> least;
    for (const memoryControlGroup& group : memoryControlGroups(root)) {
        const memoryFiles& files = hierarchies[group.version2 ? 0 : 1];
        // From the process's own group up to the top, each level that sets a limit.
        for (fs::path level = group.own;; level = level.parent_path()) {
            const std::optional<std::uint64_t> limit = figureOf(level / files.limit);
            if (limit && *limit < noLimit) {
                const std::uint64_t used = figureOf(level / files.usage).value_or(0);
                keepLeast(least, *limit > used ? *limit - used : 0);
            }
            if (level == group.top || !level.has_relative_path())
                break;
        }
    }
    return least;
}
