/*
 * Reads up to the first 64 KiB of a scene file to tell its format and version. readFileHeader
 * checks for the binary FBX signature first, then for text FBX markers, then for a COLLADA root
 * element; the last two checks run only when the part read has no NUL byte. The format is FBX when
 * the content says so, otherwise the one the extension names. FBX text, FBX binary and COLLADA
 * versions all land in the same three-number array.
 */
#include "FileHeader.hpp"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

constexpr size_t headerBytes = 64 * 1024;

// A binary FBX file starts with this text and its NUL (21 bytes), then the byte 0x1A, then one byte
// that gives the byte order of every number in the file: 0 little-endian, as every exporter on
// a little-endian machine writes, 1 big-endian, as old exporters on big-endian machines wrote.
// Then comes the version, a 32-bit number in that byte order (7400 for 7.4.0).
constexpr char binaryFbxMagic[] = "Kaydara FBX Binary  ";  // followed by a NUL
// These give offsets 22 and 23 and a header of 27 bytes: the 21 signature bytes with their NUL,
// the 0x1A byte, the byte-order byte, then 4 version bytes.
constexpr size_t byteOrderAt = sizeof binaryFbxMagic + 1;
constexpr size_t binaryVersionAt = byteOrderAt + 1;
constexpr size_t binaryHeaderBytes = binaryVersionAt + 4;

SceneFormat formatOfExtension(const std::string& extension)
{
    if (extension == "fbx") {
        return SceneFormat::fbx;
    }
    if (extension == "obj") {
        return SceneFormat::obj;
    }
    if (extension == "3ds") {
        return SceneFormat::threeDs;
    }
    if (extension == "dae") {
        return SceneFormat::dae;
    }
    if (extension == "dxf") {
        return SceneFormat::dxf;
    }
    return SceneFormat::unknown;
}

// "7.4.0" or "7400" style versions.
void setDottedVersion(const char* text, int version[3])
{
    int major = 0, minor = 0, revision = 0;
    // At least major and minor must parse, so a packed 7400 (one field) leaves the array as it
    // was; the revision is 0 when absent.
    if (std::sscanf(text, "%d.%d.%d", &major, &minor, &revision) >= 2) {
        version[0] = major;
        version[1] = minor;
        version[2] = revision;
    }
}

// 7400 style versions.
void setPackedVersion(unsigned long packed, int version[3])
{
    // 7400 gives 7, 4, 0 and 7100 gives 7, 1, 0.
    version[0] = int(packed / 1000);
    version[1] = int(packed % 1000 / 100);
    version[2] = int(packed % 100);
}

void readTextFbxVersion(const std::string& text, int version[3])
{
    const size_t comment = text.find("; FBX ");
    // The comment has to open the file, within its first 16 characters. When the parsed major is
    // still 0, the FBXVersion field is tried instead.
    if (comment != std::string::npos && comment < 16) {
        setDottedVersion(text.c_str() + comment + 6, version);
        if (version[0] != 0) {
            return;
        }
    }
    const size_t field = text.find("FBXVersion:");
    if (field != std::string::npos) {
        // Adding 11 skips the field name; strtoul skips the blanks before the number and gives 0
        // when no number follows.
        setPackedVersion(std::strtoul(text.c_str() + field + 11, nullptr, 10), version);
    }
}

void readColladaHeader(const std::string& text, FileHeader& header)
{
    const size_t root = text.find("<COLLADA");
    if (root == std::string::npos) {
        return;
    }
    header.colladaContent = true;
    const size_t rootEnd = text.find('>', root);
    const size_t attribute = text.find("version=\"", root);
    // Only a version attribute inside the COLLADA start tag counts, not one on a later element.
    if (attribute != std::string::npos && attribute < rootEnd) {
        setDottedVersion(text.c_str() + attribute + 9, header.version);
    }
    const size_t axis = text.find("<up_axis>");
    if (axis != std::string::npos) {
        size_t at = axis + 9;
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        const char letter = at < text.size() ? text[at] : '\0';
        // The first non-blank letter after the tag decides, so Y_UP gives 1; any other letter
        // gives -1.
        header.statedUpAxis = letter == 'X' ? 0 : letter == 'Y' ? 1 : letter == 'Z' ? 2 : -1;
    }
}

}  // namespace

std::string fileExtension(const std::string& path)
{
    const size_t separator = path.find_last_of("/\\");
    const size_t dot = path.find_last_of('.');
    // A dot before the last separator belongs to a folder name, so dir.v2/model gives an empty
    // extension.
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) {
        return std::string();
    }
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension;
}

FileHeader readFileHeader(const std::string& path)
{
    FileHeader header;
    header.extensionFormat = formatOfExtension(fileExtension(path));
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        // An unreadable file keeps readable false and takes its format from the extension.
        header.format = header.extensionFormat;
        return header;
    }
    header.readable = true;
    header.size = static_cast<unsigned long long>(file.tellg());
    file.seekg(0);
    std::string text(header.size < headerBytes ? size_t(header.size) : headerBytes, '\0');
    file.read(text.data(), std::streamsize(text.size()));
    // gcount trims the buffer to what was actually read.
    text.resize(size_t(file.gcount()));
    header.hasNulBytes = text.find('\0') != std::string::npos;

    if (text.size() >= binaryHeaderBytes && text.compare(0, sizeof binaryFbxMagic, binaryFbxMagic, sizeof binaryFbxMagic) == 0) {
        header.isFbx = true;
        header.bigEndian = text[byteOrderAt] != '\0';
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data()) + binaryVersionAt;
        std::uint32_t packed = 0;
        for (int index = 0; index < 4; ++index) {
            // The bytes are taken most significant first, so the little-endian bytes E8 1C 00 00
            // give 0x1CE8, which is 7400.
            const unsigned char byte = bytes[header.bigEndian ? index : 3 - index];
            packed = packed << 8 | byte;
        }
        setPackedVersion(packed, header.version);
    } else if (!header.hasNulBytes && (text.rfind("; FBX ", 0) == 0 || text.find("FBXHeaderExtension:") != std::string::npos)) {
        header.isFbx = true;
        readTextFbxVersion(text, header.version);
    } else if (!header.hasNulBytes) {
        readColladaHeader(text, header);
    }
    header.format = header.isFbx ? SceneFormat::fbx : header.extensionFormat;
    return header;
}

// A version that was never read stays 0.0.0 and so counts as older.
bool olderThanFbx71(const int version[3]) { return version[0] < 7 || (version[0] == 7 && version[1] < 1); }
