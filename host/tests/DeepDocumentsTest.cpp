// JSON documents nested deeper than any project or script: hostsim refuses each before the run, with
// exit 2 and one line that names the file, and never ends by a signal (the document is refused
// while it is read, before anything copies, writes or destroys it level by level). A project as
// deep as one may be is read and written back whole.
#include <gtest/gtest.h>

#include <fstream>

#include "CasePrinting.hpp"
#include "HostsimRun.hpp"
#include "JsonDocument.hpp"
#include "QbTesting.hpp"

namespace {

using qbtest::PrintTo;

// prefix, then `open` as many times as the levels, middle, `close` as many times, suffix.
struct DeepDocument {
    const char* name;
    const char* option;  // --project or --script
    bool writesOut;      // --out is given too
    const char* prefix;
    const char* open;
    const char* middle;
    const char* close;
    const char* suffix;
    int levels;
};

std::string TextOf(const DeepDocument& c)
{
    std::string text = c.prefix;
    for (int i = 0; i < c.levels; ++i)
        text += c.open;
    text += c.middle;
    for (int i = 0; i < c.levels; ++i)
        text += c.close;
    return text + c.suffix;
}

const DeepDocument deepDocuments[] = {
    {"ProjectOfObjects100000Deep", "--project", false, "", R"({"a":)", "0", "}", "", 100000},
    {"StoriesNested200000Deep", "--project", false, R"({"stories": )", "[", "", "]", "}", 200000},
    {"Project10000DeepWrittenOut", "--project", true, R"({"kept": )", "[", "", "]", "}", 10000},
    {"Project30000DeepWrittenOut", "--project", true, R"({"kept": )", "[", "", "]", "}", 30000},
    {"ProjectOneLevelTooDeep", "--project", true, R"({"kept": )", "[", "", "]", "}", sim::MaxJsonDepth},
    {"ScriptOfArrays100000Deep", "--script", false, "", "[", "", "]", "", 100000},
    {"ScriptActionOneLevelTooDeep", "--script", false, R"([{"do": "menu", "x": )", "[", "", "]", "}]",
     sim::MaxJsonDepth - 1},
};

class DeepDocuments : public testing::TestWithParam<DeepDocument> {};

TEST_P(DeepDocuments, AreRefusedBeforeTheRunWithOneLine)
{
    const DeepDocument& c = GetParam();
    qbtest::TempFolder temp;
    const std::filesystem::path file = qbtest::WriteFile(temp / "document.json", TextOf(c));
    const std::filesystem::path out = temp / "out.json";
    const auto result = RunHostsim("run " + qbtest::TestAddOnPath("HostTestAddOn").string() + " " + c.option + " " +
                                       file.string() + (c.writesOut ? " --out " + out.string() : ""),
                                   temp.Path());
    EXPECT_FALSE(result.signalled) << result.output.substr(0, 1000);
    EXPECT_EQ(result.exitCode, 2) << result.output.substr(0, 1000);
    EXPECT_EQ(result.output.rfind("hostsim: " + file.string() + ": ", 0), 0u) << result.output.substr(0, 1000);
    EXPECT_NE(result.output.find("nested more than " + std::to_string(sim::MaxJsonDepth) + " deep"), std::string::npos)
        << result.output.substr(0, 1000);
    EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output.substr(0, 1000);
    EXPECT_FALSE(std::filesystem::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Documents, DeepDocuments, testing::ValuesIn(deepDocuments),
                         [](const auto& info) { return std::string(info.param.name); });

// A section no area reads, as deep as a project may nest, is kept and written back as it was.
TEST(DeepDocuments, AProjectAsDeepAsOneMayBeIsWrittenBackWhole)
{
    qbtest::TempFolder temp;
    const DeepDocument deepest{"", "--project", true, R"({"kept": )", "[", "1", "]", "}", sim::MaxJsonDepth - 1};
    const std::filesystem::path file = qbtest::WriteFile(temp / "project.json", TextOf(deepest));
    const std::filesystem::path out = temp / "out.json";
    const auto result = RunHostsim("run " + qbtest::TestAddOnPath("HostTestAddOn").string() + " --project " +
                                       file.string() + " --out " + out.string(),
                                   temp.Path());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::ifstream written(out);
    EXPECT_EQ(nlohmann::json::parse(written).at("kept"), nlohmann::json::parse(TextOf(deepest)).at("kept"));
}

}  // namespace
