/*
 * Writes a benchmark OBJ scene of unit cubes on a cubic grid, one object and one material each,
 * with an MTL file beside it and, when textured, one small PNG for each material. writeObjectScene
 * walks the objects in order. writeCube places each cube and numbers its vertices from the running
 * count, so calls must follow object order. writeTexture writes the picture that the map_Kd line
 * names.
 */
#include "BenchScenes.hpp"

#include <cmath>
#include <string>

#include "BenchOutput.hpp"
#include "SceneFixtures.hpp"

namespace {

constexpr double spacing = 2.0;  // metres between neighbouring cubes
constexpr int texturePixels = 4;  // each texture is 4 x 4 pixels

// The corners of the unit cube and its 12 triangles (wound outward, corner indices from 0).
constexpr double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
constexpr int triangles[12][3] = {{0, 3, 2}, {0, 2, 1}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                  {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
// The texture coordinates of a triangle's corners: each quad's two triangles share one square.
constexpr int triangleUvs[2][3] = {{0, 1, 2}, {0, 2, 3}};

// The path is relative to the OBJ's folder: object 20 gives textures/texture_20.png or
// textures/20/diffuse.png.
std::string texturePath(long object, textureNaming naming)
{
    return naming == textureNaming::distinct ? "textures/texture_" + std::to_string(object) + ".png"
                                             : "textures/" + std::to_string(object) + "/diffuse.png";
}

// A picture of one colour that tells the object's.
bool writeTexture(long object, const std::filesystem::path& file)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::string pixels;
    for (int pixel = 0; pixel < texturePixels * texturePixels; ++pixel) {
        // Each pixel takes three bytes from the object's low three bytes: object 300 (0x12C) gives
        // 44, 1, 0, so pictures differ for objects below 2^24.
        pixels += {char(object & 0xFF), char(object >> 8 & 0xFF), char(object >> 16 & 0xFF)};
    }
    benchOutput out(file);
    out.bytes(fixtures::png(texturePixels, texturePixels, pixels));
    return out.written();
}

void writeCube(benchOutput& obj, long object, long side, bool textured)
{
    const double x = double(object % side) * spacing;
    const double y = double(object / side % side) * spacing;
    const double z = double(object / (side * side)) * spacing;
    obj.print("o Object_%ld\n", object);
    for (const auto& corner : corners) {
        obj.print("v %.6f %.6f %.6f\n", x + corner[0], y + corner[1], z + corner[2]);
    }
    if (textured) {
        obj.print("vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n");
    }
    obj.print("usemtl Material_%ld\n", object);
    // OBJ indices count from 1 over the whole file, and each cube adds 8 vertices and, when
    // textured, 4 texture coordinates: object 2 starts at vertex 17 and coordinate 9.
    const long firstPoint = 8 * object + 1;
    const long firstUv = 4 * object + 1;
    for (int t = 0; t < 12; ++t) {
        obj.print("f");
        for (int k = 0; k < 3; ++k) {
            if (textured) {
                // Triangles come in pairs for each quad, so t % 2 picks the first or second half
                // of the square.
                obj.print(" %ld/%ld", firstPoint + triangles[t][k], firstUv + triangleUvs[t % 2][k]);
            } else {
                obj.print(" %ld", firstPoint + triangles[t][k]);
            }
        }
        obj.print("\n");
    }
}

}  // namespace

long writeObjectScene(long objects, textureNaming naming, const std::filesystem::path& file)
{
    const bool textured = naming != textureNaming::none;
    std::filesystem::path mtlFile = file;
    mtlFile.replace_extension(".mtl");
    benchOutput obj(file);
    benchOutput mtl(mtlFile);
    obj.print("mtllib %s\n", mtlFile.filename().c_str());
    // This is the smallest grid edge that holds all objects: 30 objects give a cube root of 3.1,
    // so 4, and object 21 then sits at (2, 2, 2).
    const long side = std::max(1L, long(std::ceil(std::cbrt(double(objects)))));
    bool texturesWritten = true;
    for (long object = 0; object < objects; ++object) {
        writeCube(obj, object, side, textured);
        mtl.print("newmtl Material_%ld\nKd %.3f %.3f %.3f\n", object, double(object % 7) / 7.0, double(object % 11) / 11.0,
                  double(object % 13) / 13.0);
        if (textured) {
            const std::string texture = texturePath(object, naming);
            mtl.print("map_Kd %s\n", texture.c_str());
            // The texture is written before the && so that one failure does not stop the remaining
            // pictures.
            texturesWritten = writeTexture(object, file.parent_path() / texture) && texturesWritten;
        }
    }
    // The && stops early: once the OBJ fails, the MTL's written is not reached and its destructor
    // closes it, so only the first failure is reported.
    const bool written = obj.written() && mtl.written() && texturesWritten;
    return written ? 12 * objects : 0;
}

const char* namingName(textureNaming naming)
{
    return naming == textureNaming::none ? "untextured" : naming == textureNaming::distinct ? "distinct names" : "diffuse.png";
}
