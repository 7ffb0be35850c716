// One library part as the host holds it.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuiltInParts.hpp"
#include "Parameters.hpp"

namespace sim::library {

// A section other than the parameters: a script or comment text, or binary data.
struct PartSection {
    GSType code = 0;
    bool isText = true;
    std::string data;  // UTF-8 text or the bytes
};

struct LibraryPart {
    Int32 index = 0;
    Int32 typeId = HostLibPart_Object;
    std::string name;  // document name (UTF-8)
    std::string uniqueId;
    std::string parentUniqueId;
    GSType ownerId = 0;
    bool isPlaceable = true;
    bool isTemplate = false;
    bool autoHotspots = false;
    bool fixedSize = false;
    // An object's own folder (`<library>/.../<name>`), a picture's file; empty for built-in parts.
    std::filesystem::path location;
    std::shared_ptr<const BuiltInPart> builtIn;  // the stand-in a built-in part comes from

    bool hasParameters = false;
    ParameterSet parameters;
    std::vector<PartSection> sections;

    bool IsBuiltIn() const { return builtIn != nullptr; }
    bool IsPicture() const { return typeId == HostLibPart_Picture; }
    // The name of its folder or file in the library.
    std::string FileName() const { return location.empty() ? name : location.filename().string(); }
    const PartSection* FindSection(GSType code) const;
    void PutSection(PartSection section);  // replaces a section of the same code
};

// The part of a built-in definition, not yet indexed.
LibraryPart MakeBuiltInPart(const std::shared_ptr<const BuiltInPart>& definition);

// Runs the part's parameter script (when it has one) on an edit's values.
void RunParameterScript(const LibraryPart& part, ParameterSet& values, const std::string& changed);

}  // namespace sim::library
