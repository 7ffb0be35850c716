// One library part as the host holds it. Of a part saved in a library folder the host holds its
// index (name, ids, type, flags and the list of its sections) from the folder's data file; the
// parameters and the sections' data stay in the folder until something asks for them
// (PartContents.hpp), and are not kept after that use. A built-in part and a part being written hold
// their contents.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BuiltInParts.hpp"
#include "Parameters.hpp"

namespace sim::library {

// A section other than the parameters: a script or comment text, or binary data.
struct PartSection {
    GSType code = 0;
    bool isText = true;
    // The UTF-8 text or the bytes when the host holds them; else they are in the part's folder.
    std::optional<std::string> data;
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

    // The sections the part has: the parameters ('PARD') and the others in their order, each held
    // or in the part's folder.
    bool hasParameters = false;
    std::optional<ParameterSet> parameters;  // when held
    std::vector<PartSection> sections;

    bool IsBuiltIn() const { return builtIn != nullptr; }
    bool IsPicture() const { return typeId == HostLibPart_Picture; }
    // The name of its folder or file in the library.
    std::string FileName() const { return location.empty() ? name : location.filename().string(); }
    const PartSection* FindSection(GSType code) const;
    void PutSection(PartSection section);  // replaces a section of the same code
    // Lets go of the parameters and the sections' data, which its folder holds.
    void LeaveContentsInFolder();
};

// The part of a built-in definition, not yet indexed.
LibraryPart MakeBuiltInPart(const std::shared_ptr<const BuiltInPart>& definition);

// Runs the part's parameter script (when it has one) on an edit's values.
void RunParameterScript(const LibraryPart& part, ParameterSet& values, const std::string& changed);

}  // namespace sim::library
