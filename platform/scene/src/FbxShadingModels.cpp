/*
 * Finds each material's shading model in an FBX file, binary or text, by reading the file
 * directly. readFrom looks at the first 27 bytes. A binary signature sends the stream to
 * binaryWalker, which walks the top-level records, the children of Objects, and each Material
 * record's properties and ShadingModel child. Anything else is scanned line by line as text. Both
 * paths fill the same map through emplace, so the first model found for a name stays, and a
 * damaged record ends the walk of its list without an error.
 */
#include "FbxShadingModels.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <istream>
#include <sstream>
#include <vector>

namespace {

constexpr char binaryMagic[] = "Kaydara FBX Binary  ";  // then a NUL, 0x1A, 0x00 and the version
// The 20 signature bytes, the three bytes after them and the 4-byte version at offset 23 make 20 +
// 3 + 4.
constexpr std::uint64_t binaryHeaderBytes = 27;
constexpr std::uint32_t firstWideVersion = 7500;  // node records with 64-bit offsets and counts
// A Material or ShadingModel whose properties are longer than this is not read into memory and is
// skipped.
constexpr std::uint64_t largestMaterialProperties = 1 << 16;

std::string withoutClassPrefix(std::string name)
{
    constexpr std::string_view prefix = "Material::";
    // Only a leading prefix is removed; a name without it comes back unchanged.
    return name.compare(0, prefix.size(), prefix) == 0 ? name.substr(prefix.size()) : name;
}

// ---- binary files: node records, each with the offset of its end in the file ----

class binaryWalker {
public:
    binaryWalker(std::istream& file, std::uint64_t size, bool wide) : file(file), size(size), wide(wide) {}

    void readTopLevel(fbxShadingModels& models)
    {
        // The top-level list runs from just after the header to the end of the file.
        forEachChild(binaryHeaderBytes, size, [&](const node& top) {
            if (top.name == "Objects")
                forEachChild(top.childrenAt, top.end, [&](const node& object) {
                    if (object.name == "Material")
                        readMaterial(object, models);
                });
        });
    }

private:
    struct node {
        std::string name;
        std::uint64_t propertiesAt = 0, propertyBytes = 0, childrenAt = 0, end = 0;
    };

    std::istream& file;
    std::uint64_t size;
    bool wide;

    template <typename Value>
    bool read(Value& value)
    {
        file.read(reinterpret_cast<char*>(&value), sizeof value);
        return bool(file);
    }

    // From version 7500 on, the end offset and the two counts are 64-bit numbers; before that they
    // are 32-bit.
    bool readCount(std::uint64_t& value)
    {
        if (wide)
            return read(value);
        std::uint32_t narrow = 0;
        const bool done = read(narrow);
        value = narrow;
        return done;
    }

    // The record at `at`, which must lie within [at, limit]; false at the empty record that
    // closes a list, or at damage.
    bool readNode(std::uint64_t at, std::uint64_t limit, node& record)
    {
        // clear resets the state left by a failed earlier read, so that seekg and the reads here
        // can work.
        file.clear();
        file.seekg(std::streamoff(at));
        std::uint64_t propertyCount = 0;
        std::uint8_t nameLength = 0;
        if (!readCount(record.end) || !readCount(propertyCount) || !readCount(record.propertyBytes) || !read(nameLength))
            return false;
        // Three counts plus the name-length byte make 25 bytes when wide and 13 otherwise. A
        // narrow record at 27 named Objects (7 letters) has its properties at 27 + 13 + 7 = 47.
        const std::uint64_t headerBytes = (wide ? 24 : 12) + 1;
        // An end of 0 marks the closing empty record. An end not beyond `at` would stop the walk
        // from moving forward, and one past `limit` would run outside the parent.
        if (record.end == 0 || record.end <= at || record.end > limit)
            return false;
        record.name.resize(nameLength);
        if (!file.read(record.name.data(), nameLength))
            return false;
        record.propertiesAt = at + headerBytes + nameLength;
        // The properties must fit before the record's end; the children, if any, start right after
        // them.
        if (record.propertyBytes > record.end - record.propertiesAt)
            return false;
        record.childrenAt = record.propertiesAt + record.propertyBytes;
        return true;
    }

    template <typename Visit>
    void forEachChild(std::uint64_t at, std::uint64_t end, Visit visit)
    {
        node record;
        while (at < end && readNode(at, end, record)) {
            visit(record);
            at = record.end;  // always beyond `at`
        }
    }

    // The node's properties, when they are few bytes.
    bool readProperties(const node& record, std::string& bytes)
    {
        if (record.propertyBytes > largestMaterialProperties)
            return false;
        bytes.resize(record.propertyBytes);
        file.clear();
        file.seekg(std::streamoff(record.propertiesAt));
        return bool(file.read(bytes.data(), std::streamsize(bytes.size())));
    }

    // The texts among the properties, in order, up to the first property of another kind than
    // a number or a text.
    static std::vector<std::string> textsOf(std::string_view bytes)
    {
        std::vector<std::string> texts;
        size_t at = 0;
        while (at < bytes.size()) {
            // Each property is a type letter and its value. The number types have fixed sizes,
            // while S and R carry a 32-bit length and then that many bytes; only S values are
            // kept.
            const char type = bytes[at++];
            size_t fixed = 0;
            switch (type) {
                case 'Y': fixed = 2; break;
                case 'C': fixed = 1; break;
                case 'I':
                case 'F': fixed = 4; break;
                case 'D':
                case 'L': fixed = 8; break;
                case 'S':
                case 'R': {
                    std::uint32_t length = 0;
                    // A truncated length or value ends the scan with the texts found so far.
                    if (bytes.size() - at < sizeof length)
                        return texts;
                    std::memcpy(&length, bytes.data() + at, sizeof length);
                    at += sizeof length;
                    if (bytes.size() - at < length)
                        return texts;
                    if (type == 'S')
                        texts.emplace_back(bytes.substr(at, length));
                    at += length;
                    continue;
                }
                // Any other letter stops the scan, since its size is not worked out here.
                default: return texts;
            }
            if (bytes.size() - at < fixed)
                return texts;
            at += fixed;
        }
        return texts;
    }

    void readMaterial(const node& material, fbxShadingModels& models)
    {
        std::string bytes;
        if (!readProperties(material, bytes))
            return;
        const std::vector<std::string> texts = textsOf(bytes);
        if (texts.empty())
            return;
        // "Name\0\1Material": the name, then the class.
        const std::string& full = texts.front();
        // The text is cut at the \0\1 separator, then a leading Material:: is stripped. A text
        // without the separator is kept whole, since find gives npos.
        const std::string name = withoutClassPrefix(full.substr(0, full.find(std::string_view("\0\1", 2))));
        std::string model;
        forEachChild(material.childrenAt, material.end, [&](const node& child) {
            std::string childBytes;
            // model.empty() keeps the first ShadingModel child; later ones are still visited but
            // not read.
            if (model.empty() && child.name == "ShadingModel" && readProperties(child, childBytes)) {
                const std::vector<std::string> values = textsOf(childBytes);
                if (!values.empty())
                    model = values.front();
            }
        });
        if (!model.empty())
            models.emplace(name, model);
    }
};

// ---- text files: "Material: id, "Material::Name", "" {" and its "ShadingModel: "model"" ----

std::string_view withoutLeadingBlanks(std::string_view line)
{
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

// The first quoted text of the line; false when it has none.
bool firstQuoted(std::string_view line, std::string& text)
{
    const size_t open = line.find('"');
    const size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
    if (close == std::string_view::npos)
        return false;
    text = line.substr(open + 1, close - open - 1);
    return true;
}

void readText(std::istream& text, fbxShadingModels& models)
{
    std::string line, material, value;
    bool inMaterial = false;
    while (std::getline(text, line)) {
        const std::string_view content = withoutLeadingBlanks(line);
        // A Material: line opens a material only when it has a quoted name; the class prefix is
        // stripped as in the binary path.
        if (content.compare(0, 9, "Material:") == 0) {
            inMaterial = firstQuoted(content, value);
            material = withoutClassPrefix(value);
        } else if (inMaterial && content.compare(0, 13, "ShadingModel:") == 0) {
            if (firstQuoted(content, value))
                models.emplace(material, value);
            inMaterial = false;
        }
    }
}

fbxShadingModels readFrom(std::istream& file, std::uint64_t size)
{
    fbxShadingModels models;
    char header[binaryHeaderBytes] = {};
    // The file is read as binary only when the whole header is there, the 20 signature bytes match
    // and a NUL follows. Anything else, including a failed read, goes to the text reader from the
    // start.
    if (size >= binaryHeaderBytes && file.read(header, sizeof header) &&
        std::memcmp(header, binaryMagic, sizeof binaryMagic - 1) == 0 && header[sizeof binaryMagic - 1] == '\0') {
        std::uint32_t version = 0;
        // Versions from 7500 on select the 64-bit record layout.
        std::memcpy(&version, header + 23, sizeof version);
        binaryWalker(file, size, version >= firstWideVersion).readTopLevel(models);
        return models;
    }
    // clear undoes the failed or partial header read before rewinding.
    file.clear();
    file.seekg(0);
    readText(file, models);
    return models;
}

}  // namespace

fbxShadingModels readFbxShadingModels(const std::string& path)
{
    // Opening at the end lets tellg give the size, which bounds the binary walk.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return {};
    const std::streamoff size = file.tellg();
    // A failed tellg gives -1 and an empty result.
    if (size < 0)
        return {};
    file.seekg(0);
    return readFrom(file, std::uint64_t(size));
}

fbxShadingModels readFbxShadingModelsFrom(std::string_view bytes)
{
    // The bytes are copied into a string stream so that both entry points share readFrom.
    std::istringstream file{std::string(bytes)};
    return readFrom(file, bytes.size());
}
