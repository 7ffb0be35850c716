// A reader of the 3D script that the part carries (test code only). It understands the lines that
// carry the model: BASE, VERT, EDGE, PGON and PGON{2}, BODY, the material selection
// "material mat[i]", the material bindings mat[i]=... and the DEFINE MATERIAL and DEFINE TEXTURE
// statements; every other line is skipped. A statement continues on the next line while its line
// ends with a comma, a comment line too, as in GDL. Inside a string a backslash escapes the next
// character, so a string whose text ends in a backslash is left open (an error).
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

namespace gdltest {

struct readEdge {
    int first = 0, second = 0;  // vertex numbers, 1-based within the body
    int status = 0;
};

struct readPolygon {
    int material = 0;  // the i of the last "material mat[i]"; 0 when none was selected
    int status = 0;
    bool textured = false;         // written as PGON{2}
    std::vector<int> references;   // signed 1-based edge numbers
    std::vector<double> uvs;       // u, v per corner (PGON{2} only)
};

struct readBody {
    std::vector<std::array<double, 3>> vertices;
    std::vector<readEdge> edges;
    std::vector<readPolygon> polygons;
};

struct readMaterialDefinition {
    std::string name;
    int type = 0;
    std::vector<double> values;  // the numbers after the type, in order
    std::string texture;         // the name in IND(TEXTURE, "...") when there is one
};

struct readTextureDefinition {
    std::string name, file;
    std::vector<double> values;
};

struct readScript {
    std::vector<readBody> bodies;
    std::vector<readMaterialDefinition> materials;
    std::vector<readTextureDefinition> textures;
    std::map<int, std::vector<std::string>> materialBindings;  // mat[i] := each value written, in order
    std::vector<std::string> statements;                       // every joined statement, trimmed
};

// Throws std::runtime_error on a model line it cannot read.
readScript readGdl3D(const std::string& script);

}  // namespace gdltest
