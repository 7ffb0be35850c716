// The seam between the host and the add-ons: the build makes the eight deliverables and puts
// nothing else among them; each shows the host exactly the API kit's two entry functions (its
// dynamic symbol table, read from the built file, defines no other symbol); and no code that goes
// into a deliverable was compiled seeing the host's test hooks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Deliverables.hpp"
#include "ElfFile.hpp"
#include "QbTesting.hpp"

namespace {

namespace fs = std::filesystem;

// What the build says the deliverables are made of (cmake's qb_write_deliverable_targets).
struct DeliverableMakeup {
    std::set<std::string> deliverables;
    std::map<std::string, std::string> targets;  // name → type
};

DeliverableMakeup ReadMakeup()
{
    DeliverableMakeup makeup;
    std::ifstream in(QB_DELIVERABLE_TARGETS);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, name, type;
        words >> kind >> name >> type;
        if (kind == "deliverable")
            makeup.deliverables.insert(name);
        else if (kind == "target")
            makeup.targets[name] = type;
    }
    return makeup;
}

std::set<std::string> EightDeliverables() { return {std::begin(hosttest::Deliverables), std::end(hosttest::Deliverables)}; }

TEST(Seam, TheBuildMakesTheEightDeliverablesAndPutsNothingElseAmongThem)
{
    EXPECT_EQ(ReadMakeup().deliverables, EightDeliverables());
    std::set<std::string> addOnFiles;
    for (const fs::directory_entry& entry : fs::directory_iterator(qbtest::AddOnPath("Scenova").parent_path()))
        if (entry.path().extension() == ".so")
            addOnFiles.insert(entry.path().stem().string());
    EXPECT_EQ(addOnFiles, EightDeliverables()) << "the test add-ons are built apart";
    EXPECT_TRUE(fs::exists(qbtest::TestAddOnPath("HostTestAddOn")));
}

class Seam : public testing::TestWithParam<const char*> {};

TEST_P(Seam, DeliverableExportsOnlyTheTwoEntryFunctions)
{
    hosttest::ElfFile file(qbtest::AddOnPath(GetParam()));
    const std::set<std::string> symbols = file.DefinedDynamicSymbols();
    ASSERT_TRUE(file.Error().empty()) << file.Error();
    EXPECT_EQ(symbols, (std::set<std::string>{"GetExportedFuncAddrs", "SetImportedFuncAddrs"}));
}

INSTANTIATE_TEST_SUITE_P(Deliverables, Seam, testing::ValuesIn(hosttest::Deliverables), hosttest::DeliverableTestName);

// The compile commands of each target, by the object folder each command writes into.
std::map<std::string, std::vector<std::string>> CommandsByTarget()
{
    std::ifstream in(QB_COMPILE_COMMANDS);
    const nlohmann::json commands = nlohmann::json::parse(in);
    const std::regex objectFolder(R"(-o \S*CMakeFiles/([^/ ]+)\.dir/)");
    std::map<std::string, std::vector<std::string>> byTarget;
    for (const nlohmann::json& entry : commands) {
        const std::string command = entry.at("command").get<std::string>();
        std::smatch match;
        if (std::regex_search(command, match, objectFolder))
            byTarget[match[1]].push_back(command);
    }
    return byTarget;
}

TEST(Seam, NoCodeOfADeliverableSeesTheTestHooks)
{
    ASSERT_TRUE(fs::exists(QB_COMPILE_COMMANDS)) << "the build writes its compile commands";
    const DeliverableMakeup makeup = ReadMakeup();
    const std::map<std::string, std::vector<std::string>> commands = CommandsByTarget();
    for (const std::string& deliverable : EightDeliverables()) {
        EXPECT_EQ(makeup.targets.count(deliverable), 1u) << deliverable;
        EXPECT_EQ(makeup.targets.count(deliverable + "_code"), 1u) << deliverable;
    }
    EXPECT_EQ(makeup.targets.count("toolkit"), 1u) << "the small add-ons' shared code is part of them";
    EXPECT_EQ(makeup.targets.count("hosttesthooks"), 0u) << "a deliverable links the test hooks";
    const std::string hooks = QB_TESTHOOKS_DIR;
    for (const auto& [target, type] : makeup.targets) {
        if (type == "INTERFACE_LIBRARY")
            continue;
        const auto found = commands.find(target);
        ASSERT_NE(found, commands.end()) << target << " has no compile commands";
        for (const std::string& command : found->second)
            EXPECT_EQ(command.find(hooks), std::string::npos) << target << ": " << command;
    }
}

}  // namespace
