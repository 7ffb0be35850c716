// Element user data: a holder of the add-on's own layout, read, allocated and stored.
#include "ZR_Element.hpp"
#include "GSRoot/MemoryLedger.hpp"
#include "ZR_UserData.hpp"
#include "support/ProjectSupport.hpp"

namespace toolkittest {
namespace {

// A route's data as Egresspath lays it out: a connected length and one height per section.
struct RouteEntry {
    double connectedLength;
    double height;
};

// Supplies the layout for ZR_UserData: Allocate sizes the handle for entryCount RouteEntry records
// and stamps version and platform sign, and ConvertPlatform only counts its calls.
class RouteData : public ZR_UserData {
public:
    static constexpr Int16 Version = 2;

    GSErrCode Allocate(Int32 entryCount) override
    {
        // Version and sign are set only when the handle was made; on failure the record keeps its
        // zero version.
        if (AllocateHandle(entryCount * static_cast<GSSize>(sizeof(RouteEntry))) == NoError) {
            record.dataVersion = Version;
            record.platformSign = 0x5757;
        }
        // Answers the holder's kept error, so an earlier failed read also makes Allocate fail with
        // that code.
        return error;
    }
    void ConvertPlatform() override { ++conversions; }

    // Views the data handle as RouteEntry records; the index must stay below Count().
    RouteEntry& Entry(Int32 index) { return reinterpret_cast<RouteEntry*>(*record.dataHdl)[index]; }
    // The handle size divided by the entry size, or 0 when there is no handle.
    Int32 Count() const { return Data() == nullptr ? 0 : BMhGetSize(Data()) / static_cast<GSSize>(sizeof(RouteEntry)); }

    int conversions = 0;
};

using UserData = ProjectToolkitTest;

TEST_F(UserData, RoundTripKeepsVersionSignAndData)
{
    ZR_Element route(MakePolyline({{0, 0}, {4, 0}, {4, 3}}));
    {
        RouteData stored;
        // Reading an element that has no user data answers NoError and leaves Data() null.
        EXPECT_EQ(stored.GetUserData(route.Element()), NoError);  // nothing there yet
        EXPECT_EQ(stored.Data(), nullptr);
        ASSERT_EQ(stored.Allocate(2), NoError);
        stored.Entry(0) = {12.5, 0.0};
        stored.Entry(1) = {0.0, 1.25};
        // Storing happens inside a scope that ends, so the later read uses a fresh holder and sees
        // only what the element kept.
        EXPECT_EQ(stored.SetUserData(route.Element()), NoError);
    }
    RouteData read;
    EXPECT_EQ(read.GetUserData(route.Element()), NoError);
    EXPECT_EQ(read.Record().dataVersion, RouteData::Version);
    EXPECT_EQ(read.Record().platformSign, 0x5757);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.Entry(0).connectedLength, 12.5);
    EXPECT_EQ(read.Entry(1).height, 1.25);

    // Reading again into the same holder replaces the handle without losing the old one.
    EXPECT_EQ(read.GetUserData(route.Element()), NoError);
    EXPECT_EQ(read.Count(), 2);
    EXPECT_TRUE(Report().empty());
}

TEST_F(UserData, FailedAllocationStoresNothing)
{
    ZR_Element route(MakePolyline({{0, 0}, {4, 0}}));
    RouteData data;
    GS::MemoryLedger::FailNextAllocations(1);
    // The failed handle answers APIERR_MEMFULL and leaves version 0, and that kept error stops
    // SetUserData before any host call.
    EXPECT_EQ(data.Allocate(3), APIERR_MEMFULL);
    EXPECT_EQ(data.Record().dataVersion, 0);
    EXPECT_EQ(data.SetUserData(route.Element()), APIERR_MEMFULL);
    EXPECT_EQ(host->CallCount("ACAPI_Element_SetUserData"), 0);
    EXPECT_TRUE(State().Find(route.Element().header.guid)->userData.empty());
    EXPECT_EQ(Report(), (std::vector<std::string>{"ZR_UserData::AllocateHandle : Not Enough Memory"}));
}

TEST_F(UserData, FailedReadStopsTheLaterStoreOfTheSameHolder)
{
    HostElementRecord gone;
    gone.header.guid = GS::Guid::Generate();
    RouteData data;
    // Reading from an id the project lacks fails with APIERR_BADID, and the holder keeps it:
    // Allocate and SetUserData answer that code without a further report line.
    EXPECT_EQ(data.GetUserData(gone), APIERR_BADID);
    EXPECT_EQ(data.Allocate(1), APIERR_BADID);
    EXPECT_EQ(data.SetUserData(gone), APIERR_BADID);
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "ZR_UserData::GetUserData : ACAPI_Element_GetUserData error : -2130313115"}));

    ZR_Element route(MakePolyline({{0, 0}, {4, 0}}));
    RouteData other;
    ASSERT_EQ(other.Allocate(1), NoError);
    // A store the host refuses is reported with the call's name and the signed code.
    host->FailNext("ACAPI_Element_SetUserData", APIERR_NOTEDITABLE);
    EXPECT_EQ(other.SetUserData(route.Element()), APIERR_NOTEDITABLE);
    EXPECT_EQ(Report().back(), "ZR_UserData::SetUserData : ACAPI_Element_SetUserData error : -2130313009");
}

}  // namespace
}  // namespace toolkittest
