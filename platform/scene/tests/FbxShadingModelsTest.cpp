// The shading models read from an FBX file beside the library, binary (both record widths) and
// text, and what a damaged binary file still gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FbxShadingModels.hpp"

namespace {

// A binary FBX node record: its properties' bytes and its children.
struct record {
    std::string name;
    std::string properties;
    std::vector<record> children;
};

template <typename Value>
std::string bytesOf(Value value)
{
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

std::string text(const std::string& value) { return "S" + bytesOf(std::uint32_t(value.size())) + value; }
std::string id(std::int64_t value) { return "L" + bytesOf(value); }

std::string count(std::uint64_t value, bool wide) { return wide ? bytesOf(value) : bytesOf(std::uint32_t(value)); }

std::string emptyRecord(bool wide) { return std::string(wide ? 25 : 13, '\0'); }

// The record as written at `at` in the file.
std::string write(const record& node, std::uint64_t at, bool wide)
{
    const size_t headerBytes = (wide ? 24 : 12) + 1 + node.name.size();
    std::string body = node.properties;
    for (const record& child : node.children)
        body += write(child, at + headerBytes + body.size(), wide);
    if (!node.children.empty())
        body += emptyRecord(wide);
    const std::uint64_t end = at + headerBytes + body.size();
    return count(end, wide) + count(node.properties.empty() ? 0 : 1, wide) + count(node.properties.size(), wide) +
           char(node.name.size()) + node.name + body;
}

std::string binaryFile(const std::vector<record>& top, std::uint32_t version)
{
    const bool wide = version >= 7500;
    std::string file = std::string("Kaydara FBX Binary  \0\x1a\0", 23) + bytesOf(version);
    for (const record& node : top)
        file += write(node, file.size(), wide);
    return file + emptyRecord(wide);
}

record material(const std::string& name, const std::string& model)
{
    record node{"Material", id(3000) + text(name + std::string("\0\1", 2) + "Material") + text(""), {}};
    node.children.push_back({"Version", "I" + bytesOf(std::int32_t(102)), {}});
    if (!model.empty())
        node.children.push_back({"ShadingModel", text(model), {}});
    node.children.push_back({"Properties70", "", {{"P", text("DiffuseColor") + text("Color"), {}}}});
    return node;
}

std::vector<record> sceneOf(std::vector<record> materials)
{
    record objects{"Objects", "", {{"Geometry", id(1000) + text(std::string("Cube\0\1Geometry", 14)), {}}}};
    for (record& node : materials)
        objects.children.push_back(std::move(node));
    return {{"FBXHeaderExtension", "", {{"FBXHeaderVersion", "I" + bytesOf(std::int32_t(1003)), {}}}}, objects,
            {"Connections", "", {}}};
}

const fbxShadingModels threeMaterials = {{"Matte", "lambert"}, {"Shiny", "Blinn"}, {"Plastic", "phong"}};

TEST(FbxShadingModels, AreReadFromBinaryFilesOfBothRecordWidths)
{
    for (const std::uint32_t version : {7400u, 7500u, 7700u}) {
        SCOPED_TRACE(version);
        const std::string file = binaryFile(sceneOf({material("Matte", "lambert"), material("Shiny", "Blinn"),
                                                     material("Plastic", "phong"), material("Bare", ""),
                                                     material("Matte", "phong")}),
                                            version);
        EXPECT_EQ(readFbxShadingModelsFrom(file), threeMaterials);
    }
}

TEST(FbxShadingModels, AreReadFromTextFiles)
{
    const std::string file = "; FBX 7.4.0 project file\n"
                             "Definitions:  {\n\tObjectType: \"Material\" {\n\t\tCount: 3\n\t}\n}\n"
                             "Objects:  {\n"
                             "\tMaterial: 3000, \"Material::Matte\", \"\" {\n\t\tVersion: 102\n"
                             "\t\tShadingModel: \"lambert\"\n\t}\n"
                             "\tMaterial: 3001, \"Material::Shiny\", \"\" {\n\t\tShadingModel: \"Blinn\"\n\t}\n"
                             "\tMaterial: \"Material::Plastic\", \"\" {\n\t\tShadingModel: \"phong\"\n\t}\n"
                             "\tMaterial: 3003, \"Material::Matte\", \"\" {\n\t\tShadingModel: \"phong\"\n\t}\n"
                             "}\n";
    EXPECT_EQ(readFbxShadingModelsFrom(file), threeMaterials);
}

// A damaged binary file gives the models of its sound records and ends: a record that ends past
// its parent, where it starts or before, properties longer than their record, a file cut short.
TEST(FbxShadingModels, ADamagedBinaryFileGivesTheModelsOfItsSoundRecords)
{
    const std::string whole = binaryFile(sceneOf({material("Matte", "lambert"), material("Shiny", "Blinn")}), 7400);
    // The second Material record: its name's length and name follow its three counts.
    const size_t second = whole.rfind("\x08Material", whole.find("Shiny")) - 12;
    ASSERT_EQ(whole.compare(second + 13, 8, "Material"), 0);
    const auto endAt = [&](std::uint32_t end) {
        std::string file = whole;
        std::memcpy(file.data() + second, &end, sizeof end);
        return file;
    };
    const fbxShadingModels first = {{"Matte", "lambert"}};
    struct {
        const char* name;
        std::string file;
        fbxShadingModels models;
    } const cases[] = {
        {"ends past the file", endAt(std::uint32_t(whole.size() + 100)), first},
        {"ends where it starts", endAt(std::uint32_t(second)), first},
        {"ends before it starts", endAt(27), first},
        {"cut inside the second material (Objects ends past the file)", whole.substr(0, second + 30), {}},
        {"cut inside the header", whole.substr(0, 20), {}},
        {"a header alone", whole.substr(0, 27), {}},
        {"properties longer than the record", [&] {
             std::string file = whole;
             const std::uint32_t length = 1u << 30;
             std::memcpy(file.data() + second + 8, &length, sizeof length);
             return file;
         }(), first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readFbxShadingModelsFrom(c.file), c.models);
    }
}

}  // namespace
