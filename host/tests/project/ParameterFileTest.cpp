// An object's additional parameters in the project file: named, typed values that read back to
// the same records, parameters a person writes by name, and records kept whole only when they
// hold more than the named fields.
#include <cstring>

#include "HostAPI/LibParts.h"
#include "ProjectFile.hpp"
#include "ProjectFixture.hpp"

namespace projecttest {
namespace {

// Guid of the one object that every LoadParameters call places in the project.
constexpr const char* Gutter = "00000000-0000-0000-0000-0000000000E1";

class ParameterFile : public ProjectTest {
protected:
    // Loads one object whose memo has these parameters; answers its records.
    std::vector<libPartParameter> LoadParameters(const nlohmann::json& parameters)
    {
        // Loads a project holding only this object, with the given JSON as its parameters.
        sim::LoadProject(*host, nlohmann::json{
                                    {"elements", {{{"guid", Gutter}, {"type", "object"}, {"memo", {{"parameters", parameters}}}}}}});
        // The host keeps parameters as raw bytes. Whole records are copied out, and any trailing
        // bytes short of a record are dropped by the division.
        const std::vector<char>& bytes = State().elements.at(GS::Guid(Gutter)).memo.params;
        std::vector<libPartParameter> records(bytes.size() / sizeof(libPartParameter));
        // The copy is skipped for an empty list, where data() may be null. Copying also avoids
        // reading the char buffer as records in place.
        if (!records.empty())
            std::memcpy(records.data(), bytes.data(), records.size() * sizeof(libPartParameter));
        return records;
    }

    nlohmann::json SavedParameters()
    {
        // The object is found by comparing parsed guids, so a different spelling of the same guid
        // still matches. When it is missing, a null JSON value comes back, which fails the
        // comparison instead of throwing.
        const nlohmann::json project = sim::SaveProject(*host);
        for (const auto& element : project.at("elements"))
            if (GS::Guid(element.at("guid").get<std::string>().c_str()) == GS::Guid(Gutter))
                return element.at("memo").at("parameters");
        return nullptr;
    }
};

TEST_F(ParameterFile, TypedValuesReadBackToTheSameRecords)
{
    // The list form in full: a title with no value, flags, descriptions and one explicit index.
    const nlohmann::json written = nlohmann::json::parse(R"([
        {"name": "gs_title", "type": "title", "description": "Gutter"},
        {"name": "gs_gutter_p_r", "type": "length", "value": 0.07, "description": "Radius", "flags": 1},
        {"name": "gs_gutter_profile", "type": "string", "value": "Semicircular"},
        {"name": "gs_gutter_hanger", "type": "boolean", "value": true},
        {"name": "gs_gutter_mat", "type": "material", "value": 41},
        {"name": "gs_gutter_endcap_l_ang", "type": "angle", "value": -45.0},
        {"name": "gs_gutter_p_num", "type": "integer", "value": 2, "index": 9}])");
    const std::vector<libPartParameter> records = LoadParameters(written);
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].typeId, HostParType_Title);
    EXPECT_STREQ(records[1].name, "gs_gutter_p_r");
    EXPECT_EQ(records[1].typeId, HostParType_Length);
    EXPECT_EQ(records[1].value.real, 0.07);
    // flags 1 reads back as HostParFlag_Child. Without an "index", a record takes its position in
    // the list, so the second gets 1, while the last keeps the 9 written for it.
    EXPECT_EQ(records[1].flags, HostParFlag_Child);
    EXPECT_EQ(records[1].index, 1);
    EXPECT_EQ(std::u16string(records[1].description), u"Radius");
    EXPECT_EQ(std::u16string(records[2].value.uStr), u"Semicircular");
    // Booleans and materials are kept in the real value: true as 1.0, and material 41 as 41.0.
    EXPECT_EQ(records[3].value.real, 1.0);
    EXPECT_EQ(records[4].value.real, 41.0);
    EXPECT_EQ(records[6].index, 9);
    // Saving gives back exactly the JSON that was read, field for field.
    EXPECT_EQ(SavedParameters(), written);
}

TEST_F(ParameterFile, APersonMayWriteParametersByName)
{
    const std::vector<libPartParameter> records =
        LoadParameters({{"gs_gutter_p_w", 0.2}, {"gs_gutter_profile", "Round"}, {"gs_gutter_hanger", false}});
    ASSERT_EQ(records.size(), 3u);
    // By name the parameters come in the order of their names.
    EXPECT_STREQ(records[0].name, "gs_gutter_hanger");
    EXPECT_EQ(records[0].typeId, HostParType_Boolean);
    EXPECT_EQ(records[0].value.real, 0.0);
    EXPECT_STREQ(records[1].name, "gs_gutter_p_w");
    EXPECT_EQ(records[1].typeId, HostParType_RealNum);
    EXPECT_EQ(records[1].value.real, 0.2);
    EXPECT_EQ(records[2].typeId, HostParType_String);
    EXPECT_EQ(std::u16string(records[2].value.uStr), u"Round");
    // In the list form the type may be left out as well.
    const std::vector<libPartParameter> listed = LoadParameters(nlohmann::json::parse(R"([{"name": "angle", "value": 30}])"));
    ASSERT_EQ(listed.size(), 1u);
    // The integer 30, with no type given, is read as a real number, 30.0.
    EXPECT_EQ(listed[0].typeId, HostParType_RealNum);
    EXPECT_EQ(listed[0].value.real, 30.0);
}

TEST_F(ParameterFile, RecordsHoldingMoreThanTheNamedFieldsAreKeptWhole)
{
    libPartParameter record{};
    std::strcpy(record.name, "odd");
    record.typeId = HostParType_Length;
    record.value.real = 1.5;
    record.reserved1[7] = 3;  // something no field names
    // The record's bytes exactly as the host would hold them.
    std::vector<char> bytes(reinterpret_cast<const char*>(&record), reinterpret_cast<const char*>(&record) + sizeof record);
    // Creates the object with no parameters, then overwrites its parameter bytes directly with the
    // one record.
    LoadParameters(nlohmann::json::array());
    State().elements.at(GS::Guid(Gutter)).memo.params = bytes;
    const nlohmann::json saved = SavedParameters();
    ASSERT_TRUE(saved.is_array());
    // A record holding bytes that no named field covers is saved as "raw", so nothing is lost.
    ASSERT_TRUE(saved.at(0).contains("raw"));
    const std::vector<libPartParameter> again = LoadParameters(saved);
    ASSERT_EQ(again.size(), 1u);
    // Loading the raw form gives back the record byte for byte, the reserved byte included.
    EXPECT_EQ(std::memcmp(&again[0], &record, sizeof record), 0);
    // Hex text of whole records, as older files hold it, still reads.
    const std::string hex = saved.at(0).at("raw").get<std::string>();
    // The string is passed on its own, not inside a list.
    EXPECT_EQ(std::memcmp(LoadParameters(hex).data(), &record, sizeof record), 0);
}

TEST_F(ParameterFile, BadParametersSayWhatIsWrong)
{
    struct Case {
        const char* json;
        const char* says;
    };
    // Each case must be refused with a message containing its text. Reaching ADD_FAILURE means the
    // JSON was accepted.
    const Case cases[] = {
        {R"([{"name": "a", "type": "colour", "value": 1}])", "\"colour\" is not one of the host's"},
        {R"([{"name": "a", "type": "length", "value": "long"}])", "the value of a length is a number"},
        {R"([{"name": "a", "type": "string", "value": 3}])", "the value of a string is a text"},
        {R"([{"name": "a", "type": "length", "value": true}])", "true or false is the value of a boolean"},
        {R"([{"name": "a", "type": "length"}])", "needs a \"value\""},
        {R"([{"type": "length", "value": 1}])", "with a \"name\""},
        {R"([{"name": "a_name_that_is_far_too_long_for_it", "value": 1}])", "1 to 31 bytes"},
        {R"({"a": [1, 2]})", "a value is a number, a text or true or false"},
        {R"([{"raw": "0011"}])", "1600 bytes"},
        {R"(12)", "a list of parameters or an object by name"},
    };
    for (const Case& c : cases) {
        try {
            LoadParameters(nlohmann::json::parse(c.json));
            ADD_FAILURE() << c.json << " was read";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    const std::string longText(300, 'x');
    // A 300-character string value is refused as well; only the exception type is checked here.
    EXPECT_THROW(LoadParameters({{{"name", "a"}, {"type", "string"}, {"value", longText}}}), std::runtime_error);
}

}  // namespace
}  // namespace projecttest
