// Element user data per add-on and element links with their flags.
#include <cstring>

#include "ProjectFixture.hpp"
#include "GSRoot/MemoryLedger.hpp"

namespace projecttest {
namespace {

class ElementData : public ProjectTest {};

// Only the guid is set, which is what the user data and delete calls look the element up by.
HostElementHeader HeadOf(const GS::Guid& guid)
{
    HostElementHeader head{};
    head.guid = guid;
    return head;
}

TEST_F(ElementData, UserDataRoundTripPerAddOn)
{
    GS::Guid guid = MakePolyline({{0, 0}, {1, 0}});
    HostElementHeader head = HeadOf(guid);
    HostElementUserData read{};
    // A fresh element has no user data block, and the read handle is left null.
    EXPECT_EQ(ACAPI_Element_GetUserData(&head, &read, 0), APIERR_NOUSERDATA);
    EXPECT_EQ(read.dataHdl, nullptr);

    HostElementUserData written{};
    written.dataVersion = 1;
    written.platformSign = 0x5757;
    written.flags = 12;
    // 32 zeroed bytes with byte 5 set let the read-back check both the size and the content.
    written.dataHdl = BMhAllClear(32);
    (*written.dataHdl)[5] = 'x';
    ASSERT_EQ(ACAPI_Element_SetUserData(&head, &written), NoError);
    BMhKill(&written.dataHdl);  // the host kept its own copy

    ASSERT_EQ(ACAPI_Element_GetUserData(&head, &read, 0), NoError);
    EXPECT_EQ(read.dataVersion, 1);
    EXPECT_EQ(read.platformSign, 0x5757);
    EXPECT_EQ(read.flags, 12);
    ASSERT_EQ(BMhGetSize(read.dataHdl), 32);
    EXPECT_EQ((*read.dataHdl)[5], 'x');
    // The handle returned by GetUserData belongs to the caller, who has to kill it.
    BMhKill(&read.dataHdl);

    // Another add-on sees none of it.
    sim::AddOn& other = AttachProbe("other");
    Become(other);
    EXPECT_EQ(ACAPI_Element_GetUserData(&head, &read, 0), APIERR_NOUSERDATA);
    // Switching back to the fixture's probe makes later calls run as the add-on that owns the
    // block.
    Become(*probe);

    // A null handle removes the block; a missing element is APIERR_BADID.
    HostElementUserData none{};
    // none carries a null dataHdl, which is what removes the block.
    ASSERT_EQ(ACAPI_Element_SetUserData(&head, &none), NoError);
    EXPECT_EQ(ACAPI_Element_GetUserData(&head, &read, 0), APIERR_NOUSERDATA);
    HostElementHeader missing = HeadOf(GS::Guid::Generate());
    EXPECT_EQ(ACAPI_Element_GetUserData(&missing, &read, 0), APIERR_BADID);
    EXPECT_EQ(ACAPI_Element_SetUserData(&missing, &none), APIERR_BADID);
}

TEST_F(ElementData, UserDataCopyThatCannotBeAllocatedIsMemFull)
{
    GS::Guid guid = MakePolyline({{0, 0}, {1, 0}});
    HostElementHeader head = HeadOf(guid);
    HostElementUserData written{};
    written.dataHdl = BMhAllClear(8);
    ASSERT_EQ(ACAPI_Element_SetUserData(&head, &written), NoError);
    BMhKill(&written.dataHdl);
    HostElementUserData read{};
    // Failing the single allocation the copy-out needs gives MEMFULL and leaves read.dataHdl null
    // rather than half filled.
    GS::MemoryLedger::FailNextAllocations(1);
    EXPECT_EQ(ACAPI_Element_GetUserData(&head, &read, 0), APIERR_MEMFULL);
    EXPECT_EQ(read.dataHdl, nullptr);
}

TEST_F(ElementData, LinksCarryFlagsAndGoWithEitherElement)
{
    GS::Guid route = MakePolyline({{0, 0}, {1, 0}});
    GS::Guid text1 = MakePolyline({{0, 1}, {1, 1}});
    GS::Guid text2 = MakePolyline({{0, 2}, {1, 2}});
    // An arbitrary 32-bit flags value is stored and read back unchanged.
    ASSERT_EQ(HostLinkElements(route, text1, 0x37545152), NoError);
    ASSERT_EQ(HostLinkElements(route, text2, 7), NoError);
    // A second link between the same pair is refused, even with other flags.
    EXPECT_EQ(HostLinkElements(route, text1, 9), APIERR_LINKEXIST);
    EXPECT_EQ(HostLinkElements(route, GS::Guid::Generate(), 1), APIERR_BADID);

    GS::Array<GS::Guid> linked;
    ASSERT_EQ(HostGetElementLinks(route, &linked), NoError);
    // Linked guids come back in the order the links were made.
    EXPECT_EQ(linked, (GS::Array<GS::Guid>{text1, text2}));
    UInt32 flags = 0;
    ASSERT_EQ(HostGetLinkFlags(route, text1, &flags), NoError);
    EXPECT_EQ(flags, 0x37545152u);
    EXPECT_EQ(HostGetLinkFlags(text1, route, &flags), APIERR_LINKNOTEXIST);  // links have a direction

    HostElementHeader head = HeadOf(text1);
    // Deleting the target removes its link from route's list as well.
    ASSERT_EQ(HostDeleteElements(&head, 1), NoError);
    ASSERT_EQ(HostGetElementLinks(route, &linked), NoError);
    EXPECT_EQ(linked, (GS::Array<GS::Guid>{text2}));
    ASSERT_EQ(HostUnlinkElements(route, text2), NoError);
    // Once the link is gone, unlinking the same pair again reports that it does not exist.
    EXPECT_EQ(HostUnlinkElements(route, text2), APIERR_LINKNOTEXIST);
    // An unknown source element is BADID, not an empty list.
    EXPECT_EQ(HostGetElementLinks(GS::Guid::Generate(), &linked), APIERR_BADID);
}

}  // namespace
}  // namespace projecttest
