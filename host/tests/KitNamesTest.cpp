// Every host function a deliverable can ask the host's table for is one the host offers behind
// its fault injection, so that a test can make any of them fail; and a fault asked for under a
// name no add-on can call is refused rather than silently never taken.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Deliverables.hpp"
#include "ElfFile.hpp"
#include "FunctionRegistry.hpp"
#include "QbTesting.hpp"

namespace {

class KitNames : public testing::TestWithParam<const char*> {};

// The kit looks host functions up by their names, which stand as texts in the deliverable.
TEST_P(KitNames, EveryHostFunctionTheDeliverableNamesCanBeMadeToFail)
{
    hosttest::ElfFile file(qbtest::AddOnPath(GetParam()));
    const std::vector<std::string> texts = file.TextsOf(".rodata");
    // A build that checks its globals (the address sanitizer) keeps the names of the host's
    // constants as texts too; those are data the deliverable defines, not functions it asks for.
    const std::set<std::string> dataObjects = file.DataObjectNames();
    ASSERT_TRUE(file.Error().empty()) << file.Error();
    const std::regex functionName("(Host|ACAPI_)[A-Za-z_]+");
    std::set<std::string> named;
    for (const std::string& text : texts)
        if (std::regex_match(text, functionName) && dataObjects.count(text) == 0)
            named.insert(text);
    EXPECT_TRUE(named.count("HostRegisterMenu") != 0 || named.count("HostRegisterFileType") != 0)
        << "the kit's names were not found";
    const sim::FunctionRegistry& registry = sim::AllFunctions();
    for (const std::string& name : named)
        // HostKeepAddOnLoaded answers nothing, so there is nothing to fail.
        EXPECT_TRUE(name == "HostKeepAddOnLoaded" || registry.Offers(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Deliverables, KitNames, testing::ValuesIn(hosttest::Deliverables),
                         hosttest::DeliverableTestName);

TEST(FaultNames, ANameNoAddOnCanCallIsRefused)
{
    qbtest::TempFolder temp;
    sim::Host host(qbtest::QuietOptions(temp.Path()));
    EXPECT_THROW(host.FailNext("HostNoSuchFunction", APIERR_GENERAL), std::invalid_argument);
    EXPECT_THROW(host.FailNext("HostInterfaceRequest:ZZZZ", APIERR_GENERAL), std::invalid_argument);
    EXPECT_THROW(host.FailNext("HostKeepAddOnLoaded", APIERR_GENERAL), std::invalid_argument);
    EXPECT_NO_THROW(host.FailNext("HostInterfaceRequest:IPWD", APIERR_GENERAL));
    EXPECT_NO_THROW(host.FailNext("HostFilterElement", APIERR_GENERAL));
}

}  // namespace
