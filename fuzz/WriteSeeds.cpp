// fuzz_seeds ROOT: writes a small seed corpus for each harness into ROOT/<harness>: what the
// project itself writes (preference blocks the add-ons stored, part XML) and small projects and
// scripts like the tests use.
#include <iostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "AssimpReader.hpp"
#include "FuzzSupport.hpp"
#include "ScenePlatform.hpp"
#include "SceneStream.hpp"
#include "library/Xml.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "prefs/PrefsBlock.hpp"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Two passes: a null buffer asks only for the length, and the second call writes into a string of
// that size.
std::string Block(const archiCad::prefsClass& store)
{
    std::string bytes(writePrefsBlock(store, nullptr), '\0');
    writePrefsBlock(store, bytes.data());
    return bytes;
}

void PrefsBlockSeeds(const fs::path& folder)
{
    plugin::prefsClass defaults(prefsInAddOnPreferences, 0, "");
    // The leading byte is the harness's selector: 2 has bit 0 clear, so the Windows sign is used,
    // and 2 >> 1 gives version 1.
    fuzzing::WriteSeed(folder, "defaults", std::string(1, char(2)) + Block(defaults));
    // A second store with two entries changed from their defaults, so the corpus also holds a
    // block that differs from the defaults.
    plugin::prefsClass changed(prefsInAddOnPreferences, 0, "");
    changed.set(20, Int32(33));
    changed.set(16, Int32(4));
    fuzzing::WriteSeed(folder, "changed", std::string(1, char(2)) + Block(changed));
}

// The blocks the small add-ons store after their settings dialogs end with OK.
void AddOnPrefsSeeds(const fs::path& folder)
{
    constexpr size_t count = std::size(fuzzing::SmallAddOns);
    for (size_t i = 0; i < count; ++i) {
        for (Int32 item = 1; item <= 3; ++item) {
            // Each add-on and command pair gets a fresh host, so no record left by an earlier pair
            // is read by the next one.
            auto host = fuzzing::MakeHost();
            std::string error;
            const std::string name = fuzzing::SmallAddOns[i];
            sim::AddOn* addOn = host->Load(fs::path(QB_ADDON_DIR) / (name + ".so"), &error);
            // A missing add-on is reported and skipped rather than ending the run, so the other
            // seeds are still written.
            if (addOn == nullptr) {
                std::cerr << error << "\n";
                continue;
            }
            // The command starts with no stored record, so what is read afterwards is only what
            // the add-on itself stored.
            host->Preferences().Remove(addOn->StorageKey());
            // Queues the OK that accepts the settings dialog when the command shows it.
            host->User().Push({{"do", "ok"}});
            if (!addOn->menus.empty())
                host->RunMenuCommand(*addOn, addOn->menus.front().menuListId, item);
            // The key is taken before Unload because addOn is not used after it.
            const std::string key = addOn->StorageKey();
            host->Unload(addOn);
            std::optional<sim::StoredPreferences> stored = host->Preferences().Read(key);
            // This encodes the selector the harness decodes as byte % count for the add-on and
            // byte / count % 3 + 1 for the command. With 5 add-ons, i = 2 and item = 3 give 2 + 2
            // * 5 = 12; then 12 % 5 = 2 picks the third add-on, and 12 / 5 = 2, 2 % 3 + 1 = 3
            // gives command 3.
            std::string seed(1, char(i + size_t(item - 1) * count));
            // With nothing stored, the seed carries version 0 and an empty block.
            const Int32 version = stored ? stored->version : 0;
            // Four bytes in native order, the same layout the harness memcpys into the version.
            seed.append(reinterpret_cast<const char*>(&version), sizeof version);
            if (stored)
                seed.append(stored->data.begin(), stored->data.end());
            fuzzing::WriteSeed(folder, name + "-" + std::to_string(item), seed);
        }
    }
}

void ScriptSeeds(const fs::path& folder)
{
    // Arrays of actions and one object holding an actions array both go in, to seed both top-level
    // shapes.
    const std::vector<std::string> scripts = {
        R"([{"do": "menu", "item": 1}, {"do": "alert", "button": 1}, {"do": "menu", "item": 2}])",
        R"({"actions": [{"do": "menu", "item": 5}, {"do": "openFile", "path": "scene.obj"}, {"do": "undo"}]})",
        R"([{"do": "menu", "item": 3}, {"do": "setItem", "item": 2, "value": 2.5}, {"do": "typeText", "item": 3, "text": "x"}, {"do": "ok"}])",
        R"([{"do": "click", "point": [1, 2]}, {"do": "polygon", "points": [[0, 0], [1, 0], [1, 1]], "closed": true, "arcs": [{"from": 1, "to": 2, "angle": 1.5}]}])",
        R"([{"do": "paletteMessage", "message": "hideBegin"}, {"do": "chooseEntry", "item": 1, "entry": 2}, {"do": "cancel"}])",
    };
    for (size_t i = 0; i < scripts.size(); ++i)
        fuzzing::WriteSeed(folder, "script" + std::to_string(i), scripts[i]);
}

void ProjectSeeds(const fs::path& folder)
{
    // The elements refer to each other by guid: the text's window is the section, the link runs
    // from the polyline to the zone, and the zone is selected. The wall and text carry no guid.
    const json project = json::parse(R"({
        "stories": [{"index": 0, "level": 0.0, "name": "Ground Floor"}, {"index": 1, "level": 3.0, "name": "First Floor"}],
        "currentStory": 0,
        "layers": [{"index": 1, "name": "Walls"}, {"index": 2, "name": "Hidden", "hidden": true}],
        "layerCombinations": [{"index": 1, "name": "All", "layers": [{"layer": 1}]}],
        "elements": [
            {"guid": "9E1F3A60-1A2B-4C3D-8E4F-000000000001", "type": "zone", "layer": 1,
             "fields": {"roomNo": "101", "roomName": "Hall"},
             "memo": {"coords": [[0, 0], [6, 0], [6, 4], [0, 4], [0, 0]], "arcs": [{"from": 1, "to": 2, "angle": 0.5}]}},
            {"guid": "9E1F3A60-1A2B-4C3D-8E4F-000000000002", "type": "section", "layer": 1,
             "memo": {"sectionLine": [[-1, 2], [8, 2]]}},
            {"guid": "9E1F3A60-1A2B-4C3D-8E4F-000000000003", "type": "polyline", "layer": 1,
             "memo": {"coords": [[0, 0], [3, 0], [3, 3]]}},
            {"type": "wall", "layer": 1, "fields": {"begC": [0, 0], "endC": [5, 0]}},
            {"type": "text", "layer": 1, "window": "9E1F3A60-1A2B-4C3D-8E4F-000000000002", "memo": {"text": "Hall"}}
        ],
        "links": [{"from": "9E1F3A60-1A2B-4C3D-8E4F-000000000003", "to": "9E1F3A60-1A2B-4C3D-8E4F-000000000001", "flags": 1}],
        "selection": ["9E1F3A60-1A2B-4C3D-8E4F-000000000001"]
    })");
    // The actions use guids from the project above, and the polyline they edit is deleted last.
    const json actions = json::parse(R"([
        {"do": "placeElement", "type": "polyline", "memo": {"coords": [[1, 1], [2, 2]]}},
        {"do": "editElement", "element": "9E1F3A60-1A2B-4C3D-8E4F-000000000003", "memo": {"coords": [[0, 0], [4, 0], [4, 4]]}},
        {"do": "moveElement", "element": "9E1F3A60-1A2B-4C3D-8E4F-000000000001", "by": [1, 1]},
        {"do": "select", "elements": ["9E1F3A60-1A2B-4C3D-8E4F-000000000001"]},
        {"do": "openWindow", "window": "9E1F3A60-1A2B-4C3D-8E4F-000000000002"},
        {"do": "projectEvent", "event": "sideviewRebuilt"},
        {"do": "deleteElement", "element": "9E1F3A60-1A2B-4C3D-8E4F-000000000003"}
    ])");
    // Three seeds: the project alone, the project with the actions, and an empty project with a
    // single undo.
    fuzzing::WriteSeed(folder, "project", json({{"project", project}}).dump());
    fuzzing::WriteSeed(folder, "project-actions", json({{"project", project}, {"actions", actions}}).dump());
    fuzzing::WriteSeed(folder, "empty", R"({"project": {}, "actions": [{"do": "undo"}]})");
}

void PartXmlSeeds(const fs::path& folder)
{
    using sim::library::XmlElement;
    // Each element is built as name, attributes, text and children.
    XmlElement part{"LibraryPart", {{"Version", "1"}}, "", {}};
    // An ampersand and angle brackets in the text, so writing has to escape them.
    part.children.push_back({"Name", {}, "Chair & <Table>", {}});
    part.children.push_back({"UniqueId", {}, "{9E1F3A60-1A2B-4C3D-8E4F-000000000001}-{00000000-0000-0000-0000-000000000000}", {}});
    XmlElement parameters{"ParamSection", {}, "", {}};
    parameters.children.push_back({"Parameter", {{"Name", "A"}, {"Type", "Length"}}, "", {{"Value", {}, "1.5", {}}}});
    parameters.children.push_back({"Parameter", {{"Name", "B"}, {"Type", "Length"}}, "", {{"Value", {}, "0.5", {}}}});
    fuzzing::WriteSeed(folder, "libpartdata", sim::library::WriteXml(part));
    fuzzing::WriteSeed(folder, "paramlist", sim::library::WriteXml(parameters));
    // Handwritten rather than written by WriteXml, so that a declaration, a comment, a
    // single-quoted attribute, CDATA, a character reference and an entity all reach the reader.
    fuzzing::WriteSeed(folder, "cdata", "<?xml version=\"1.0\"?>\n<!-- c --><a x='1'><![CDATA[<b>]]>&#x41;&amp;</a>");
}

// FBX files' beginnings: the binary header of both record widths, and a text file's materials.
void FbxShadingSeeds(const fs::path& folder)
{
    for (const std::uint32_t version : {7400u, 7500u}) {
        // The length is given explicitly because the literal holds NUL bytes, which would
        // otherwise end the string early.
        std::string header("Kaydara FBX Binary  \0\x1a\0", 23);
        header.append(reinterpret_cast<const char*>(&version), sizeof version);
        // The version is followed by zero bytes, more of them for 7500 and later than for 7400.
        fuzzing::WriteSeed(folder, "binary" + std::to_string(version), header + std::string(version >= 7500 ? 25 : 13, '\0'));
    }
    // One material carries a number before its name and the other does not.
    fuzzing::WriteSeed(folder, "text",
                       "Objects:  {\n\tMaterial: 3000, \"Material::Matte\", \"\" {\n\t\tShadingModel: \"lambert\"\n\t}\n"
                       "\tMaterial: \"Material::Shiny\", \"\" {\n\t\tShadingModel: \"Blinn\"\n\t}\n}\n");
}

// The streams the reader program hands over for the bundled example scenes, and for a file it
// could not open.
void SceneStreamSeeds(const fs::path& folder)
{
    for (const char* name : {"cube.obj", "crate.obj", "missing.obj"}) {
        FbxManager* manager = FbxManager::Create();
        FbxIOSettings* settings = FbxIOSettings::Create(manager, "IOSRoot");
        FbxScene* scene = FbxScene::Create(manager, "");
        const std::string path = (fs::path(QB_EXAMPLE_SCENES) / name).string();
        std::unique_ptr<FbxReaderBackend> reader = makeAssimpReader();
        SceneReadOutcome outcome;
        // Read is tried only when Open succeeded, and outcome records both results.
        outcome.opened = reader->Open(path.c_str(), settings, outcome.info, outcome.status);
        outcome.read = outcome.opened && reader->Read(scene, settings, outcome.status);
        // A scene goes into the stream only when it was read, so the missing file yields an
        // outcome without a scene.
        const std::vector<char> stream = EncodeSceneStream(outcome, outcome.read ? scene : nullptr);
        fuzzing::WriteSeed(folder, name, std::string(stream.begin(), stream.end()));
        // Every file gets its own manager, destroyed once its stream has been written.
        manager->Destroy();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Any argument count other than one root gives the usage line and exit code 2.
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds ROOT\n";
        return 2;
    }
    const fs::path root = argv[1];
    // Each harness's seeds go into its own folder under ROOT, made when missing.
    PrefsBlockSeeds(fuzzing::SeedFolder(root, "fuzz_prefs_block"));
    AddOnPrefsSeeds(fuzzing::SeedFolder(root, "fuzz_addon_prefs"));
    ScriptSeeds(fuzzing::SeedFolder(root, "fuzz_script"));
    ProjectSeeds(fuzzing::SeedFolder(root, "fuzz_project"));
    PartXmlSeeds(fuzzing::SeedFolder(root, "fuzz_part_xml"));
    FbxShadingSeeds(fuzzing::SeedFolder(root, "fuzz_fbx_shading"));
    SceneStreamSeeds(fuzzing::SeedFolder(root, "fuzz_scene_stream"));
    return 0;
}
