/*
 * Splits narrow paths at the last "\" or "/". The extension is looked for only inside the file
 * name, so a dot in a folder name is never taken for one.
 */
#include "base/PathText.hpp"

namespace {

constexpr const char* separators = "\\/";

}  // namespace

std::string pathDirectory(const std::string& path)
{
    size_t last = path.find_last_of(separators);
    return last == std::string::npos ? std::string() : path.substr(0, last);
}

std::string pathFileName(const std::string& path)
{
    size_t last = path.find_last_of(separators);
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::string pathExtension(const std::string& path)
{
    std::string name = pathFileName(path);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string pathStem(const std::string& path)
{
    std::string name = pathFileName(path);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string numberedFileName(const std::string& name, int number)
{
    const std::string extension = pathExtension(name);
    // The stem is cut by the extension's length plus its dot, so "a.tar.gz" with 3 gives
    // "a.tar_3.gz". A name with no dot gets the number at its end.
    const std::string stem = extension.empty() ? name : name.substr(0, name.size() - extension.size() - 1);
    return stem + "_" + std::to_string(number) + (extension.empty() ? "" : "." + extension);
}
