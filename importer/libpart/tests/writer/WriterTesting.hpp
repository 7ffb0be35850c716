// A simulated host with Scenova attached and an import session whose scene model is built by
// hand, for driving the library-part writer directly, and the readers of what it left behind.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "HostAPI/LibParts.h"
#include "ScenovaTestHost.hpp"
#include "QbTesting.hpp"
#include "library/Libraries.hpp"
#include "project/ProjectArea.hpp"
#include "scene/ImportSession.hpp"

namespace writertest {

namespace fs = std::filesystem;

// The bundled example scenes.
inline const fs::path ExampleScenes = SCENOVA_EXAMPLES;

// Whole copies of saved parts, read from their folders (the libraries hold only a saved part's
// index): the part of that name as it is now, or null when the libraries have none. A part that
// cannot be read fails the test.
class savedParts {
public:
    const sim::library::LibraryPart* read(const sim::Libraries& libraries, const std::string& name);

private:
    std::map<std::string, sim::library::LibraryPart> copies;
};

class writerRun {
public:
    writerRun();

    // A model of meshCount one-triangle meshes (one scene item each, every second one hidden) and
    // materialCount materials; mesh i uses material i % materialCount + 1 when there is one.
    void buildModel(int meshCount, int materialCount);
    // A texture entry with that source path, used by material `material` (0-based).
    void addTexture(const std::string& sourcePath, int material);

    void setPref(Int16 key, Int32 value);
    void setPref(Int16 key, const std::string& value);
    void setName(const std::string& name);

    // writeLibraryPart into `record`, run as Scenova's code (as in a command of the add-on).
    bool write();

    fs::path embeddedLibrary();
    const sim::library::LibraryPart* part(const std::string& name);
    savedParts saved;
    // Parameter names of the saved part in order, without the host's own ZZYZX.
    std::vector<std::string> parameterNames(const std::string& partName);
    const libPartParameter* parameter(const std::string& partName, const std::string& name);
    std::vector<std::string> alertTitles();
    std::vector<std::string> reportLines() { return attached.reportLines(); }
    sim::Host& host() { return attached.host; }

    scenovatest::attachedHost attached;
    importSession session;
    libPartRecord record{};
};

// The deliverable loaded into a host whose embedded library is a temporary folder, driven as the
// host drives it; the import dialog, left unanswered, closes with OK on the stored settings.
struct deliverableRun {
    deliverableRun();
    ~deliverableRun();
    deliverableRun(const deliverableRun&) = delete;
    deliverableRun& operator=(const deliverableRun&) = delete;

    void import(const fs::path& scene) { host.RunFileTypeCommand(IO::Location(scene.string().c_str())); }
    const sim::library::LibraryPart* part(const std::string& name) { return saved.read(host.Get<sim::Libraries>(), name); }
    savedParts saved;
    sim::project::ProjectState& project();
    // The index of the first log line that begins so; the number of lines when none does.
    size_t logIndex(const std::string& beginning);

    qbtest::TempFolder temp;
    fs::path library = temp.Path() / "library";
    sim::Host host;
    sim::AddOn* addOn = nullptr;
};

// The text of a file, empty when it cannot be read.
std::string readFile(const fs::path& file);
// Every file below the folder (as its path relative to the folder) with its content, and every
// link with where it leads ("-> target"); empty when the folder is not there.
std::map<std::string, std::string> contentsBelow(const fs::path& folder);
// Every regular file below the folder, as paths relative to it, sorted.
std::vector<std::string> filesBelow(const fs::path& folder);
// A small valid PNG image (2 x 2 pixels).
std::string pngImage();
// A UTF-16 field as UTF-8.
std::string utf8Of(const char16_t* field);

}  // namespace writertest
