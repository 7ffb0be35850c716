// The shading models read from an FBX file beside the library, binary (both record widths) and
// text, and what a damaged binary file still gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FbxBinaryRecords.hpp"
#include "FbxShadingModels.hpp"

namespace {

using namespace fixtures::fbxbinary;

// Every record gets id 3000 and a Properties70 block. The ShadingModel child is written only for a
// non-empty model, so "Bare" states none.
node statedMaterial(const std::string& name, const std::string& model)
{
    node record{"Material", {id(3000), text(objectName(name, "Material")), text("")}, {}};
    record.children.push_back({"Version", {integer(102)}, {}});
    if (!model.empty())
        record.children.push_back({"ShadingModel", {text(model)}, {}});
    record.children.push_back({"Properties70", {}, {{"P", {text("DiffuseColor"), text("Color")}, {}}}});
    return record;
}

std::vector<node> sceneOf(std::vector<node> materials)
{
    // A Geometry object comes first, so the reader must pass over objects that are not materials.
    node objects{"Objects", {}, {{"Geometry", {id(1000), text(objectName("Cube", "Geometry"))}, {}}}};
    for (node& record : materials)
        objects.children.push_back(std::move(record));
    return {{"FBXHeaderExtension", {}, {{"FBXHeaderVersion", {integer(1003)}, {}}}}, objects, {"Connections", {}, {}}};
}

// "Bare" is absent because it states no model. The later "Matte" with phong does not replace the
// first one's lambert.
const fbxShadingModels threeMaterials = {{"Matte", "lambert"}, {"Shiny", "Blinn"}, {"Plastic", "phong"}};

TEST(FbxShadingModels, AreReadFromBinaryFilesOfBothRecordWidths)
{
    // 7400 uses the narrow record header; 7500 and 7700 use the wide one.
    for (const std::uint32_t version : {7400u, 7500u, 7700u}) {
        SCOPED_TRACE(version);
        const std::string file = encode(sceneOf({statedMaterial("Matte", "lambert"), statedMaterial("Shiny", "Blinn"),
                                                     statedMaterial("Plastic", "phong"), statedMaterial("Bare", ""),
                                                     statedMaterial("Matte", "phong")}),
                                            version);
        EXPECT_EQ(readFbxShadingModelsFrom(file), threeMaterials);
    }
}

TEST(FbxShadingModels, AreReadFromTextFiles)
{
    // Plastic has no id and Shiny has no Version, yet both are read. The second Matte is ignored
    // here as it is in the binary case.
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
    const std::string whole = encode(sceneOf({statedMaterial("Matte", "lambert"), statedMaterial("Shiny", "Blinn")}), 7400);
    // The second Material record: its name's length and name follow its three counts.
    const size_t second = whole.rfind("\x08Material", whole.find("Shiny")) - 12;
    ASSERT_EQ(whole.compare(second + 13, 8, "Material"), 0);
    const auto endAt = [&](std::uint32_t end) {
        std::string file = whole;
        // Overwrites the record's first four bytes, its end offset.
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
             // second + 8 is the property list length, set far beyond the record's end.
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
