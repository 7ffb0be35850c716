#include "PartFolder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>  // renameat2
#include <cstdlib>
#include <fstream>
#include <random>

#include "LibraryText.hpp"
#include "UnbrokenWork.hpp"
#include "Xml.hpp"

namespace sim::library {
namespace fs = std::filesystem;
namespace {

constexpr const char* DataFile = "libpartdata.xml";
constexpr const char* ParamFile = "paramlist.xml";
constexpr const char* DocsFile = "libpartdocs.xml";

struct ScriptFile {
    GSType code;
    const char* file;
};
constexpr ScriptFile ScriptFiles[] = {{HostSect_MasterScript, "scripts/1d.gdl"},
                                      {HostSect_3DScript, "scripts/3d.gdl"},
                                      {HostSect_2DScript, "scripts/2d.gdl"},
                                      {HostSect_ParamScript, "scripts/vl.gdl"}};

struct TypeName {
    Int32 type;
    const char* name;
};
constexpr TypeName TypeNames[] = {{HostParType_Integer, "Integer"},     {HostParType_Length, "Length"},
                                  {HostParType_Angle, "Angle"},         {HostParType_RealNum, "RealNum"},
                                  {HostParType_Material, "Material"},   {HostParType_FillPattern, "FillPattern"},
                                  {HostParType_PenColour, "PenColour"}, {HostParType_String, "String"},
                                  {HostParType_Boolean, "Boolean"},     {HostParType_Title, "Title"}};

std::string CodeText(GSType code)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        char c = static_cast<char>((code >> shift) & 0xFF);
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!plain) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(code));
            return hex;
        }
        text.push_back(c);
    }
    return text;
}

std::optional<GSType> CodeFromText(const std::string& text)
{
    if (text.size() == 4) {
        GSType code = 0;
        for (char c : text)
            code = (code << 8) | static_cast<UInt8>(c);
        return code;
    }
    if (text.size() == 8 && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos)
        return static_cast<GSType>(std::stoul(text, nullptr, 16));
    return std::nullopt;
}

// Where a section lives inside the part's folder.
std::string SectionFile(GSType code)
{
    if (code == HostSect_Comment)
        return DocsFile;
    for (const ScriptFile& script : ScriptFiles)
        if (script.code == code)
            return script.file;
    return "binaries/" + CodeText(code) + ".bin";
}

bool WriteFile(const fs::path& file, const std::string& content, std::string* error)
{
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) {
        *error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

// The bytes of a file in one block of its size (a script of hundreds of megabytes is not held twice
// while it is read); nullopt with the reason when it cannot be opened or read, or is no file (a
// folder, or a pipe or device that could keep a read waiting or never end).
std::optional<std::string> ReadFile(const fs::path& file, std::string* error)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        *error = file.string() + (fd < 0 ? ": cannot be read" : ": not a file");
        return std::nullopt;
    }
    // One byte more than its size, to see its end in the first pass.
    std::string content(static_cast<size_t>(status.st_size) + 1, '\0');
    size_t size = 0;
    ssize_t got = 0;
    do {
        if (size == content.size())
            content.resize(2 * content.size());
        got = ::read(fd, content.data() + size, content.size() - size);
        if (got > 0)
            size += static_cast<size_t>(got);
    } while (got > 0 || (got < 0 && errno == EINTR));
    ::close(fd);
    if (got < 0) {
        *error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    content.resize(size);
    return content;
}

XmlElement Leaf(const std::string& name, const std::string& text)
{
    XmlElement element;
    element.name = name;
    element.text = text;
    return element;
}

std::string OwnerText(GSType owner)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(owner));
    return hex;
}

XmlElement DataDocument(const LibraryPart& part)
{
    XmlElement root;
    root.name = "LibraryPart";
    root.attributes["version"] = "1";
    root.children = {Leaf("Name", part.name),
                     Leaf("Type", std::to_string(part.typeId)),
                     Leaf("UniqueId", part.uniqueId),
                     Leaf("ParentUniqueId", part.parentUniqueId),
                     Leaf("Owner", OwnerText(part.ownerId)),
                     Leaf("Placeable", part.isPlaceable ? "1" : "0"),
                     Leaf("Template", part.isTemplate ? "1" : "0"),
                     Leaf("AutoHotspots", part.autoHotspots ? "1" : "0"),
                     Leaf("FixedSize", part.fixedSize ? "1" : "0")};
    XmlElement sections;
    sections.name = "Sections";
    if (part.hasParameters) {
        XmlElement entry;
        entry.name = "Section";
        entry.attributes = {{"code", CodeText(HostSect_Parameters)}, {"file", ParamFile}};
        sections.children.push_back(entry);
    }
    for (const PartSection& section : part.sections) {
        XmlElement entry;
        entry.name = "Section";
        entry.attributes = {{"code", CodeText(section.code)},
                            {"file", SectionFile(section.code)},
                            {"text", section.isText ? "1" : "0"}};
        sections.children.push_back(entry);
    }
    root.children.push_back(sections);
    return root;
}

const char* TypeWord(Int32 type)
{
    for (const TypeName& entry : TypeNames)
        if (entry.type == type)
            return entry.name;
    return "RealNum";
}

std::optional<Int32> TypeFromWord(const std::string& word)
{
    for (const TypeName& entry : TypeNames)
        if (word == entry.name)
            return entry.type;
    return std::nullopt;
}

XmlElement ParameterElement(const libPartParameter& parameter)
{
    XmlElement element;
    element.name = "Parameter";
    element.attributes = {{"name", ParameterName(parameter)},
                          {"type", TypeWord(parameter.typeId)},
                          {"flags", std::to_string(parameter.flags)}};
    element.children.push_back(Leaf("Description", ToUtf8(WideField(parameter.description, HostParDescriptionSize))));
    if (HoldsText(parameter))
        element.children.push_back(Leaf("Value", ToUtf8(WideField(parameter.value.uStr, HostParStringSize))));
    else if (HoldsValue(parameter))
        element.children.push_back(Leaf("Value", FormatReal(parameter.value.real)));
    return element;
}

XmlElement ParamDocument(const ParameterSet& set)
{
    XmlElement root;
    root.name = "ParamSection";
    root.children.push_back(ParameterElement(MakeParameter(HostParType_Length, "A", "Dimension 1", set.a)));
    root.children.push_back(ParameterElement(MakeParameter(HostParType_Length, "B", "Dimension 2", set.b)));
    for (const libPartParameter& parameter : set.list)
        root.children.push_back(ParameterElement(parameter));
    return root;
}

XmlElement DocsDocument(const std::string& comment)
{
    XmlElement root;
    root.name = "LibpartDocs";
    root.children.push_back(Leaf("Comment", comment));
    return root;
}

// Every file of the layout in a folder that a part writes or may have written.
std::vector<fs::path> LayoutFiles(const fs::path& folder)
{
    std::vector<fs::path> files = {folder / DataFile, folder / ParamFile, folder / DocsFile};
    for (const ScriptFile& script : ScriptFiles)
        files.push_back(folder / script.file);
    std::error_code ec;
    if (fs::is_directory(folder / "binaries", ec))
        for (const auto& entry : fs::directory_iterator(folder / "binaries", ec))
            if (entry.path().extension() == ".bin")
                files.push_back(entry.path());
    return files;
}

void RemoveIfEmpty(const fs::path& folder)
{
    std::error_code ec;
    if (fs::is_directory(folder, ec) && fs::is_empty(folder, ec))
        fs::remove(folder, ec);
}

std::optional<double> ParseReal(const std::string& text)
{
    try {
        size_t used = 0;
        double value = std::stod(text, &used);
        if (used == text.size())
            return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<libPartParameter> ReadParameter(const XmlElement& element, std::string* error)
{
    std::optional<Int32> type = TypeFromWord(element.Attribute("type"));
    std::string name = element.Attribute("name");
    if (!type || name.empty() || name.size() >= HostParNameSize) {
        *error = "a parameter without a good name or type";
        return std::nullopt;
    }
    libPartParameter parameter = MakeParameter(*type, name, element.ChildText("Description"), 0.0,
                                               static_cast<Int16>(std::atoi(element.Attribute("flags", "0").c_str())));
    if (*type == HostParType_String) {
        SetWideField(parameter.value.uStr, HostParStringSize, ToUtf16(element.ChildText("Value")));
    } else if (*type != HostParType_Title) {
        std::optional<double> value = ParseReal(element.ChildText("Value"));
        if (!value) {
            *error = "parameter " + name + " has no number";
            return std::nullopt;
        }
        parameter.value.real = *value;
    }
    return parameter;
}

bool ParametersFrom(const XmlElement& root, ParameterSet* set, std::string* error)
{
    std::vector<libPartParameter> records;
    for (const XmlElement& child : root.children) {
        if (child.name != "Parameter")
            continue;
        std::optional<libPartParameter> parameter = ReadParameter(child, error);
        if (!parameter)
            return false;
        records.push_back(*parameter);
    }
    if (records.size() < 2 || ParameterName(records[0]) != "A" || ParameterName(records[1]) != "B" ||
        CheckList(records) != NoError) {
        *error = "the parameter list does not begin with A and B or holds a bad parameter";
        return false;
    }
    set->a = records[0].value.real;
    set->b = records[1].value.real;
    set->list.assign(records.begin() + 2, records.end());
    return true;
}

std::optional<XmlElement> ReadDocument(const fs::path& file, std::string* error)
{
    std::optional<std::string> text = ReadFile(file, error);
    if (!text)
        return std::nullopt;
    std::string why;
    std::optional<XmlElement> root = ReadXml(*text, &why);
    if (!root)
        *error = file.string() + ": " + why;
    return root;
}

// Writes what the part holds; what it has but does not hold is kept from its folder (see
// KeepSectionsNotHeld).
bool WriteInto(const fs::path& folder, const LibraryPart& part, std::string* error)
{
    if (!WriteFile(folder / DataFile, WriteXml(DataDocument(part)), error))
        return false;
    if (part.parameters && !WriteFile(folder / ParamFile, WriteXml(ParamDocument(*part.parameters)), error))
        return false;
    for (const PartSection& section : part.sections) {
        if (!section.data)
            continue;
        // A script is written straight from the section, however long it is.
        const bool written = section.code == HostSect_Comment
                                 ? WriteFile(folder / SectionFile(section.code), WriteXml(DocsDocument(*section.data)), error)
                                 : WriteFile(folder / SectionFile(section.code), *section.data, error);
        if (!written)
            return false;
    }
    return true;
}

// The files of the sections the part has but does not hold, inside its folder.
std::vector<std::string> FilesNotHeld(const LibraryPart& part)
{
    std::vector<std::string> files;
    if (part.hasParameters && !part.parameters)
        files.push_back(ParamFile);
    for (const PartSection& section : part.sections)
        if (!section.data)
            files.push_back(SectionFile(section.code));
    return files;
}

// Gives `to` the file `from` as a link to the same file, or else a copy.
void LinkOrCopy(const fs::path& from, const fs::path& to, std::error_code& ec)
{
    fs::create_directories(to.parent_path(), ec);
    fs::create_hard_link(from, to, ec);
    if (ec)
        fs::copy(from, to, ec);
}

// A folder of this writer's own beside the part's folder, hidden from the library's scan (its name
// begins with a dot): two saves of one part never share one. It becomes the part's folder, so it is
// made as any folder is, with the permissions the process's umask leaves (not owner-only, as a
// temporary folder would be).
std::optional<fs::path> MakeStagingFolder(const fs::path& folder, std::string* error)
{
    std::error_code ec;
    fs::create_directories(folder.parent_path(), ec);
    thread_local std::mt19937_64 random{std::random_device{}()};
    const std::string stem = (folder.parent_path() / ("." + folder.filename().string() + ".saving.")).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
        const std::string name = stem + suffix;
        if (mkdir(name.c_str(), 0777) == 0)
            return fs::path(name);
        if (errno != EEXIST)
            break;
    }
    *error = stem + "*: cannot be made";
    return std::nullopt;
}

// Holds the library folder's lock while a save puts its part in place, so that no other save (in
// this process or another) changes the part's folder in between.
class PlacingLock {
public:
    explicit PlacingLock(const fs::path& libraryFolder)
        : fd(open(libraryFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        while (fd >= 0 && flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~PlacingLock()
    {
        if (fd >= 0)
            close(fd);  // which lets the lock go
    }
    PlacingLock(const PlacingLock&) = delete;
    PlacingLock& operator=(const PlacingLock&) = delete;

private:
    int fd;
};

// Gives the new folder, as links to the same files, every file of the part's folder that is not
// the part's (notes, say, that the user keeps there). Only a folder that stands in the part's place
// itself is looked into, and no link is followed or kept: a link could lead anywhere (a user's home
// folder), and what is behind it is not the part's.
bool KeepOtherFiles(const fs::path& folder, const fs::path& staging, std::string* error)
{
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(folder, ec)))
        return true;
    const std::vector<fs::path> layout = LayoutFiles(folder);
    for (auto entry = fs::recursive_directory_iterator(folder, ec); !ec && entry != fs::recursive_directory_iterator();
         entry.increment(ec)) {
        const fs::file_status status = entry->symlink_status(ec);
        if (ec)
            break;
        if (fs::is_directory(status) || fs::is_symlink(status) ||
            std::find(layout.begin(), layout.end(), entry->path()) != layout.end())
            continue;
        LinkOrCopy(entry->path(), staging / fs::relative(entry->path(), folder), ec);
        if (ec) {
            *error = entry->path().string() + ": cannot be kept";
            return false;
        }
    }
    if (ec)
        *error = folder.string() + ": cannot be read";
    return !ec;
}

// Gives the new folder the files of the sections that the part has but does not hold, as links to
// the files of its folder, without reading them: a section whose file is not there (or is no file)
// fails the save.
bool KeepSectionsNotHeld(const LibraryPart& part, const fs::path& staging, std::string* error)
{
    for (const std::string& file : FilesNotHeld(part)) {
        const fs::path kept = part.location / file;
        std::error_code ec;
        if (!fs::is_regular_file(kept, ec)) {
            *error = kept.string() + ": no file to keep";
            return false;
        }
        LinkOrCopy(kept, staging / file, ec);
        if (ec) {
            *error = kept.string() + ": cannot be kept";
            return false;
        }
    }
    return true;
}

// A save of a new part does not take the place of a part that another save put there since.
bool MayTakePlace(const fs::path& folder, Placing placing, std::string* error)
{
    if (placing == Placing::Replace || !IsPartFolder(folder))
        return true;
    *error = folder.string() + ": another part was saved there meanwhile";
    return false;
}

// Puts the written folder where nothing stands, in one step that fails when something came there
// meanwhile. Where the file system has no such step, a plain rename, which takes the place of an
// empty folder at most.
bool PutWhereNothingIs(const fs::path& staging, const fs::path& folder, std::string* error)
{
    if (renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, folder.c_str(), RENAME_NOREPLACE) == 0 ||
        ((errno == EINVAL || errno == ENOSYS) && rename(staging.c_str(), folder.c_str()) == 0))
        return true;
    if (errno == EEXIST || errno == ENOTEMPTY)
        *error = folder.string() + ": something was put there meanwhile";
    return false;
}

// Puts the written folder in the part's place in one step: the folder or link that is there is
// swapped out (the staging name then holds it), so the place never stands empty or half written. A
// file there stays, and the save fails. Where the file system cannot swap two names, what is there
// is moved aside first and then takes the staging name.
bool PutInPlace(const fs::path& staging, const fs::path& folder, std::string* error)
{
    std::error_code ec;
    *error = folder.string() + ": cannot be written";
    const fs::file_status there = fs::symlink_status(folder, ec);
    if (!fs::exists(there))
        return PutWhereNothingIs(staging, folder, error);
    if (!fs::is_directory(there) && !fs::is_symlink(there))
        return false;
    if (renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    const fs::path aside = staging.string() + ".old";
    fs::rename(folder, aside, ec);
    if (ec)
        return false;
    fs::rename(staging, folder, ec);
    if (ec) {
        fs::rename(aside, folder, ec);
        return false;
    }
    fs::rename(aside, staging, ec);
    return true;
}

}  // namespace

bool WritePartFolder(const LibraryPart& part, Placing placing, std::string* error)
{
    // A stop waits for the save: the part is then whole in its place or not there, and no staging
    // folder is left in the library.
    const UnbrokenWork work;
    const fs::path& folder = part.location;
    std::optional<fs::path> staging = MakeStagingFolder(folder, error);
    if (!staging)
        return false;
    bool written = WriteInto(*staging, part, error);
    if (written) {
        PlacingLock lock(folder.parent_path());
        written = MayTakePlace(folder, placing, error) && KeepSectionsNotHeld(part, *staging, error) &&
                  KeepOtherFiles(folder, *staging, error) && PutInPlace(*staging, folder, error);
    }
    // The part that was there, once swapped out; what was written, when the save failed.
    std::error_code ec;
    fs::remove_all(*staging, ec);
    return written;
}

std::optional<LibraryPart> ReadPartIndex(const fs::path& folder, std::string* error)
{
    std::optional<XmlElement> data = ReadDocument(folder / DataFile, error);
    if (!data)
        return std::nullopt;
    if (data->name != "LibraryPart") {
        *error = (folder / DataFile).string() + ": not a library part";
        return std::nullopt;
    }
    LibraryPart part;
    part.location = folder;
    part.name = data->ChildText("Name");
    part.typeId = std::atoi(data->ChildText("Type", "4").c_str());
    part.uniqueId = data->ChildText("UniqueId");
    part.parentUniqueId = data->ChildText("ParentUniqueId");
    part.ownerId = static_cast<GSType>(std::strtoul(data->ChildText("Owner", "0").c_str(), nullptr, 16));
    part.isPlaceable = data->ChildText("Placeable", "1") == "1";
    part.isTemplate = data->ChildText("Template", "0") == "1";
    part.autoHotspots = data->ChildText("AutoHotspots", "0") == "1";
    part.fixedSize = data->ChildText("FixedSize", "0") == "1";
    if (part.name.empty() || part.typeId != HostLibPart_Object) {
        *error = (folder / DataFile).string() + ": no name or not an object";
        return std::nullopt;
    }
    const XmlElement* sections = data->Child("Sections");
    for (const XmlElement& entry : sections == nullptr ? std::vector<XmlElement>() : sections->children) {
        std::optional<GSType> code = CodeFromText(entry.Attribute("code"));
        if (!code) {
            *error = (folder / DataFile).string() + ": a section without a code";
            return std::nullopt;
        }
        if (*code == HostSect_Parameters)
            part.hasParameters = true;
        else
            part.PutSection({*code, *code == HostSect_Comment || entry.Attribute("text", "1") == "1", std::nullopt});
    }
    return part;
}

std::optional<ParameterSet> ReadParameters(const LibraryPart& part, std::string* error)
{
    if (part.parameters)
        return part.parameters;
    if (!part.hasParameters) {
        *error = part.name + ": no parameters";
        return std::nullopt;
    }
    const fs::path file = part.location / ParamFile;
    std::optional<XmlElement> params = ReadDocument(file, error);
    if (!params)
        return std::nullopt;
    ParameterSet set;
    if (!ParametersFrom(*params, &set, error)) {
        *error = file.string() + ": " + *error;
        return std::nullopt;
    }
    return set;
}

std::optional<std::string> ReadSection(const LibraryPart& part, GSType code, std::string* error)
{
    const PartSection* section = part.FindSection(code);
    if (section == nullptr) {
        *error = part.name + ": no section " + CodeText(code);
        return std::nullopt;
    }
    if (section->data)
        return section->data;
    const fs::path file = part.location / SectionFile(code);
    if (code != HostSect_Comment)
        return ReadFile(file, error);
    std::optional<XmlElement> docs = ReadDocument(file, error);
    if (!docs)
        return std::nullopt;
    return docs->ChildText("Comment");
}

std::optional<LibraryPart> ReadContents(const LibraryPart& part, std::string* error)
{
    LibraryPart whole = part;
    if (part.hasParameters && !(whole.parameters = ReadParameters(part, error)))
        return std::nullopt;
    for (PartSection& section : whole.sections)
        if (!(section.data = ReadSection(part, section.code, error)))
            return std::nullopt;
    return whole;
}

std::optional<LibraryPart> ReadPartFolder(const fs::path& folder, std::string* error)
{
    std::optional<LibraryPart> index = ReadPartIndex(folder, error);
    return index ? ReadContents(*index, error) : std::nullopt;
}

bool IsPartFolder(const fs::path& folder)
{
    std::error_code ec;
    return fs::is_regular_file(folder / DataFile, ec);
}

void RemovePartFolder(const fs::path& folder)
{
    std::error_code ec;
    for (const fs::path& file : LayoutFiles(folder))
        fs::remove(file, ec);
    RemoveIfEmpty(folder / "scripts");
    RemoveIfEmpty(folder / "binaries");
    RemoveIfEmpty(folder);
}

}  // namespace sim::library
