// Binary FBX 7.4: a header, then node records, each with its end's offset in the file, its
// properties and the records nested in it (closed by an empty record), and an empty record last.
#include <cstring>
#include <string>
#include <string_view>

#include "BenchMeshData.hpp"
#include "BenchOutput.hpp"

namespace {

constexpr std::uint32_t fbxVersion = 7400;
constexpr size_t emptyRecordBytes = 13;

// A property: its type code and small value or array header, then its bulk bytes (kept where
// they are, not copied).
struct fbxProperty {
    std::string head;
    std::string_view bulk;
};

struct fbxNode {
    std::string name;
    std::vector<fbxProperty> properties;
    std::vector<fbxNode> children;
};

template <class Value>
std::string littleEndian(Value value)
{
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

fbxProperty integer(std::int32_t value) { return {"I" + littleEndian(value), {}}; }
fbxProperty id(std::int64_t value) { return {"L" + littleEndian(value), {}}; }
fbxProperty real(double value) { return {"D" + littleEndian(value), {}}; }
fbxProperty text(std::string_view value) { return {"S" + littleEndian(std::uint32_t(value.size())) + std::string(value), {}}; }

// An uncompressed array of values of `type` ("d", "i").
template <class Value>
fbxProperty array(char type, const std::vector<Value>& values)
{
    const std::string_view bytes(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Value));
    return {type + littleEndian(std::uint32_t(values.size())) + littleEndian(std::uint32_t(0)) +
                littleEndian(std::uint32_t(bytes.size())),
            bytes};
}

// "Name\0\1Class": an object's name and class as binary FBX writes them.
std::string objectName(const char* name, const char* objectClass) { return std::string(name) + std::string("\0\1", 2) + objectClass; }

size_t propertyBytes(const fbxNode& node)
{
    size_t bytes = 0;
    for (const fbxProperty& property : node.properties) {
        bytes += property.head.size() + property.bulk.size();
    }
    return bytes;
}

size_t nodeBytes(const fbxNode& node)
{
    size_t bytes = emptyRecordBytes + node.name.size() + propertyBytes(node);
    for (const fbxNode& child : node.children) {
        bytes += nodeBytes(child);
    }
    return node.children.empty() ? bytes : bytes + emptyRecordBytes;
}

void writeNode(benchOutput& out, const fbxNode& node, size_t& offset)
{
    const size_t end = offset + nodeBytes(node);
    out.bytes(littleEndian(std::uint32_t(end)) + littleEndian(std::uint32_t(node.properties.size())) +
              littleEndian(std::uint32_t(propertyBytes(node))) + char(node.name.size()) + node.name);
    for (const fbxProperty& property : node.properties) {
        out.bytes(property.head);
        out.bytes(property.bulk);
    }
    offset += emptyRecordBytes + node.name.size() + propertyBytes(node);
    for (const fbxNode& child : node.children) {
        writeNode(out, child, offset);
    }
    if (!node.children.empty()) {
        out.bytes(std::string(emptyRecordBytes, '\0'));
        offset += emptyRecordBytes;
    }
}

fbxNode property70(const char* name, const char* type, const char* label, std::vector<fbxProperty> values)
{
    fbxNode node{"P", {text(name), text(type), text(label), text("")}, {}};
    node.properties.insert(node.properties.end(), values.begin(), values.end());
    return node;
}

fbxNode globalSettings()
{
    fbxNode properties{"Properties70", {}, {}};
    const std::pair<const char*, int> axes[] = {{"UpAxis", 1},    {"UpAxisSign", 1},    {"FrontAxis", 2},     {"FrontAxisSign", 1},
                                                {"CoordAxis", 0}, {"CoordAxisSign", 1}, {"OriginalUpAxis", 1}};
    for (const auto& [name, value] : axes) {
        properties.children.push_back(property70(name, "int", "Integer", {integer(value)}));
    }
    properties.children.push_back(property70("UnitScaleFactor", "double", "Number", {real(1.0)}));
    return {"GlobalSettings", {}, {{"Version", {integer(1000)}, {}}, properties}};
}

fbxNode geometry(const std::vector<double>& points, const std::vector<std::int32_t>& corners, const std::vector<std::int32_t>& slots)
{
    fbxNode materials{"LayerElementMaterial",
                      {integer(0)},
                      {{"Version", {integer(101)}, {}},
                       {"Name", {text("")}, {}},
                       {"MappingInformationType", {text("AllSame")}, {}},
                       {"ReferenceInformationType", {text("IndexToDirect")}, {}},
                       {"Materials", {array('i', slots)}, {}}}};
    fbxNode layer{"Layer",
                  {integer(0)},
                  {{"Version", {integer(100)}, {}},
                   {"LayerElement", {}, {{"Type", {text("LayerElementMaterial")}, {}}, {"TypedIndex", {integer(0)}, {}}}}}};
    return {"Geometry",
            {id(1000), text(objectName("Mesh", "Geometry")), text("Mesh")},
            {{"Vertices", {array('d', points)}, {}},
             {"PolygonVertexIndex", {array('i', corners)}, {}},
             {"GeometryVersion", {integer(124)}, {}},
             materials,
             layer}};
}

fbxNode model()
{
    return {"Model", {id(2000), text(objectName("Mesh", "Model")), text("Mesh")}, {{"Version", {integer(232)}, {}}}};
}

fbxNode material()
{
    fbxNode properties{"Properties70", {}, {property70("DiffuseColor", "Color", "", {real(0.8), real(0.8), real(0.8)})}};
    properties.children.back().properties[3] = text("A");
    return {"Material",
            {id(3000), text(objectName("Grey", "Material")), text("")},
            {{"Version", {integer(102)}, {}}, {"ShadingModel", {text("phong")}, {}}, {"MultiLayer", {integer(0)}, {}}, properties}};
}

fbxNode connection(std::int64_t from, std::int64_t to) { return {"C", {text("OO"), id(from), id(to)}, {}}; }

}  // namespace

bool writeBinaryFbx(const benchMeshData& mesh, const std::filesystem::path& file)
{
    // Each polygon's last corner is written as -(index + 1).
    std::vector<std::int32_t> corners(mesh.triangles.begin(), mesh.triangles.end());
    for (size_t last = 2; last < corners.size(); last += 3) {
        corners[last] = -corners[last] - 1;
    }
    const std::vector<std::int32_t> slots = {0};
    const std::vector<fbxNode> top = {
        {"FBXHeaderExtension",
         {},
         {{"FBXHeaderVersion", {integer(1003)}, {}}, {"FBXVersion", {integer(fbxVersion)}, {}}, {"Creator", {text("scene_bench")}, {}}}},
        globalSettings(),
        {"Objects", {}, {geometry(mesh.points, corners, slots), model(), material()}},
        {"Connections", {}, {connection(2000, 0), connection(1000, 2000), connection(3000, 2000)}}};
    benchOutput out(file);
    const std::string header = std::string("Kaydara FBX Binary  \0\x1a\0", 23) + littleEndian(fbxVersion);
    out.bytes(header);
    size_t offset = header.size();
    for (const fbxNode& node : top) {
        writeNode(out, node, offset);
    }
    out.bytes(std::string(emptyRecordBytes, '\0'));
    return out.written();
}
