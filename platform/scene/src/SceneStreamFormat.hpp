// What both ends of the scene handover agree on: the header, the kinds of objects and the marker
// that ends a payload.
#pragma once
#include <cstddef>
#include <cstdint>

#include "FbxMaterial.hpp"
#include "FbxMesh.hpp"

namespace scenestream {

constexpr char magic[8] = {'Q', 'B', 'S', 'C', 'E', 'N', 'E', '\0'};
constexpr std::uint32_t endMarker = 0x21444E45;  // "END!"

// Bulk arrays start at a multiple of this many bytes from the start of the stream (the header's
// size is one too).
constexpr std::size_t arrayAlignment = 8;
constexpr std::size_t paddingAfter(std::size_t offset) { return (arrayAlignment - offset % arrayAlignment) % arrayAlignment; }

enum class ObjectKind : std::uint8_t {
    node = 1,
    mesh = 2,
    material = 3,
    lambert = 4,
    phong = 5,
    texture = 6,
    fileTexture = 7,
    layeredTexture = 8,
};

// The kind of a platform object, most derived class first; false for an object the stream does
// not carry.
inline bool kindOf(const FbxObject& object, ObjectKind& kind)
{
    if (object.Is<FbxNode>()) {
        kind = ObjectKind::node;
    } else if (object.Is<FbxMesh>()) {
        kind = ObjectKind::mesh;
    } else if (object.Is<FbxSurfacePhong>()) {
        kind = ObjectKind::phong;
    } else if (object.Is<FbxSurfaceLambert>()) {
        kind = ObjectKind::lambert;
    } else if (object.Is<FbxSurfaceMaterial>()) {
        kind = ObjectKind::material;
    } else if (object.Is<FbxLayeredTexture>()) {
        kind = ObjectKind::layeredTexture;
    } else if (object.Is<FbxFileTexture>()) {
        kind = ObjectKind::fileTexture;
    } else if (object.Is<FbxTexture>()) {
        kind = ObjectKind::texture;
    } else {
        return false;
    }
    return true;
}

}  // namespace scenestream
