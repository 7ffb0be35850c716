/*
 * Shared fixtures for the writer tests. deliverableRun loads the Scenova add-on into a simulated
 * host whose embedded library is a fresh folder under temp. writerRun builds an import session in
 * memory, sets its prefs and name, and runs writeLibraryPart inside an add-on call. It then reads
 * saved parts back through savedParts, which keeps a parsed copy of each part. The free functions
 * read files and folder trees so tests can compare what is on disk.
 */
#include "WriterTesting.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>


#include <gtest/gtest.h>

#include "GSRoot/Utf.hpp"
#include "MeshFixtures.hpp"
#include "SceneFixtures.hpp"
#include "libpart/LibraryPartWriter.hpp"
#include "library/PartFolder.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace writertest {

namespace {

// The constructor passes these options to the host, with acceptUnansweredRollDowns set to true.
sim::HostOptions acceptingImportDialog(sim::HostOptions options)
{
    options.acceptUnansweredRollDowns = true;
    return options;
}

}  // namespace

// The library folder is made and set as the embedded library before the add-on loads. A failed
// load is reported as a test failure and leaves addOn null.
deliverableRun::deliverableRun() : host(acceptingImportDialog(qbtest::QuietOptions(temp.Path())))
{
    fs::create_directories(library);
    host.Get<sim::Libraries>().SetEmbeddedLibrary(library);
    std::string error;
    addOn = host.Load(qbtest::AddOnPath("Scenova"), &error);
    EXPECT_NE(addOn, nullptr) << error;
}

deliverableRun::~deliverableRun()
{
    if (addOn != nullptr)
        host.Unload(addOn);
}

sim::project::ProjectState& deliverableRun::project() { return host.Get<sim::project::ProjectArea>().State(); }

// rfind at position 0 is a prefix test. The result is the index of the first line starting with
// beginning, or lines.size() when none does.
size_t deliverableRun::logIndex(const std::string& beginning)
{
    const std::vector<std::string>& lines = host.Log().lines;
    auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(beginning, 0) == 0; });
    return size_t(found - lines.begin());
}

// Only the scene path is set here; no scene file is made.
writerRun::writerRun() { session.scenePath = (attached.temp.Path() / "scenes" / "model.fbx").string(); }

// Appends, so a second call adds to the model already built. Each mesh is one triangle whose x
// reaches 1 + i, and its face material is 1-based and cycles. For example, 3 meshes and 2
// materials give materials 1, 2, 1. Meshes at even indices are visible and those at odd indices
// are hidden. The bounds' x of max(meshCount, 1) matches the farthest vertex.
void writerRun::buildModel(int meshCount, int materialCount)
{
    for (int m = 0; m < materialCount; ++m)
        session.data.materials.push_back(materialDefaults());
    for (int i = 0; i < meshCount; ++i) {
        gdltest::meshFixture fixture;
        fixture.name = "Mesh" + std::to_string(i + 1);
        fixture.vertices = {{0, 0, 0}, {1.0 + i, 0, 0}, {0, 1, 0.5}};
        gdltest::fixtureFace face;
        face.corners = {0, 1, 2};
        face.material = materialCount > 0 ? i % materialCount + 1 : 1;
        fixture.faces = {face};
        meshRecord record = gdltest::buildMeshRecord(fixture);
        record.itemIndex = i;
        session.data.meshes.push_back(std::move(record));
        sceneItem item;
        item.visible = i % 2 == 0 ? 1 : 0;
        session.sceneItems.push_back(item);
    }
    const double bounds[6] = {0, 0, 0, double(std::max(meshCount, 1)), 1, 0.5};
    std::copy(std::begin(bounds), std::end(bounds), session.data.bounds);
    session.data.boundsValid = 1;
}

// The material must already exist, since at throws otherwise. It is pointed at the new texture's
// 0-based index.
void writerRun::addTexture(const std::string& sourcePath, int material)
{
    textureRecord texture;
    texture.sourcePath = sourcePath;
    session.data.textures.push_back(texture);
    session.data.materials.at(size_t(material)).textureIndex = Int32(session.data.textures.size() - 1);
}

void writerRun::setPref(Int16 key, Int32 value) { session.prefs->set(key, value); }
void writerRun::setPref(Int16 key, const std::string& value) { session.prefs->set(key, GS::UniString(value.c_str())); }
void writerRun::setName(const std::string& name) { session.libPrefs->set(prefKey::libObjectName, GS::UniString(name.c_str())); }

// The lambda always reports NoError to the host, so a failed write shows only in the returned
// bool.
bool writerRun::write()
{
    bool written = false;
    host().CallAddOn(*attached.addOn, "write", [&] {
        written = writeLibraryPart(session, record);
        return NoError;
    });
    return written;
}

fs::path writerRun::embeddedLibrary() { return host().Get<sim::Libraries>().EmbeddedLibrary(); }

// An unknown name gives null with no failure, while an unreadable part fails the test. The copy is
// kept in copies under its name, so a later read of the same name replaces what the earlier
// pointer shows.
const sim::library::LibraryPart* savedParts::read(const sim::Libraries& libraries, const std::string& name)
{
    const sim::library::LibraryPart* part = libraries.PartByName(name);
    if (part == nullptr)
        return nullptr;
    std::string error;
    std::optional<sim::library::LibraryPart> whole = sim::library::ReadContents(*part, &error);
    if (!whole) {
        ADD_FAILURE() << "part " << name << " cannot be read: " << error;
        return nullptr;
    }
    return &(copies[name] = std::move(*whole));
}

const sim::library::LibraryPart* writerRun::part(const std::string& name)
{
    return saved.read(host().Get<sim::Libraries>(), name);
}

// The parameter "ZZYZX" is left out of the list.
std::vector<std::string> writerRun::parameterNames(const std::string& partName)
{
    std::vector<std::string> names;
    if (const auto* saved = part(partName))
        for (const libPartParameter& p : saved->parameters.value().list)
            if (sim::library::ParameterName(p) != "ZZYZX")
                names.push_back(sim::library::ParameterName(p));
    return names;
}

const libPartParameter* writerRun::parameter(const std::string& partName, const std::string& name)
{
    const auto* saved = part(partName);
    return saved != nullptr ? saved->parameters.value().Find(name) : nullptr;
}

std::vector<std::string> writerRun::alertTitles()
{
    std::vector<std::string> titles;
    for (const sim::AlertRecord& alert : host().Alerts())
        titles.push_back(alert.title);
    return titles;
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A symbolic link is recorded as "-> " plus its target, and regular files are recorded with their
// contents. The walk ends at the first error, so a missing folder gives an empty map.
std::map<std::string, std::string> contentsBelow(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().lexically_relative(folder).string();
        if (entry->is_symlink())
            contents[name] = "-> " + fs::read_symlink(entry->path()).string();
        else if (entry->is_regular_file())
            contents[name] = readFile(entry->path());
    }
    return contents;
}

// The paths are relative to folder, use '/' and are sorted. A missing folder gives an empty list.
std::vector<std::string> filesBelow(const fs::path& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file())
            files.push_back(fs::relative(it->path(), folder).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

// Twelve bytes for a 2 by 2 image give three bytes per pixel.
std::string pngImage()
{
    const std::string pixels = {char(200), 0, 0, 0, 0, char(200), 0, 0, char(200), char(90), char(90), char(90)};
    return fixtures::png(2, 2, pixels);
}

// Converts the UTF-16 field to UTF-8 with GS::Utf16ToUtf8Lenient.
std::string utf8Of(const char16_t* field) { return GS::Utf16ToUtf8Lenient(field); }

}  // namespace writertest
