// Encoding of the scene handover. The objects reachable from the root node are numbered first
// (nodes in depth-first order, so that a parent always comes before its children; each object
// before what it refers to is read); the payload is then written twice, once to count its
// length for the header and once for real.
#include <cstring>
#include <unordered_map>

#include "SceneStream.hpp"
#include "SceneStreamFormat.hpp"

namespace {

using scenestream::ObjectKind;

// Sink for the measuring pass: it accepts every write and only adds up the byte count, so the
// payload's length is known before the header that records it is written.
class CountingSink : public SceneStreamSink {
public:
    bool Write(const void*, std::size_t bytes) override
    {
        size += bytes;
        return true;
    }
    std::uint64_t size = 0;
};

// Sink that appends every write to `data` and never reports failure.
class VectorSink : public SceneStreamSink {
public:
    bool Write(const void* bytes, std::size_t count) override
    {
        const char* first = static_cast<const char*>(bytes);
        data.insert(data.end(), first, first + count);
        return true;
    }
    std::vector<char> data;
};

// The objects of a scene, numbered.
class ObjectTable {
public:
    // Popping from the back visits nodes in pre-order: children are pushed last to first, so for a
    // root with children A and B, B is pushed first, A is popped and numbered next, and A's whole
    // subtree is numbered before B. Children are queued even when `add` skips their parent.
    explicit ObjectTable(const FbxScene& scene)
    {
        // Depth first with an explicit stack: a scene file may nest nodes very deeply.
        std::vector<const FbxNode*> pending{scene.GetRootNode()};
        while (!pending.empty()) {
            const FbxNode* node = pending.back();
            pending.pop_back();
            add(node);
            for (int child = node->GetChildCount() - 1; child >= 0; --child) {
                pending.push_back(node->GetChild(child));
            }
        }
    }

    const std::vector<const FbxObject*>& Objects() const { return objects; }
    const std::vector<ObjectKind>& Kinds() const { return kinds; }
    // -1 for no object or one the stream does not carry.
    std::int32_t IndexOf(const FbxObject* object) const
    {
        // A null object never reaches the map lookup and yields -1, just like an object that was
        // not numbered.
        auto found = object ? indices.find(object) : indices.end();
        return found == indices.end() ? -1 : found->second;
    }

private:
    // Skips null, already numbered and unsupported objects. The index is assigned before
    // recursing, so an object gets a lower number than everything it leads to. Because duplicates
    // are checked first, objects that refer to each other in a cycle still stop the recursion.
    // Nodes also pull in their attribute and materials; every object pulls in the source objects
    // of all its properties.
    void add(const FbxObject* object)
    {
        ObjectKind kind{};
        if (!object || indices.count(object) || !scenestream::kindOf(*object, kind)) {
            return;
        }
        // The index is the object's position, which keeps `indices`, `objects` and `kinds` aligned
        // entry for entry.
        indices.emplace(object, std::int32_t(objects.size()));
        objects.push_back(object);
        kinds.push_back(kind);
        if (kind == ObjectKind::node) {
            const auto* node = static_cast<const FbxNode*>(object);
            add(node->GetNodeAttribute());
            for (int material = 0; material < node->GetMaterialCount(); ++material) {
                add(node->GetMaterial(material));
            }
        }
        for (int property = 0; property < object->GetPropertyCount(); ++property) {
            const FbxProperty found = object->GetPropertyAt(property);
            for (int source = 0; source < found.GetSrcObjectCount<FbxObject>(); ++source) {
                add(found.GetSrcObject<FbxObject>(source));
            }
        }
    }

    std::vector<const FbxObject*> objects;
    std::vector<ObjectKind> kinds;
    std::unordered_map<const FbxObject*, std::int32_t> indices;
};

// Writes each value as its raw in-memory bytes. After the first failed write it writes nothing
// more. `written` tracks the absolute stream offset, which decides how much padding each array
// needs.
class Encoder {
public:
    // `written`: how much of the stream came before (the header, when only the payload is counted).
    explicit Encoder(SceneStreamSink& sink, std::size_t written = 0) : sink(sink), written(written) {}

    bool Ok() const { return ok; }

    template <class T>
    void Value(T value)
    {
        Bytes(&value, sizeof value);
    }
    void Text(const std::string& text) { Text(text.data(), text.size()); }
    void Text(const char* text) { Text(text, text ? std::strlen(text) : 0); }
    // A count, zeros up to the next multiple of eight bytes, and the raw elements, which the
    // add-on reads straight into the scene's own array.
    template <class T>
    void Array(const T* elements, std::size_t count)
    {
        // The zero buffer is `arrayAlignment` bytes long, so `paddingAfter` must never ask for
        // more than that. The padding is measured after the count has been written.
        static_assert(alignof(T) <= scenestream::arrayAlignment);
        Value<std::uint64_t>(count);
        static constexpr char zeros[scenestream::arrayAlignment] = {};
        // Padding depends on `written`, so it is correct only if `written` matches the real stream
        // offset. This is why the counting pass starts from the header size; otherwise the two
        // passes could pad differently and the recorded size would be wrong.
        Bytes(zeros, scenestream::paddingAfter(written));
        Bytes(elements, count * sizeof(T));
    }
    template <class T>
    void Array(const std::vector<T>& elements)
    {
        Array(elements.data(), elements.size());
    }
    void Matrix(const FbxAMatrix& matrix) { Bytes(matrix.mData, sizeof matrix.mData); }

    void Outcome(const SceneReadOutcome& outcome, bool withScene);
    void Scene(const FbxScene& scene, const ObjectTable& table);

private:
    // Zero-length writes are skipped. Once `ok` turns false, `written` also stops advancing.
    void Bytes(const void* bytes, std::size_t count)
    {
        if (ok && count > 0) {
            ok = sink.Write(bytes, count);
            written += count;
        }
    }
    // Text is a 32-bit length followed by the characters, with no terminator. A null C string is
    // written as length 0.
    void Text(const char* text, std::size_t length)
    {
        Value<std::uint32_t>(std::uint32_t(length));
        Bytes(text, length);
    }
    void Properties(const FbxObject& object, const ObjectTable& table);
    void Node(const FbxNode& node, const ObjectTable& table);
    void Mesh(const FbxMesh& mesh);

    SceneStreamSink& sink;
    bool ok = true;
    std::size_t written = 0;  // since the start of the stream
};

// Field order: file info (the FBX flag, version parts, active stack, takes), then open and read
// flags, status code, error text, and finally the flag saying whether scene data follows.
void Encoder::Outcome(const SceneReadOutcome& outcome, bool withScene)
{
    const FbxFileInfo& info = outcome.info;
    Value<std::uint8_t>(info.isFbx);
    for (int part : info.version) {
        Value<std::int32_t>(part);
    }
    Text(info.activeAnimStack);
    Value<std::uint32_t>(std::uint32_t(info.animStacks.size()));
    for (const FbxTakeInfo& take : info.animStacks) {
        Text(take.mName);
        Text(take.mDescription);
        Text(take.mImportName);
        Value<std::uint8_t>(take.mSelect);
    }
    Value<std::uint8_t>(outcome.opened);
    Value<std::uint8_t>(outcome.read);
    Value<std::int32_t>(outcome.status.GetCode());
    // The error string is sent only when the status reports an error; otherwise empty text is
    // written.
    Text(outcome.status.Error() ? outcome.status.GetErrorString() : "");
    Value<std::uint8_t>(withScene);
}

// Sections in order: axis and unit settings, embedded images, a directory of every numbered
// object's kind and name, then each object's body in the same order, then the end marker. The full
// directory comes before any body, so an index inside a body may name any object, earlier or
// later.
void Encoder::Scene(const FbxScene& scene, const ObjectTable& table)
{
    const FbxGlobalSettings& settings = scene.GetGlobalSettings();
    // The axis system's three signed axes, up first.
    const FbxAxisSystem& axes = settings.GetAxisSystem();
    for (const auto& axis : axes.GetSignedAxes()) {
        Value<std::int32_t>(axis.axis);
        Value<std::int32_t>(axis.sign);
    }
    Value<std::int32_t>(settings.GetOriginalUpAxis());
    Value<double>(settings.GetSystemUnit().GetScaleFactor());
    Value<double>(settings.GetSystemUnit().GetMultiplier());

    Value<std::uint32_t>(std::uint32_t(scene.GetEmbeddedImageCount()));
    for (int image = 0; image < scene.GetEmbeddedImageCount(); ++image) {
        const FbxEmbeddedImage& embedded = *scene.GetEmbeddedImage(image);
        Text(embedded.fileName);
        Array(embedded.content.data(), embedded.content.size());
    }

    const auto& objects = table.Objects();
    Value<std::uint32_t>(std::uint32_t(objects.size()));
    for (size_t index = 0; index < objects.size(); ++index) {
        Value<std::uint8_t>(std::uint8_t(table.Kinds()[index]));
        Text(objects[index]->GetName());
    }
    // This loop must walk the table in the same order as the directory above, because the reader
    // matches bodies to directory entries by position.
    for (size_t index = 0; index < objects.size(); ++index) {
        const FbxObject& object = *objects[index];
        Properties(object, table);
        switch (table.Kinds()[index]) {
            case ObjectKind::node: Node(static_cast<const FbxNode&>(object), table); break;
            case ObjectKind::mesh: Mesh(static_cast<const FbxMesh&>(object)); break;
            case ObjectKind::material:
            case ObjectKind::lambert:
            case ObjectKind::phong: {
                const auto& targets = static_cast<const FbxSurfaceMaterial&>(object).GetImplementationTargets();
                Value<std::uint32_t>(std::uint32_t(targets.size()));
                for (const std::string& target : targets) {
                    Text(target);
                }
                break;
            }
            case ObjectKind::fileTexture: {
                const auto& texture = static_cast<const FbxFileTexture&>(object);
                Text(texture.GetFileName());
                Value<std::int32_t>(texture.GetEmbeddedImageIndex());
                break;
            }
            // These kinds carry only their properties.
            case ObjectKind::texture:
            case ObjectKind::layeredTexture: break;
        }
    }
    Value<std::uint32_t>(scenestream::endMarker);
}

// For every property, in order: name, triple flag, the value as three doubles, and an array
// holding the indices of the property's carried source objects.
void Encoder::Properties(const FbxObject& object, const ObjectTable& table)
{
    Value<std::uint32_t>(std::uint32_t(object.GetPropertyCount()));
    for (int index = 0; index < object.GetPropertyCount(); ++index) {
        const FbxProperty property = object.GetPropertyAt(index);
        Text(property.GetName());
        Value<std::uint8_t>(property.IsTriple());
        // Every property's value is read as a three-double value, whatever its triple flag says.
        const FbxDouble3 value = property.Get<FbxDouble3>();
        Bytes(value.mData, sizeof value.mData);
        std::vector<std::int32_t> sources;
        for (int source = 0; source < property.GetSrcObjectCount<FbxObject>(); ++source) {
            const std::int32_t sourceIndex = table.IndexOf(property.GetSrcObject<FbxObject>(source));
            // Sources outside the table are dropped here. Node material lists, by contrast, keep
            // -1 so that each entry stays in its slot.
            if (sourceIndex >= 0) {
                sources.push_back(sourceIndex);
            }
        }
        Array(sources);
    }
}

void Encoder::Node(const FbxNode& node, const ObjectTable& table)
{
    // -1 for the root, or for a parent that the stream does not carry.
    Value<std::int32_t>(table.IndexOf(node.GetParent()));
    Value<std::int32_t>(table.IndexOf(node.GetNodeAttribute()));
    std::vector<std::int32_t> materials;
    for (int material = 0; material < node.GetMaterialCount(); ++material) {
        // Material slots are kept positional: a material not in the table is written as -1, not
        // left out.
        materials.push_back(table.IndexOf(node.GetMaterial(material)));
    }
    Array(materials);
    Value<std::uint8_t>(node.GetVisibility());
    Matrix(node.GetLocalTransform());
    Matrix(node.GetGeometricTransform());
}

// Writes the control points, polygon start offsets and polygon vertex indices as arrays. Then come
// the material and UV layer elements, each preceded by a presence byte and written only when
// present.
void Encoder::Mesh(const FbxMesh& mesh)
{
    auto& editable = const_cast<FbxMesh&>(mesh);  // reading the layer elements carries out pending removals
    const std::vector<int>& starts = mesh.GetPolygonStarts();
    Array(mesh.GetControlPoints(), size_t(mesh.GetControlPointsCount()));
    Array(starts);
    Array(mesh.GetPolygonVertices(), size_t(mesh.GetPolygonVertexCount()));

    const FbxLayerElementMaterial* materials = editable.GetElementMaterial();
    Value<std::uint8_t>(materials != nullptr);
    if (materials) {
        Value<std::int32_t>(materials->GetMappingMode());
        Value<std::int32_t>(materials->GetReferenceMode());
        Array(materials->GetIndexArray());
    }
    const FbxLayerElementUV* uvs = editable.GetElementUV();
    Value<std::uint8_t>(uvs != nullptr);
    if (uvs) {
        Value<std::int32_t>(uvs->GetMappingMode());
        Value<std::int32_t>(uvs->GetReferenceMode());
        Array(uvs->GetDirectArray());
        Array(uvs->GetIndexArray());
    }
}

// The header consists of the magic bytes, the format version, a zero 32-bit field and the payload
// length. Its encoded size must equal `sceneStreamHeaderSize`, because the counting pass assumes
// that offset.
void writeHeader(std::uint64_t payloadSize, Encoder& encoder)
{
    for (char c : scenestream::magic) {
        encoder.Value<char>(c);
    }
    encoder.Value<std::uint32_t>(sceneStreamVersion);
    encoder.Value<std::uint32_t>(0);
    encoder.Value<std::uint64_t>(payloadSize);
}

}  // namespace

// One table is built and shared by both passes, so object numbering, and with it every byte count,
// is the same in each. No table exists without a scene, and the payload then ends after the
// outcome.
bool WriteSceneStream(const SceneReadOutcome& outcome, const FbxScene* scene, SceneStreamSink& sink)
{
    std::unique_ptr<ObjectTable> table;
    if (scene) {
        table = std::make_unique<ObjectTable>(*scene);
    }
    auto payload = [&](Encoder& encoder) {
        encoder.Outcome(outcome, scene != nullptr);
        if (scene) {
            encoder.Scene(*scene, *table);
        }
    };
    CountingSink counter;
    // Starting the count at the header size makes array padding match the real stream.
    Encoder counting(counter, sceneStreamHeaderSize);
    // The counter only measures the payload; any failure is reported by the real pass.
    payload(counting);

    Encoder encoder(sink);
    writeHeader(counter.size, encoder);
    payload(encoder);
    // False if any write to the sink failed; the sink may then hold a partial stream.
    return encoder.Ok();
}

// The result of `WriteSceneStream` is ignored because `VectorSink` never fails a write.
std::vector<char> EncodeSceneStream(const SceneReadOutcome& outcome, const FbxScene* scene)
{
    VectorSink sink;
    WriteSceneStream(outcome, scene, sink);
    return std::move(sink.data);
}
