// The README's examples of the seven small add-ons, run as it writes them: its lines, one per
// add-on, in a fresh user's folder that holds the sources' examples as a clone does, each ending
// with 0 and writing into out/ a project that holds what the add-on's chore makes; and the help
// says where they are.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "CasePrinting.hpp"
#include "../Deliverables.hpp"
#include "HelpText.hpp"
#include "HostsimUser.hpp"
#include "ReadmeText.hpp"

namespace clitest {
namespace {

using nlohmann::json;
using qbtest::PrintTo;

const std::string examplesTitle = "The seven add-ons on example projects";
const std::string examplesHeading = "### " + examplesTitle;
// How the README's lines call hostsim: the build folder of the default preset. The tests run the
// hostsim of their own build (another preset's folder) with the rest of the line as it stands.
const std::string readmeHostsim = "build/default/host/hostsim ";
constexpr double tolerance = 1e-9;

std::vector<std::string> ExampleLines() { return CodeLines(ReadmeSection(examplesHeading)); }

// The written project's elements of a type ("text", "object" ...), in their order.
std::vector<json> ElementsOf(const json& project, const std::string& type)
{
    std::vector<json> found;
    for (const json& element : project.at("elements"))
        if (element.at("type") == type)
            found.push_back(element);
    return found;
}

// The element of that guid (null when there is none).
json ElementWithGuid(const json& project, const std::string& guid)
{
    for (const json& element : project.at("elements"))
        if (element.value("guid", "") == guid)
            return element;
    return nullptr;
}

// A field of an element; the file leaves out a field that keeps its default, which is then given.
json FieldOf(const json& element, const std::string& name, const json& byDefault)
{
    const json fields = element.value("fields", json::object());
    return fields.contains(name) ? fields.at(name) : byDefault;
}

// The placed objects of the library part of that name (the part's index in libraries.parts is
// what the object's libInd holds).
std::vector<json> ObjectsOfPart(const json& project, const std::string& part)
{
    std::set<int> indices;
    for (const json& entry : project.at("libraries").at("parts"))
        if (entry.at("name") == part)
            indices.insert(entry.at("index").get<int>());
    std::vector<json> found;
    for (const json& object : ElementsOf(project, "object"))
        if (indices.count(FieldOf(object, "libInd", 0).get<int>()) != 0)
            found.push_back(object);
    return found;
}

// An object's additional parameter's value (null when it has none of that name).
json ParameterOf(const json& object, const std::string& name)
{
    for (const json& parameter : object.at("memo").at("parameters"))
        if (parameter.at("name") == name)
            return parameter.value("value", json());
    return nullptr;
}

std::vector<double> NumbersOf(const std::vector<json>& elements, const std::function<json(const json&)>& value)
{
    std::vector<double> numbers;
    for (const json& element : elements)
        numbers.push_back(value(element).get<double>());
    return numbers;
}

void ExpectNumbers(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "number " << i + 1;
}

void GuttersAndDownspouts(const json& project)
{
    const std::vector<json> gutters = ObjectsOfPart(project, "Gutter US");
    ExpectNumbers(NumbersOf(gutters, [](const json& g) { return ParameterOf(g, "gs_gutter_lgth"); }), {10, 6, 10, 6});
    int withOutlet = 0;
    for (const json& gutter : gutters)
        withOutlet += ParameterOf(gutter, "gs_gutter_downspout") == true ? 1 : 0;
    EXPECT_EQ(withOutlet, 2);
    EXPECT_EQ(ObjectsOfPart(project, "Downspout US").size(), 2u);
}

void RidgeTiles(const json& project)
{
    const std::vector<json> tiles = ObjectsOfPart(project, "Ridge Tile");
    const double hip = std::sqrt(32.0);
    ExpectNumbers(NumbersOf(tiles, [](const json& t) { return FieldOf(t, "xRatio", 0); }), {4, hip, hip, hip, hip});
    ExpectNumbers(NumbersOf(tiles, [](const json& t) { return ParameterOf(t, "ridgeHeight"); }), {0, 4, 4, 4, 4});
}

void ZoneLabelsInTheSection(const json& project)
{
    const std::vector<json> sections = ElementsOf(project, "section");
    ASSERT_EQ(sections.size(), 1u);
    const std::vector<json> labels = ElementsOf(project, "text");
    ASSERT_EQ(labels.size(), 2u);
    const std::pair<const char*, double> expected[] = {{"101\nKitchen", 2.0}, {"102\nLiving", 7.0}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(labels[i].value("window", ""), sections[0].at("guid")) << i;
        EXPECT_EQ(labels[i].at("memo").at("text"), expected[i].first);
        EXPECT_NEAR(FieldOf(labels[i], "loc", json::array({0, 0})).at(0).get<double>(), expected[i].second, tolerance);
        EXPECT_FALSE(labels[i].value("userData", json::object()).empty()) << i;
    }
}

void RouteWithItsLength(const json& project)
{
    const std::vector<json> routes = ElementsOf(project, "polyline");
    const std::vector<json> texts = ElementsOf(project, "text");
    ASSERT_EQ(routes.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(routes[0].at("memo").at("coords"), json::parse("[[1, 1], [9, 1], [9, 6]]"));
    EXPECT_EQ(routes[0].value("layer", 1), 2);
    EXPECT_FALSE(routes[0].value("userData", json::object()).empty());
    EXPECT_EQ(texts[0].at("memo").at("text"), "17.50");
    EXPECT_EQ(FieldOf(texts[0], "loc", nullptr), json::parse("[9, 6]"));
    const json link = {{"from", routes[0].at("guid")}, {"to", texts[0].at("guid")}, {"flags", 928272722}};
    EXPECT_EQ(project.at("links"), json::array({link}));
}

void LayersSwitchedAndElementsMoved(const json& project)
{
    for (const char* moved : {"5F000000-0000-4000-8000-000000000003", "5F000000-0000-4000-8000-000000000004"})
        EXPECT_EQ(ElementWithGuid(project, moved).value("layer", 1), 3) << moved;
    std::map<std::string, std::pair<bool, bool>> states;  // hidden, locked
    for (const json& layer : project.at("layers"))
        states[layer.at("name")] = {layer.value("hidden", false), layer.value("locked", false)};
    const std::map<std::string, std::pair<bool, bool>> expected = {{"ArchiCAD Layer", {false, false}},
                                                                   {"Walls", {false, true}},
                                                                   {"Furniture", {false, false}},
                                                                   {"Annotations", {true, false}}};
    EXPECT_EQ(states, expected);
}

void TrussMembers(const json& project)
{
    EXPECT_EQ(ObjectsOfPart(project, "Post").size(), 10u);
    EXPECT_EQ(ObjectsOfPart(project, "Strut").size(), 20u);
    EXPECT_EQ(ObjectsOfPart(project, "Purlin").size(), 8u);
    EXPECT_EQ(ElementsOf(project, "object").size(), 38u);
}

void WindowsMovedAlongTheirWalls(const json& project)
{
    const std::pair<const char*, double> expected[] = {{"0E000000-0000-4000-8000-000000000011", 3.925},
                                                       {"0E000000-0000-4000-8000-000000000012", 2.575},
                                                       {"0E000000-0000-4000-8000-000000000013", 6.85}};
    for (const auto& [guid, position] : expected) {
        const json window = ElementWithGuid(project, guid);
        ASSERT_FALSE(window.is_null()) << guid;
        EXPECT_NEAR(FieldOf(window, "objLoc", 0).get<double>(), position, tolerance) << guid;
    }
}

struct AddOnExample {
    const char* name;  // the add-on's
    void (*check)(const json& written);
};

const AddOnExample examples[] = {
    {"Eavesline", GuttersAndDownspouts},
    {"Crestcap", RidgeTiles},
    {"Roomtag", ZoneLabelsInTheSection},
    {"Egresspath", RouteWithItsLength},
    {"Strataflip", LayersSwitchedAndElementsMoved},
    {"Braceframe", TrussMembers},
    {"Openingshift", WindowsMovedAlongTheirWalls},
};

// The line's add-on: the word after "run".
std::string AddOnOf(const std::string& line)
{
    static const std::regex run(R"(^\S+ run (\S+) )");
    std::smatch match;
    return std::regex_search(line, match, run) ? match[1].str() : std::string();
}

TEST(HostsimAddOnExamples, TheReadmeGivesEverySmallAddOnOneLineOfTheSameForm)
{
    const std::regex form(
        R"(build/default/host/hostsim run (\w+) --project examples/projects/\w+\.json )"
        R"(--script examples/scripts/\w+\.json --out out/(\w+)\.json)");
    std::multiset<std::string> named;
    for (const std::string& line : ExampleLines()) {
        if (line.compare(0, readmeHostsim.size(), readmeHostsim) != 0)
            continue;
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, form)) << line;
        EXPECT_EQ(match[1], match[2]) << line;
        named.insert(match[1]);
    }
    std::multiset<std::string> smallAddOns;
    for (const char* deliverable : hosttest::Deliverables)
        if (std::string(deliverable) != "Scenova")
            smallAddOns.insert(deliverable);
    EXPECT_EQ(named, smallAddOns);
    std::multiset<std::string> withACase;
    for (const AddOnExample& example : examples)
        withACase.insert(example.name);
    EXPECT_EQ(withACase, smallAddOns);
}

TEST(HostsimAddOnExamples, TheHelpSaysWhereTheyAre)
{
    // The help's words, its line breaks and indents read as single spaces.
    const std::string help = std::regex_replace(hostsim::HelpText(), std::regex(R"(\s+)"), " ");
    EXPECT_NE(help.find("examples/projects and examples/scripts"), std::string::npos);
    EXPECT_NE(help.find("\"" + examplesTitle + "\""), std::string::npos) << "the README's heading";
}

class HostsimAddOnExample : public testing::TestWithParam<AddOnExample> {};

TEST_P(HostsimAddOnExample, RunsAsTheReadmeWritesItAndWritesWhatTheChoreMakes)
{
    const AddOnExample& example = GetParam();
    HostsimUser user;
    // The clone's folders the lines name: the examples, and out, which the clone holds empty.
    fs::create_directory_symlink(fs::path(QB_SOURCE_DIR) / "examples", user.Folder() / "examples");
    ASSERT_TRUE(fs::is_directory(fs::path(QB_SOURCE_DIR) / "out"));
    fs::create_directory(user.Folder() / "out");
    // The README's lines in their order: any other commands, and the add-on's own.
    bool ran = false;
    for (const std::string& line : ExampleLines()) {
        if (line.compare(0, readmeHostsim.size(), readmeHostsim) != 0) {
            const qbtest::ProgramResult result = user.RunOther(line);
            ASSERT_EQ(result.exitCode, 0) << line << "\n" << result.output;
        } else if (AddOnOf(line) == example.name) {
            const qbtest::ProgramResult result = user.Run(line.substr(readmeHostsim.size()));
            ASSERT_EQ(result.exitCode, 0) << line << "\n" << result.output;
            EXPECT_EQ(result.output.find("[script fault]"), std::string::npos) << result.output;
            EXPECT_EQ(result.output.find("[script] passed over"), std::string::npos) << result.output;
            ran = true;
        }
    }
    ASSERT_TRUE(ran) << "the README gives no line for " << example.name;
    std::ifstream written(user.Folder() / "out" / (std::string(example.name) + ".json"));
    ASSERT_TRUE(written.good()) << "no out/" << example.name << ".json";
    example.check(json::parse(written));
}

INSTANTIATE_TEST_SUITE_P(Readme, HostsimAddOnExample, testing::ValuesIn(examples),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clitest
