/*
 * Builds raw scene-stream byte buffers, field by field, for the reader tests. streamBytes appends
 * values to one vector in a fixed order: header() first, then outcome(), settings(), a record
 * count, every record's head, every record's body, and finally whole(). whole() appends the end
 * marker and patches the real payload length into the header. manyRecordsStream and
 * nodeChainStream follow that order for their two shapes of scene, and handoverOf chooses between
 * them from a short text.
 */
#include "RecordStreams.hpp"

#include <cstring>
#include <sstream>
#include <stdexcept>

#include "SceneStream.hpp"
#include "SceneStreamFormat.hpp"

namespace {

using scenestream::ObjectKind;

// Matching is exact and case-sensitive; any other text throws std::invalid_argument, so a mistyped
// test case fails before any bytes are built.
ObjectKind kindNamed(const std::string& name)
{
    const std::pair<const char*, ObjectKind> kinds[] = {
        {"node", ObjectKind::node},       {"mesh", ObjectKind::mesh},
        {"material", ObjectKind::material}, {"lambert", ObjectKind::lambert},
        {"phong", ObjectKind::phong},     {"texture", ObjectKind::texture},
        {"fileTexture", ObjectKind::fileTexture}, {"layeredTexture", ObjectKind::layeredTexture}};
    for (const auto& [known, kind] : kinds) {
        if (name == known) {
            return kind;
        }
    }
    throw std::invalid_argument("no object kind " + name);
}

// The stream's bytes as the writer lays them out (SceneStreamWriter.cpp).
class streamBytes {
public:
    // Appends the object representation of `number`, so width and byte order are those of T and of
    // the host; callers name T where a literal's own type would be wrong, as in
    // value<std::uint8_t>(1).
    template <class T>
    void value(T number)
    {
        const char* bytes = reinterpret_cast<const char*>(&number);
        data.insert(data.end(), bytes, bytes + sizeof number);
    }
    void emptyText() { value<std::uint32_t>(0); }
    // An array of `count` 32-bit zeros after its count and padding.
    void array(std::uint64_t count)
    {
        value(count);
        // The padding is measured after the 8-byte count is in place, so the zeros start at the
        // offset paddingAfter chooses for that position.
        data.resize(data.size() + scenestream::paddingAfter(data.size()) + count * sizeof(std::int32_t), '\0');
    }
    template <class T>
    void array(const std::vector<T>& elements)
    {
        value(std::uint64_t(elements.size()));
        data.resize(data.size() + scenestream::paddingAfter(data.size()), '\0');
        const char* bytes = reinterpret_cast<const char*>(elements.data());
        data.insert(data.end(), bytes, bytes + elements.size() * sizeof(T));
    }
    // Starts the buffer over; the claimed payload length is written last, so it fills the header's
    // final 8 bytes, which whole() overwrites.
    void header(std::uint64_t claimedPayload)
    {
        data.assign(scenestream::magic, scenestream::magic + sizeof scenestream::magic);
        value(sceneStreamVersion);
        value<std::uint32_t>(0);
        value(claimedPayload);
    }
    // A file read, with that many animation stacks of empty texts (an FBX file when it has any).
    void outcome(std::uint32_t stacks)
    {
        value<std::uint8_t>(stacks > 0 ? 1 : 0);
        for (int part = 0; part < 3; ++part) {
            value<std::int32_t>(0);
        }
        emptyText();
        value(stacks);
        for (std::uint32_t stack = 0; stack < stacks; ++stack) {
            emptyText();
            emptyText();
            emptyText();
            value<std::uint8_t>(1);
        }
        value<std::uint8_t>(1);
        value<std::uint8_t>(1);
        value<std::int32_t>(0);
        emptyText();
        value<std::uint8_t>(1);
    }
    // Y up, centimetres, no embedded image.
    void settings()
    {
        // Three axes, each with sign 1, in the order 1, 2, 0; then -1 for the original up axis, a
        // scale factor and multiplier of 1.0, and zero embedded images, the order in which
        // dumpScene prints these settings.
        for (const std::int32_t axis : {1, 2, 0}) {
            value(axis);
            value<std::int32_t>(1);
        }
        value<std::int32_t>(-1);
        value(1.0);
        value(1.0);
        value<std::uint32_t>(0);
    }
    void head(ObjectKind kind)
    {
        value(std::uint8_t(kind));
        emptyText();
    }
    void nodeBody(std::int32_t parent, std::int32_t attribute = -1)
    {
        value<std::uint32_t>(0);  // properties
        // Records are indexed from the root at 0, so a parent of 0 hangs the node under the root
        // and -1 marks the root itself; an attribute of -1 means the node carries nothing.
        value(parent);
        value(attribute);
        array(0);  // no materials
        value<std::uint8_t>(1);
        for (int matrix = 0; matrix < 2; ++matrix) {
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 4; ++column) {
                    value<double>(row == column ? 1.0 : 0.0);
                }
            }
        }
    }
    // The stream ended, with the payload's length in its header.
    std::vector<char> whole()
    {
        // The payload is everything after the header, the end marker included: a buffer of N bytes
        // with a header of sceneStreamHeaderSize H gets N - H in the header's last 8 bytes. The
        // data is moved out, so the builder is spent afterwards.
        value(scenestream::endMarker);
        const std::uint64_t payload = data.size() - sceneStreamHeaderSize;
        std::memcpy(data.data() + sceneStreamHeaderSize - sizeof payload, &payload, sizeof payload);
        return std::move(data);
    }
    void body(ObjectKind kind)
    {
        switch (kind) {
            case ObjectKind::node: nodeBody(0); return;
            case ObjectKind::mesh:
                value<std::uint32_t>(0);
                array(0);  // control points
                array(1);  // polygon starts: the one end
                array(0);  // corners
                value<std::uint8_t>(0);
                value<std::uint8_t>(0);
                return;
            case ObjectKind::material:
            case ObjectKind::lambert:
            case ObjectKind::phong:
                value<std::uint32_t>(0);
                value<std::uint32_t>(0);  // implementation targets
                return;
            case ObjectKind::fileTexture:
                value<std::uint32_t>(0);
                emptyText();
                value<std::int32_t>(-1);
                return;
            case ObjectKind::texture:
            case ObjectKind::layeredTexture: value<std::uint32_t>(0); return;
        }
    }

    std::vector<char> data;
};

}  // namespace

// With the root at index 0, `count` records make count + 1 heads. For example, count 3 gives 4
// heads and, with bodies, 4 bodies in the same order. Without bodies the buffer stops after the
// heads with no end marker and the header keeps claimedPayload; with bodies whole() overwrites it,
// so claimedPayload only matters in the first case.
std::vector<char> manyRecordsStream(const std::string& kindName, std::uint32_t count, bool bodies,
                                    std::uint64_t claimedPayload, std::uint32_t stacks)
{
    const ObjectKind kind = kindNamed(kindName);
    streamBytes out;
    out.header(claimedPayload);
    out.outcome(stacks);
    out.settings();
    // The records' heads, the root first.
    out.value(count + 1);
    out.head(ObjectKind::node);
    for (std::uint32_t record = 0; record < count; ++record) {
        out.head(kind);
    }
    if (!bodies) {
        return std::move(out.data);
    }
    out.nodeBody(-1);
    for (std::uint32_t record = 0; record < count; ++record) {
        out.body(kind);
    }
    return out.whole();
}

std::vector<char> nodeChainStream(std::uint32_t depth, bool meshOnEveryLevel)
{
    // Room for every node's head and body at once (a test build of the reader lays out a deep
    // chain within its memory limit).
    constexpr std::size_t nodeBytes = 5 + 290;
    streamBytes out;
    out.data.reserve(std::size_t(depth) * nodeBytes + 1024);
    out.header(0);
    out.outcome(0);
    out.settings();
    // The root, the chain's nodes and the mesh.
    out.value(depth + 2);
    for (std::uint32_t node = 0; node <= depth; ++node) {
        out.head(ObjectKind::node);
    }
    out.head(ObjectKind::mesh);
    out.nodeBody(-1);
    for (std::uint32_t node = 1; node <= depth; ++node) {
        // Node i hangs under node i - 1, and the mesh is record depth + 1. With depth 3, records 0
        // to 3 are nodes, record 4 is the mesh, and node 3 alone carries it unless
        // meshOnEveryLevel is set.
        const bool carriesTheMesh = meshOnEveryLevel || node == depth;
        out.nodeBody(std::int32_t(node - 1), carriesTheMesh ? std::int32_t(depth + 1) : -1);
    }
    out.value<std::uint32_t>(0);  // the mesh's properties
    out.array(std::vector<FbxVector4>{FbxVector4(0, 0, 0), FbxVector4(100, 0, 0), FbxVector4(0, 100, 0)});
    out.array(std::vector<int>{0, 3});
    out.array(std::vector<int>{0, 1, 2});
    out.value<std::uint8_t>(0);
    out.value<std::uint8_t>(0);
    return out.whole();
}

std::vector<char> handoverOf(const std::string& records, std::uint64_t claimedPayload)
{
    // A missing count stays 0 and a missing third word stays empty. "chain" ignores claimedPayload
    // because nodeChainStream always ends with whole(); any other unknown kind throws in
    // kindNamed.
    std::istringstream words(records);
    std::string kind;
    std::uint32_t count = 0;
    std::string bodies;
    words >> kind >> count >> bodies;
    if (kind == "chain") {
        return nodeChainStream(count, bodies == "meshes");
    }
    if (kind == "stack") {
        return manyRecordsStream("node", 0, true, claimedPayload, count);
    }
    return manyRecordsStream(kind, count, bodies == "bodies", claimedPayload);
}
