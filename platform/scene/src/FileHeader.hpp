// What the first bytes of a scene file say: its format, its version and, for COLLADA, its up axis.
#pragma once
#include <string>

enum class SceneFormat { unknown, fbx, obj, threeDs, dae, dxf };

struct FileHeader {
    bool readable = false;          // the file could be opened
    unsigned long long size = 0;    // bytes in the file
    SceneFormat format = SceneFormat::unknown;  // FBX by content, the others by extension
    SceneFormat extensionFormat = SceneFormat::unknown;
    bool isFbx = false;             // an FBX signature, binary or text
    bool hasNulBytes = false;       // in the part read
    bool colladaContent = false;    // a COLLADA document
    int version[3] = {0, 0, 0};     // FBX file version, or COLLADA schema version
    bool bigEndian = false;         // a binary FBX file written in big-endian byte order
    int statedUpAxis = -1;          // COLLADA up_axis: 0 X, 1 Y, 2 Z; -1 when none is stated
};

FileHeader readFileHeader(const std::string& path);
// Whether the FBX version is older than 7.1, which the library does not read.
bool olderThanFbx71(const int version[3]);
// The lower-cased text after the last dot of the file name; empty when it has none.
std::string fileExtension(const std::string& path);
