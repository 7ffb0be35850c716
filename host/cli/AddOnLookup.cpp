/*
 * Resolves the subject of `hostsim run` to an add-on file. A subject that looks like a path is
 * checked by FileProblem and, if it passes, used as given; otherwise NAME.so in the add-on folder
 * is taken when it is a regular file. A bad path returns exit code 2 with FileProblem's reason. A
 * missed name returns 3 with one line that lists the folder's add-ons and points to one differing
 * only in case.
 */
#include "AddOnLookup.hpp"

#include <algorithm>
#include <cctype>

#include "PathChecks.hpp"

namespace hostsim {
namespace {

namespace fs = std::filesystem;

bool SameButForCase(const std::string& a, const std::string& b)
{
    // Bytes are compared after tolower, cast to unsigned char so bytes above 127 never reach
    // tolower as negative values; "Roomtag" and "roomtag" match.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

bool IsPath(const std::string& subject)
{
    if (subject.find('/') != std::string::npos)
        return true;
    std::error_code error;
    // symlink_status does not follow links, so a dangling link in the working folder still counts
    // as a path. A status error makes the subject a name.
    return fs::symlink_status(subject, error).type() != fs::file_type::not_found && !error;
}

// "no add-on "NAME" in FOLDER ...; the add-ons there: ..." with the one whose name differs only in
// case.
std::string NoSuchAddOn(const std::string& name, const fs::path& folder, const std::string& why, bool buildFolder)
{
    std::string unreadable;
    const std::vector<std::string> there = AddOnsIn(folder, &unreadable);
    if (!unreadable.empty())
        return "no add-on \"" + name + "\": the add-on folder " + folder.string() + " cannot be read: " + unreadable;
    std::string line = "no add-on \"" + name + "\" in " + folder.string() + (why.empty() ? "" : " (" + why + ")");
    auto differsInCase = std::find_if(there.begin(), there.end(), [&](const std::string& other) {
        return SameButForCase(other, name);
    });
    line += there.empty() ? "; the folder holds no add-on" : "; the add-ons there: " + Joined(there);
    if (buildFolder)
        line += " (the build's own folder: building all its targets puts every add-on here)";
    if (differsInCase != there.end())
        line += "; did you mean " + *differsInCase + "?";
    return line;
}

}  // namespace

std::vector<std::string> AddOnsIn(const fs::path& folder, std::string* problem)
{
    std::vector<std::string> names;
    std::error_code error;
    // The loop stops at the first error; an entry whose type cannot be read is skipped.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code typeError;
        if (entry->path().extension() == ".so" && entry->is_regular_file(typeError))
            names.push_back(entry->path().stem().string());
    }
    if (problem != nullptr)
        *problem = error ? error.message() : std::string();
    std::sort(names.begin(), names.end());
    // On error, names found before it are dropped, so callers see either the whole list or none.
    return error ? std::vector<std::string>() : names;
}

AddOnLookup FindAddOn(const std::string& subject, const fs::path& folder, bool buildFolder)
{
    if (IsPath(subject)) {
        if (std::string problem = FileProblem(subject, "add-on file"); !problem.empty())
            return {{}, 2, problem};
        return {fs::path(subject), 0, {}};
    }
    const fs::path file = folder / (subject + ".so");
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::regular)
        return {file, 0, {}};
    // A file that is simply missing leaves why empty; anything else at that path reports its error
    // or that it is not a file.
    std::string why;
    if (subject.empty())
        why = "an empty name";
    else if (status.type() != fs::file_type::not_found)
        why = error ? error.message() : file.filename().string() + " is no file";
    return {{}, 3, NoSuchAddOn(subject, folder, why, buildFolder)};
}

}  // namespace hostsim
