// Fetching an element by its GUID.
#include <gtest/gtest.h>

#include "ProjectFile.hpp"
#include "ScenovaTestHost.hpp"
#include "base/ElementLookup.hpp"

namespace {

TEST(ElementLookup, FindsElementsOfTheProjectByGuid)
{
    scenovatest::attachedHost attached;
    sim::LoadProject(attached.host, nlohmann::json::parse(R"({"elements": [
        {"guid": "00000000-0000-0000-0000-0000000000A1", "type": "object", "layer": 1}]})"));
    HostElementRecord element;
    // The record is first filled with a non-zero byte pattern, so the checks on header.guid and
    // typeID show that getElementByGuid wrote those fields rather than finding them already in
    // place.
    std::memset(element.raw, 0x5A, sizeof element.raw);
    ASSERT_TRUE(getElementByGuid(GS::Guid("00000000-0000-0000-0000-0000000000A1"), &element));
    EXPECT_EQ(element.header.guid, GS::Guid("00000000-0000-0000-0000-0000000000A1"));
    EXPECT_EQ(element.header.typeID, HostObjectID);
    // Three cases give false: a GUID that is not in the loaded project, the null GUID, and a null
    // output pointer. The last call shows that a null output is refused rather than written
    // through.
    EXPECT_FALSE(getElementByGuid(GS::Guid("00000000-0000-0000-0000-0000000000A2"), &element));
    EXPECT_FALSE(getElementByGuid(GS::NULLGuid, &element));
    EXPECT_FALSE(getElementByGuid(GS::NULLGuid, nullptr));
}

}  // namespace
