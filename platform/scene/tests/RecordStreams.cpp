#include "RecordStreams.hpp"

#include <cstring>
#include <stdexcept>

#include "SceneStream.hpp"
#include "SceneStreamFormat.hpp"

namespace {

using scenestream::ObjectKind;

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
        data.resize(data.size() + scenestream::paddingAfter(data.size()) + count * sizeof(std::int32_t), '\0');
    }
    void nodeBody(std::int32_t parent)
    {
        value<std::uint32_t>(0);  // properties
        value(parent);
        value<std::int32_t>(-1);  // no attribute
        array(0);                 // no materials
        value<std::uint8_t>(1);
        for (int matrix = 0; matrix < 2; ++matrix) {
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 4; ++column) {
                    value<double>(row == column ? 1.0 : 0.0);
                }
            }
        }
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

std::vector<char> manyRecordsStream(const std::string& kindName, std::uint32_t count, bool bodies, std::uint64_t claimedPayload)
{
    const ObjectKind kind = kindNamed(kindName);
    streamBytes out;
    out.data.assign(scenestream::magic, scenestream::magic + sizeof scenestream::magic);
    out.value(sceneStreamVersion);
    out.value<std::uint32_t>(0);
    out.value(claimedPayload);
    // The outcome: a file read.
    out.value<std::uint8_t>(0);
    for (int part = 0; part < 3; ++part) {
        out.value<std::int32_t>(0);
    }
    out.emptyText();
    out.value<std::uint32_t>(0);
    out.value<std::uint8_t>(1);
    out.value<std::uint8_t>(1);
    out.value<std::int32_t>(0);
    out.emptyText();
    out.value<std::uint8_t>(1);
    // The scene: Y up, centimetres, no embedded image.
    for (const std::int32_t axis : {1, 2, 0}) {
        out.value(axis);
        out.value<std::int32_t>(1);
    }
    out.value<std::int32_t>(-1);
    out.value(1.0);
    out.value(1.0);
    out.value<std::uint32_t>(0);
    // The records' heads, the root first.
    out.value(count + 1);
    out.value(std::uint8_t(ObjectKind::node));
    out.emptyText();
    for (std::uint32_t record = 0; record < count; ++record) {
        out.value(std::uint8_t(kind));
        out.emptyText();
    }
    if (!bodies) {
        return std::move(out.data);
    }
    out.nodeBody(-1);
    for (std::uint32_t record = 0; record < count; ++record) {
        out.body(kind);
    }
    out.value(scenestream::endMarker);
    const std::uint64_t payload = out.data.size() - sceneStreamHeaderSize;
    std::memcpy(out.data.data() + sceneStreamHeaderSize - sizeof payload, &payload, sizeof payload);
    return std::move(out.data);
}
