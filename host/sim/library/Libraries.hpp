// The host's libraries: the active library folders (the project's embedded library first) and the
// library parts the project can use: the host's built-in parts, the parts saved in the library
// folders and the pictures registered there. Library indices stay with their parts while the
// project is open and are kept in the project file.
//
// Library parts live on disk and take no part in undo. Of a saved part the host holds its index, read
// from its data file when its library becomes active; its parameters and sections are read from
// its folder when something asks for them (PartContents.hpp), so that what the libraries hold does
// not grow with the size of their parts' scripts.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Host.hpp"
#include "LibraryPart.hpp"
#include "PlacedObjects.hpp"

namespace sim {

class Libraries : public HostArea {
public:
    // Starts with the default embedded library and every built-in part.
    explicit Libraries(Host& host);

    // ---- active libraries
    const std::filesystem::path& EmbeddedLibrary() const { return embedded; }
    // The one the host starts with, and a project that names none gets: the host's option, else
    // "Embedded Library" in its data folder.
    std::filesystem::path DefaultEmbeddedLibrary() const;
    // Makes the folder (when missing) the embedded library and reads the index of each part in it
    // that the host does not know yet; an empty path leaves the project without one.
    void SetEmbeddedLibrary(const std::filesystem::path& folder);
    const std::vector<std::filesystem::path>& OtherLibraries() const { return others; }
    // The libraries beside the embedded one; each must be an existing folder (else APIERR_BADPARS
    // and nothing changes). Parts of libraries that are no longer active are dropped.
    GSErrCode SetOtherLibraries(const std::vector<std::filesystem::path>& folders);
    std::vector<std::filesystem::path> ActiveLibraries() const;
    bool IsInActiveLibrary(const std::filesystem::path& location) const;

    // ---- parts
    const std::vector<std::unique_ptr<library::LibraryPart>>& Parts() const { return parts; }
    library::LibraryPart* PartByIndex(Int32 index) const;
    // Exactly that unique id, else the first part with the same main guid.
    library::LibraryPart* PartByUniqueId(const std::string& uniqueId) const;
    library::LibraryPart* PartByName(const std::string& name) const;
    library::LibraryPart* PartByFileName(const std::string& fileName) const;
    library::LibraryPart* PartAt(const std::filesystem::path& location) const;
    Int32 NewIndex() { return nextIndex++; }
    // Adds the part, or replaces the part of its index. A part without index gets a new one.
    library::LibraryPart& Put(library::LibraryPart part);

    // ---- built-in parts
    // Loads exactly these built-in parts (unique ids of the catalogue; unknown ones are noted).
    void LoadBuiltInParts(const std::vector<std::string>& uniqueIds);
    void LoadAllBuiltInParts();
    bool AllBuiltInPartsLoaded() const;

    // ---- the overwrite mode of part creation ('OWLP')
    bool Overwrite() const { return overwrite; }
    void SetOverwrite(bool on) { overwrite = on; }

    // ---- placed objects (see PlacedObjects.hpp): the host's own reader, else the element
    // database's (a reader without functions finds nothing)
    void SetPlacedObjectReader(PlacedObjectReader reader) { ownReader = std::move(reader); }
    const PlacedObjectReader& Reader() const;

    // ---- library parts that HostSaveLibPart saved since the host started
    int SavedPartCount() const { return savedParts; }
    void CountSavedPart() { ++savedParts; }

    // ---- the project file (the "libraries" section)
    nlohmann::json SaveState() const;
    // Replaces the whole state; throws std::runtime_error for a malformed section.
    void LoadState(const nlohmann::json& section);

    // A line in the host's transcript.
    void Note(const std::string& line) const;
    Host& TheHost() const { return host; }

private:
    Host& host;
    std::filesystem::path embedded;
    std::vector<std::filesystem::path> others;
    std::vector<std::unique_ptr<library::LibraryPart>> parts;  // in index order
    // Look-ups of the parts, so that a library of many thousand pictures answers at once: by index,
    // and by location (the part of the lowest index there).
    std::unordered_map<Int32, library::LibraryPart*> partOfIndex;
    std::unordered_map<std::string, library::LibraryPart*> partAtLocation;
    Int32 nextIndex = 1;
    bool overwrite = false;
    int savedParts = 0;
    std::optional<PlacedObjectReader> ownReader;
    // Indices and unique ids a project file gave: by the part's location (saved parts, pictures) or,
    // for built-in parts, by unique id.
    struct KeptPart {
        Int32 index = 0;
        std::string uniqueId;
    };
    std::map<std::string, KeptPart> kept;

    void ScanLibrary(const std::filesystem::path& library);
    void AddScanned(library::LibraryPart part);
    void DropPartsOutsideLibraries();
    // Removes the parts `drop` names and makes the look-ups again.
    template <typename Drop>
    void DropParts(Drop drop);
    void IndexPart(library::LibraryPart& part);
    void IndexParts();
    void TakeKeptIndex(library::LibraryPart& part) const;
    static std::string KeyOf(const library::LibraryPart& part);
};

// Paths as the libraries compare them: absolute, without "." and "..".
std::filesystem::path NormalPath(const std::filesystem::path& path);
std::filesystem::path PathOf(const IO::Location& location);
// The image formats the host takes as picture parts.
bool IsImageFile(const std::filesystem::path& file);

}  // namespace sim
