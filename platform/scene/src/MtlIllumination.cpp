/*
 * Collects the illum value of each material in MTL text. It also hooks the library's file opening,
 * so that each file other than the scene file is read for these values before the library gets its
 * stream. The map belongs to the caller and is held by reference, so it must outlive the IO
 * object.
 */
#include "MtlIllumination.hpp"

#include <assimp/IOStream.hpp>

#include <cstdlib>
#include <sstream>

namespace {

constexpr const char* blanks = " \t\r";

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The rest of the line after the keyword and its blanks; false when the line holds another
// keyword.
bool valueOf(const std::string& line, const std::string& keyword, std::string& value)
{
    // The keyword must be followed by a blank, so illumination or a bare newmtl does not match.
    if (line.compare(0, keyword.size(), keyword) != 0 || line.size() == keyword.size() ||
        (line[keyword.size()] != ' ' && line[keyword.size()] != '\t')) {
        return false;
    }
    value = trimmed(line.substr(keyword.size()));
    return true;
}

}  // namespace

void readIlluminationModels(const std::string& text, illuminationModels& models)
{
    std::istringstream lines(text);
    std::string line, value, material;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (valueOf(line, "newmtl", value)) {
            material = value;
        } else if (valueOf(line, "illum", value) && !material.empty()) {
            models[material] = std::atoi(value.c_str());
        }
    }
}

IlluminationWatchingIO::IlluminationWatchingIO(std::string sceneFile, illuminationModels& models)
    : sceneFile(std::move(sceneFile)), models(models)
{
}

Assimp::IOStream* IlluminationWatchingIO::Open(const char* file, const char* mode)
{
    Assimp::IOStream* stream = DefaultIOSystem::Open(file, mode);
    // ComparePaths is true for the same file, so the scene file itself is not scanned.
    if (stream && !ComparePaths(file, sceneFile.c_str())) {
        std::string text(stream->FileSize(), '\0');
        text.resize(stream->Read(text.data(), 1, text.size()));
        // Rewinding hands the library the stream from its start.
        stream->Seek(0, aiOrigin_SET);
        readIlluminationModels(text, models);
    }
    return stream;
}
