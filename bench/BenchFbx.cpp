// Binary FBX 7.4 of one mesh, one model and one material, written through the tests' binary
// FBX records (the mesh's arrays go from where they are).
#include <string>

#include "BenchMeshData.hpp"
#include "BenchOutput.hpp"
#include "FbxBinaryRecords.hpp"

namespace {

using namespace fixtures::fbxbinary;
using fbxNode = node;

constexpr std::uint32_t fbxVersion = 7400;

}  // namespace

bool writeBinaryFbx(const benchMeshData& mesh, const std::filesystem::path& file)
{
    // Each polygon's last corner is written as -(index + 1).
    std::vector<std::int32_t> corners(mesh.triangles.begin(), mesh.triangles.end());
    for (size_t last = 2; last < corners.size(); last += 3) {
        corners[last] = -corners[last] - 1;
    }
    const std::vector<fbxNode> top = singleMeshScene(mesh.points, corners, material("Grey", "phong"), fbxVersion, "scene_bench");
    benchOutput out(file);
    write(top, fbxVersion, [&out](std::string_view piece) { out.bytes(piece); });
    return out.written();
}
