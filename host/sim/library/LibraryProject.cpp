// The "libraries" section of the project file:
//
//   "libraries": {
//     "embedded": "/path/Embedded Library",   (null: the project has none)
//     "folders": ["/path/Custom Objects"],      (the other active libraries, in order)
//     "builtInParts": "all",                    (or the unique ids of the built-in parts loaded)
//     "parts": [                                (every part with its library index)
//       {"index": 1, "uniqueId": "{...}-{...}", "name": "Gutter", "type": 4, "builtIn": true},
//       {"index": 7, "uniqueId": "{...}-{...}", "name": "Chair", "type": 4,
//        "location": "/path/Embedded Library/Scenova/Chair"}
//     ]
//   }
//
// The parts' contents live in their folders; the list keeps their indices (which placed objects
// use) and lets a loaded project note the parts that are gone.
#include <set>
#include <stdexcept>

#include "FunctionRegistry.hpp"
#include "ProjectFile.hpp"
#include "Libraries.hpp"

namespace sim {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string TextOf(const json& value, const std::string& what)
{
    if (!value.is_string())
        throw std::runtime_error("libraries: " + what + " is not a text");
    return value.get<std::string>();
}

}  // namespace

json Libraries::SaveState() const
{
    json section = json::object();
    section["embedded"] = embedded.empty() ? json(nullptr) : json(embedded.string());
    section["folders"] = json::array();
    for (const fs::path& folder : others)
        section["folders"].push_back(folder.string());
    if (AllBuiltInPartsLoaded()) {
        section["builtInParts"] = "all";
    } else {
        section["builtInParts"] = json::array();
        for (const auto& part : parts)
            if (part->IsBuiltIn())
                section["builtInParts"].push_back(part->uniqueId);
    }
    section["parts"] = json::array();
    for (const auto& part : parts) {
        json entry = {{"index", part->index},
                      {"uniqueId", part->uniqueId},
                      {"name", part->name},
                      {"type", part->typeId},
                      {"builtIn", part->IsBuiltIn()}};
        if (!part->location.empty())
            entry["location"] = part->location.string();
        section["parts"].push_back(entry);
    }
    return section;
}

void Libraries::LoadState(const json& section)
{
    if (!section.is_object())
        throw std::runtime_error("libraries: not an object");

    // Read everything first, so that a malformed section changes nothing.
    fs::path newEmbedded = DefaultEmbeddedLibrary();
    if (section.contains("embedded"))
        newEmbedded = section["embedded"].is_null() ? fs::path() : fs::path(TextOf(section["embedded"], "embedded"));
    std::vector<fs::path> newOthers;
    if (section.contains("folders")) {
        if (!section["folders"].is_array())
            throw std::runtime_error("libraries: folders is not a list");
        for (const json& folder : section["folders"])
            newOthers.push_back(NormalPath(TextOf(folder, "a folder")));
    }
    std::optional<std::vector<std::string>> builtIns;
    if (section.contains("builtInParts") && section["builtInParts"] != "all") {
        if (!section["builtInParts"].is_array())
            throw std::runtime_error("libraries: builtInParts is neither \"all\" nor a list");
        builtIns.emplace();
        for (const json& id : section["builtInParts"])
            builtIns->push_back(TextOf(id, "a built-in part's unique id"));
    }
    std::map<std::string, KeptPart> newKept;
    std::set<Int32> indices;
    if (section.contains("parts")) {
        if (!section["parts"].is_array())
            throw std::runtime_error("libraries: parts is not a list");
        for (const json& entry : section["parts"]) {
            if (!entry.is_object() || !entry.contains("index") || !entry["index"].is_number_integer() ||
                entry["index"].get<Int64>() <= 0 || entry["index"].get<Int64>() > 0x7FFFFFF)
                throw std::runtime_error("libraries: a part without a good index: " + entry.dump());
            KeptPart part{entry["index"].get<Int32>(), TextOf(entry.value("uniqueId", json("")), "uniqueId")};
            if (!indices.insert(part.index).second)
                throw std::runtime_error("libraries: index " + std::to_string(part.index) + " is given twice");
            bool builtIn = entry.value("builtIn", false);
            std::string key =
                builtIn ? part.uniqueId : NormalPath(TextOf(entry.value("location", json("")), "location")).string();
            newKept[key] = part;
        }
    }

    kept = std::move(newKept);
    parts.clear();
    IndexParts();
    nextIndex = indices.empty() ? 1 : *indices.rbegin() + 1;
    embedded.clear();
    others = newOthers;
    if (builtIns)
        LoadBuiltInParts(*builtIns);
    else
        LoadAllBuiltInParts();
    for (const fs::path& folder : others) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec))
            Note("library folder " + folder.string() + " is not there");
    }
    SetEmbeddedLibrary(newEmbedded);  // reads the embedded library
    for (const fs::path& folder : others)
        ScanLibrary(folder);
    for (const auto& [key, part] : kept)
        if (PartByIndex(part.index) == nullptr)
            Note("part " + std::to_string(part.index) + " (" + key + ") is not in the libraries any more");
}

namespace {

void RegisterLibrarySection(FunctionRegistry&)
{
    RegisterProjectSection({"libraries",
                            [](Host& host, const json& section) { host.Get<Libraries>().LoadState(section); },
                            [](Host& host) { return host.Get<Libraries>().SaveState(); }});
}

const AreaRegistration librarySectionArea(RegisterLibrarySection);

}  // namespace
}  // namespace sim
