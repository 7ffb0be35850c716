// Decoding of the scene handover. Every read is checked against the bytes left; a failed check
// marks the decoder failed, after which every read answers zeros and the caller gives up. Texts
// and arrays grow as their bytes arrive, and what the records become (objects, properties,
// links) is charged against the same allowance, so a damaged or hostile stream costs no more
// memory than a few times the bytes that actually came. A stream that runs out of allowance is
// refused for its size, which the caller can tell from a damaged one.
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "LargePages.hpp"
#include "SceneStream.hpp"
#include "SceneStreamFormat.hpp"

namespace {

using scenestream::ObjectKind;

// What decoded parts cost in memory besides their bytes, as charged against the allowance: an
// allocation's own books, and an owning or linking pointer.
constexpr std::uint64_t allocationCost = 16;
constexpr std::uint64_t pointerCost = sizeof(void*);

class Decoder {
public:
    // Reads the payload of `size` bytes from the source, `consumed` of which were read before
    // into records that took `charged`.
    Decoder(SceneStreamSource& source, std::uint64_t size, std::uint64_t consumed, std::uint64_t charged = 0)
        : source(source), size(size), consumed(consumed), charged(charged)
    {
    }

    bool Ok() const { return ok; }
    bool RefusedForSize() const { return refusedForSize; }
    std::uint64_t Consumed() const { return consumed; }
    std::uint64_t Charged() const { return charged; }
    bool AtEnd() const { return ok && consumed == size; }
    // Marks the stream damaged; answers false for use in conditions.
    bool Fail()
    {
        ok = false;
        return false;
    }
    // Marks the stream refused for its size, unless it failed before.
    void Refuse()
    {
        if (ok) {
            refusedForSize = true;
        }
        ok = false;
    }

    template <class T>
    T Value()
    {
        T value{};
        Bytes(&value, sizeof value);
        return value;
    }
    bool Flag()
    {
        const auto value = Value<std::uint8_t>();
        if (value > 1) {
            Fail();
        }
        return value == 1;
    }
    std::string Text()
    {
        const auto length = Value<std::uint32_t>();
        if (!ok || length > left()) {
            Fail();
            return std::string();
        }
        std::string text;
        Fill(text, length);
        return text;
    }
    // The elements arrive straight in the vector's own storage (on large pages when it is large).
    template <class T>
    void Array(std::vector<T>& elements)
    {
        const auto count = Value<std::uint64_t>();
        const std::size_t padding = scenestream::paddingAfter(streamOffset());
        if (!ok || padding > left() || count > (left() - padding) / sizeof(T)) {
            Fail();
            elements.clear();
            return;
        }
        char skipped[scenestream::arrayAlignment];
        Bytes(skipped, padding);
        // An array of a few elements costs its allocation more than its bytes.
        if (count > 0 && !Charge(allocationCost)) {
            elements.clear();
            return;
        }
        Fill(elements, std::size_t(count));
    }
    void Matrix(FbxAMatrix& matrix) { Bytes(matrix.mData, sizeof matrix.mData); }
    // Memory that decoded records take (objects, properties, links, the decoder's own books),
    // counted against the allowance the arrays have too. The records having taken more than the
    // allowance of the bytes that came fails the stream; false when the stream has failed, by
    // this charge or before it (then what the charge was for is not to be made).
    bool Charge(std::uint64_t bytes)
    {
        charged += bytes;
        if (ok && charged > allowance()) {
            Refuse();
        }
        return ok;
    }
    // A count of items that each take at least `smallest` bytes.
    std::uint32_t Count(std::size_t smallest)
    {
        const auto count = Value<std::uint32_t>();
        if (ok && count > left() / smallest) {
            Fail();
            return 0;
        }
        return count;
    }

private:
    // The allowance: four times the bytes the stream has brought so far and reserveAhead more.
    // Records take their share of it as they are decoded (Charge), so that a record whose
    // decoded form is more than four times its bytes lives on the allowance, which the bytes
    // that came bound.
    //
    // A text or array takes its room in two steps. It reserves room (address space, not yet
    // memory) for what the records have left of the allowance, and it fills that room piece by
    // piece as its bytes arrive, so that its memory follows those bytes: a damaged length or
    // count costs no more than the bytes that came. Most arrays fit their first room; a larger
    // one moves to a larger room once or twice.
    static constexpr std::uint64_t roomPerByteCome = 4;
    static constexpr std::uint64_t reserveAhead = std::uint64_t(64) << 20;
    static constexpr std::size_t pieceBytes = std::size_t(1) << 20;

    std::uint64_t allowance() const { return roomPerByteCome * consumed + reserveAhead; }

    static void makeRoom(std::string& text, std::size_t count) { text.reserve(count); }
    // A vector moves to its new room with the room on large pages before any element is copied.
    template <class T>
    static void makeRoom(std::vector<T>& elements, std::size_t count)
    {
        std::vector<T> moved;
        reserveOnLargePages(moved, count);
        moved.assign(elements.begin(), elements.end());
        elements.swap(moved);
    }

    // Reads `count` elements (checked against the bytes left) into the container.
    template <class Container>
    void Fill(Container& elements, std::size_t count)
    {
        using Element = typename Container::value_type;
        elements.clear();
        const std::size_t piece = std::max<std::size_t>(1, pieceBytes / sizeof(Element));
        while (ok && elements.size() < count) {
            const std::size_t done = elements.size();
            if (elements.capacity() < std::min(count, done + piece)) {
                const std::uint64_t room = (allowance() - std::min(charged, allowance())) / sizeof(Element);
                if (room <= done) {
                    Refuse();
                    break;
                }
                makeRoom(elements, std::size_t(std::min<std::uint64_t>(count, room)));
            }
            const std::size_t next = std::min({count, elements.capacity(), done + piece});
            elements.resize(next);
            Bytes(elements.data() + done, (next - done) * sizeof(Element));
        }
        if (!ok) {
            elements.clear();
        }
    }

    std::uint64_t left() const { return size - consumed; }
    // Where the payload's offset lies in the whole stream (the decoder reads payloads).
    std::uint64_t streamOffset() const { return sceneStreamHeaderSize + consumed; }

    void Bytes(void* target, std::size_t count)
    {
        if (count == 0) {
            return;
        }
        if (!ok || count > left() || !source.Read(target, count)) {
            ok = false;
            std::memset(target, 0, count);
            return;
        }
        consumed += count;
    }

    SceneStreamSource& source;
    std::uint64_t size;
    std::uint64_t consumed;
    std::uint64_t charged = 0;
    bool ok = true;
    bool refusedForSize = false;
};

// A payload held in memory.
class MemorySource : public SceneStreamSource {
public:
    MemorySource(const char* data, std::size_t size) : data(data), size(size) {}
    bool Read(void* target, std::size_t count) override
    {
        if (count > size - offset) {
            return false;
        }
        std::memcpy(target, data + offset, count);
        offset += count;
        return true;
    }

private:
    const char* data;
    std::size_t size;
    std::size_t offset = 0;
};

bool isMaterialKind(ObjectKind kind)
{
    return kind == ObjectKind::material || kind == ObjectKind::lambert || kind == ObjectKind::phong;
}

bool validMapping(std::int32_t mode) { return mode >= FbxLayerElement::eNone && mode <= FbxLayerElement::eAllSame; }
bool validReference(std::int32_t mode) { return mode >= FbxLayerElement::eDirect && mode <= FbxLayerElement::eIndexToDirect; }

// Every index at least -1 and below the count.
bool indicesBelow(const std::vector<int>& indices, std::size_t count)
{
    for (int index : indices) {
        if (index < -1 || (index >= 0 && std::size_t(index) >= count)) {
            return false;
        }
    }
    return true;
}

// An animation stack's entry among the file's stacks (with the room the list keeps ahead of its
// entries, and the room it leaves as it grows) and its texts.
std::uint64_t stackEntryCost(const FbxTakeInfo& take)
{
    const std::uint64_t texts = take.mName.size() + take.mDescription.size() + take.mImportName.size();
    return 3 * sizeof(FbxTakeInfo) + 3 * allocationCost + texts;
}

// A property: its record, the pointer that owns it, and its entry in the object's index by name (the
// name's view, the record, the next entry and the name's hash, the entry's allocation and a bucket).
constexpr std::uint64_t propertyCost = sizeof(FbxProperty::Record) + allocationCost + pointerCost +
                                       sizeof(std::string_view) + 4 * pointerCost + allocationCost;

class SceneDecoder {
public:
    SceneDecoder(Decoder& in, FbxScene& scene) : in(in), scene(scene) {}

    bool Read()
    {
        readSettings();
        if (!readObjectHeads()) {
            return false;
        }
        for (std::size_t index = 0; index < kinds.size() && in.Ok(); ++index) {
            if (FbxObject* object = objectAt(index)) {
                readBody(index, *object);
            }
        }
        return in.Ok() && in.Value<std::uint32_t>() == scenestream::endMarker && in.AtEnd();
    }

private:
    void readSettings()
    {
        std::array<FbxAxisSystem::SignedAxis, 3> axes{};
        for (auto& axis : axes) {
            axis.axis = in.Value<std::int32_t>();
            axis.sign = in.Value<std::int32_t>();
        }
        const auto originalUp = in.Value<std::int32_t>();
        const auto scaleFactor = in.Value<double>();
        const auto multiplier = in.Value<double>();
        FbxGlobalSettings& settings = scene.GetGlobalSettings();
        settings.SetAxisSystem(FbxAxisSystem(axes[0], axes[1], axes[2]));
        settings.SetOriginalUpAxis(originalUp);
        settings.SetSystemUnit(FbxSystemUnit(scaleFactor, multiplier));

        const std::uint32_t images = in.Count(4 + 8);
        std::vector<char> content;
        for (std::uint32_t image = 0; image < images && in.Ok(); ++image) {
            FbxEmbeddedImage embedded;
            embedded.fileName = in.Text();
            in.Array(content);
            if (in.Charge(sizeof embedded + embedded.fileName.size() + content.size())) {
                embedded.content.assign(content.begin(), content.end());
                scene.AddEmbeddedImage(std::move(embedded));
            }
        }
    }

    // The kind and name of every object. The objects themselves are made as the stream needs
    // them (objectAt), in the order of their heads, so that an object costs its memory only once
    // the bytes that describe it, or refer to it, have come.
    bool readObjectHeads()
    {
        const std::uint32_t count = in.Count(5);
        for (std::uint32_t index = 0; index < count && in.Ok(); ++index) {
            const auto kind = ObjectKind(in.Value<std::uint8_t>());
            const std::string name = in.Text();
            // The scene has its root node already: the first object is that.
            const bool fits = index == 0 ? kind == ObjectKind::node : kind >= ObjectKind::node && kind <= ObjectKind::layeredTexture;
            if (!in.Ok() || !fits || !in.Charge(sizeof kind + sizeof(std::uint64_t) + name.size())) {
                return in.Fail();
            }
            kinds.push_back(kind);
            names.append(name);
            nameEnds.push_back(names.size());
        }
        return in.Ok() && !kinds.empty();
    }

    // The object at that index, made now (with those before it) when it was not yet; null, with
    // the stream failed, when making it would take more memory than the stream allows.
    FbxObject* objectAt(std::size_t index)
    {
        while (objects.size() <= index && in.Ok()) {
            const std::size_t next = objects.size();
            const std::size_t nameStart = next == 0 ? 0 : nameEnds[next - 1];
            const std::string name = names.substr(nameStart, nameEnds[next] - nameStart);
            FbxObject* made = next == 0 ? scene.GetRootNode() : create(kinds[next], name.c_str());
            if (next == 0) {
                made->SetName(name.c_str());
            } else if (!in.Charge(objectCost(kinds[next]) + made->GetPropertyCount() * propertyCost + name.size())) {
                break;
            }
            objects.push_back(made);
        }
        return objects.size() > index ? objects[index] : nullptr;
    }

    FbxObject* create(ObjectKind kind, const char* name)
    {
        switch (kind) {
            case ObjectKind::node: return FbxNode::Create(&scene, name);
            case ObjectKind::mesh: return FbxMesh::Create(&scene, name);
            case ObjectKind::material: return FbxSurfaceMaterial::Create(&scene, name);
            case ObjectKind::lambert: return FbxSurfaceLambert::Create(&scene, name);
            case ObjectKind::phong: return FbxSurfacePhong::Create(&scene, name);
            case ObjectKind::texture: return FbxTexture::Create(&scene, name);
            case ObjectKind::fileTexture: return FbxFileTexture::Create(&scene, name);
            case ObjectKind::layeredTexture: return FbxLayeredTexture::Create(&scene, name);
        }
        return nullptr;
    }

    // An object's own memory, its properties aside: the object, its allocation and the
    // pointers that own and list it.
    static std::uint64_t objectCost(ObjectKind kind)
    {
        std::uint64_t size = 0;
        switch (kind) {
            case ObjectKind::node: size = sizeof(FbxNode); break;
            case ObjectKind::mesh: size = sizeof(FbxMesh); break;
            case ObjectKind::material: size = sizeof(FbxSurfaceMaterial); break;
            case ObjectKind::lambert: size = sizeof(FbxSurfaceLambert); break;
            case ObjectKind::phong: size = sizeof(FbxSurfacePhong); break;
            case ObjectKind::texture: size = sizeof(FbxTexture); break;
            case ObjectKind::fileTexture: size = sizeof(FbxFileTexture); break;
            case ObjectKind::layeredTexture: size = sizeof(FbxLayeredTexture); break;
        }
        return size + allocationCost + 2 * pointerCost;
    }

    // The object at that index when it is of an accepted kind; null (and the stream failed)
    // otherwise. -1 is no object when `noneAllowed`.
    template <class Accept>
    FbxObject* reference(std::int32_t index, bool noneAllowed, Accept accept)
    {
        if (index == -1 && noneAllowed) {
            return nullptr;
        }
        if (index < 0 || std::size_t(index) >= kinds.size() || !accept(kinds[index])) {
            in.Fail();
            return nullptr;
        }
        return objectAt(std::size_t(index));
    }

    void readBody(std::size_t index, FbxObject& object)
    {
        readProperties(object);
        switch (kinds[index]) {
            case ObjectKind::node: readNode(index, static_cast<FbxNode&>(object)); break;
            case ObjectKind::mesh: readMesh(static_cast<FbxMesh&>(object)); break;
            case ObjectKind::material:
            case ObjectKind::lambert:
            case ObjectKind::phong: {
                auto& material = static_cast<FbxSurfaceMaterial&>(object);
                const std::uint32_t count = in.Count(4);
                for (std::uint32_t target = 0; target < count && in.Ok(); ++target) {
                    const std::string text = in.Text();
                    if (in.Charge(sizeof text + text.size())) {
                        material.AddImplementationTarget(text.c_str());
                    }
                }
                break;
            }
            case ObjectKind::fileTexture: {
                auto& texture = static_cast<FbxFileTexture&>(object);
                const std::string path = in.Text();
                in.Charge(path.size());
                texture.SetFileName(path.c_str());
                const auto image = in.Value<std::int32_t>();
                if (image < -1 || image >= scene.GetEmbeddedImageCount()) {
                    in.Fail();
                }
                texture.SetEmbeddedImageIndex(image);
                break;
            }
            case ObjectKind::texture:
            case ObjectKind::layeredTexture: break;
        }
    }

    void readProperties(FbxObject& object)
    {
        const std::uint32_t count = in.Count(4 + 1 + 24 + 8);
        std::vector<std::int32_t> sources;
        for (std::uint32_t index = 0; index < count && in.Ok(); ++index) {
            const std::string name = in.Text();
            const bool triple = in.Flag();
            FbxDouble3 value;
            for (double& part : value.mData) {
                part = in.Value<double>();
            }
            in.Array(sources);
            if (!in.Ok()) {
                return;
            }
            const int before = object.GetPropertyCount();
            FbxProperty property = triple ? object.AddProperty(name.c_str(), value) : object.AddProperty(name.c_str(), value[0]);
            const std::uint64_t added = object.GetPropertyCount() > before ? propertyCost + name.size() : 0;
            // Each source: the link, and its place in the lists of the classes a reader of the
            // scene asks for (textures, layered textures).
            if (!in.Charge(added + sources.size() * 3 * pointerCost)) {
                return;
            }
            for (std::int32_t source : sources) {
                property.ConnectSrcObject(reference(source, false, [](ObjectKind) { return true; }));
            }
        }
    }

    void readNode(std::size_t index, FbxNode& node)
    {
        const auto parent = in.Value<std::int32_t>();
        const auto attribute = in.Value<std::int32_t>();
        std::vector<std::int32_t> materials;
        in.Array(materials);
        const bool visible = in.Flag();
        FbxAMatrix local;
        FbxAMatrix geometric;
        in.Matrix(local);
        in.Matrix(geometric);
        // Its place among its parent's children, among its attribute's nodes, and its materials.
        if (!in.Ok() || !in.Charge((2 + materials.size()) * pointerCost)) {
            return;
        }
        // A parent comes before its children, which rules out cycles; only the root has none.
        if (index == 0 ? parent != -1 : parent < 0 || std::size_t(parent) >= index) {
            in.Fail();
            return;
        }
        if (index > 0) {
            auto* parentNode = static_cast<FbxNode*>(reference(parent, false, [](ObjectKind k) { return k == ObjectKind::node; }));
            if (!parentNode || !parentNode->AddChild(&node)) {
                in.Fail();
                return;
            }
        }
        FbxObject* carried = reference(attribute, true, [](ObjectKind k) { return k == ObjectKind::mesh; });
        node.SetNodeAttribute(static_cast<FbxNodeAttribute*>(carried));
        for (std::int32_t material : materials) {
            node.AddMaterial(static_cast<FbxSurfaceMaterial*>(reference(material, true, isMaterialKind)));
        }
        node.SetVisibility(visible);
        node.SetLocalTransform(local);
        node.SetGeometricTransform(geometric);
    }

    void readMesh(FbxMesh& mesh)
    {
        std::vector<FbxVector4> points;
        std::vector<int> starts;
        std::vector<int> corners;
        in.Array(points);
        in.Array(starts);
        in.Array(corners);
        if (!in.Ok() || !validPolygons(starts, corners, points.size())) {
            in.Fail();
            return;
        }
        mesh.SetControlPoints(std::move(points));
        mesh.SetPolygons(std::move(starts), std::move(corners));

        if (in.Flag() && in.Charge(sizeof(FbxLayerElementMaterial) + allocationCost)) {
            FbxLayerElementMaterial& element = *mesh.CreateElementMaterial();
            if (readModes(element)) {
                in.Array(element.GetIndexArray());
            }
        }
        if (in.Flag() && in.Charge(sizeof(FbxLayerElementUV) + allocationCost)) {
            FbxLayerElementUV& element = *mesh.CreateElementUV();
            if (readModes(element)) {
                in.Array(element.GetDirectArray());
                in.Array(element.GetIndexArray());
                if (in.Ok() && !indicesBelow(element.GetIndexArray(), element.GetDirectArray().size())) {
                    in.Fail();
                }
            }
        }
    }

    bool validPolygons(const std::vector<int>& starts, const std::vector<int>& corners, std::size_t pointCount)
    {
        if (starts.empty() || starts.front() != 0 || std::size_t(starts.back()) != corners.size() ||
            corners.size() > std::size_t(std::numeric_limits<int>::max())) {
            return false;
        }
        for (std::size_t polygon = 1; polygon < starts.size(); ++polygon) {
            if (starts[polygon] < starts[polygon - 1]) {
                return false;
            }
        }
        return indicesBelow(corners, pointCount);
    }

    bool readModes(FbxLayerElement& element)
    {
        const auto mapping = in.Value<std::int32_t>();
        const auto reference = in.Value<std::int32_t>();
        if (!in.Ok() || !validMapping(mapping) || !validReference(reference)) {
            return in.Fail();
        }
        element.SetMappingMode(FbxLayerElement::EMappingMode(mapping));
        element.SetReferenceMode(FbxLayerElement::EReferenceMode(reference));
        return true;
    }

    Decoder& in;
    FbxScene& scene;
    std::vector<ObjectKind> kinds;  // of every object, from its head
    std::string names;              // every object's name, one after the other
    std::vector<std::uint64_t> nameEnds;
    std::vector<FbxObject*> objects;  // those made so far
};

}  // namespace

bool ReadSceneStreamHeader(const void* header, std::uint64_t& payloadSize)
{
    MemorySource bytes(static_cast<const char*>(header), sceneStreamHeaderSize);
    Decoder in(bytes, sceneStreamHeaderSize, 0);
    char magic[sizeof scenestream::magic];
    for (char& c : magic) {
        c = in.Value<char>();
    }
    const auto version = in.Value<std::uint32_t>();
    const auto reserved = in.Value<std::uint32_t>();
    payloadSize = in.Value<std::uint64_t>();
    return in.AtEnd() && std::memcmp(magic, scenestream::magic, sizeof magic) == 0 && version == sceneStreamVersion &&
           reserved == 0;
}

SceneStreamDecoder::SceneStreamDecoder(const char* payload, std::size_t size)
    : ownSource(std::make_unique<MemorySource>(payload, size)), source(ownSource.get()), size(size)
{
}

SceneStreamDecoder::~SceneStreamDecoder() = default;

bool SceneStreamDecoder::ReadOutcome(SceneReadOutcome& outcome, const FbxAnimStackCost& keptPerStack)
{
    if (outcomeRead || consumed > 0) {
        return false;
    }
    Decoder in(*source, size, 0, charged);
    outcome = SceneReadOutcome();
    FbxFileInfo& info = outcome.info;
    info.isFbx = in.Flag();
    for (int& part : info.version) {
        part = in.Value<std::int32_t>();
    }
    info.activeAnimStack = in.Text();
    const std::uint32_t stacks = in.Count(3 * 4 + 1);
    for (std::uint32_t stack = 0; stack < stacks && in.Ok(); ++stack) {
        FbxTakeInfo take;
        take.mName = in.Text();
        take.mDescription = in.Text();
        take.mImportName = in.Text();
        take.mSelect = in.Flag();
        if (in.Charge(stackEntryCost(take) + (keptPerStack ? keptPerStack(take) : 0))) {
            info.animStacks.push_back(std::move(take));
        }
    }
    outcome.opened = in.Flag();
    outcome.read = in.Flag();
    const auto code = in.Value<std::int32_t>();
    const std::string text = in.Text();
    hasScene = in.Flag();
    consumed = in.Consumed();
    charged = in.Charged();
    refusedForSize = in.RefusedForSize();
    if (!in.Ok() || code < FbxStatus::eSuccess || code > FbxStatus::eInvalidFile || (hasScene && !outcome.read) ||
        (!hasScene && !in.AtEnd())) {
        return false;
    }
    outcome.status.SetCode(FbxStatus::EStatusCode(code), text);
    outcomeRead = true;
    return true;
}

bool SceneStreamDecoder::ReadScene(FbxScene& scene)
{
    if (!outcomeRead || !hasScene) {
        return false;
    }
    outcomeRead = false;  // the source moves on: a scene is read once
    Decoder in(*source, size, consumed, charged);
    const bool read = SceneDecoder(in, scene).Read();
    consumed = in.Consumed();
    charged = in.Charged();
    refusedForSize = in.RefusedForSize();
    return read;
}
