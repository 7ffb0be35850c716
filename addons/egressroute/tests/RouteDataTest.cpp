// The route data record and the measuring of a route on their own: Egresspath's code attached in
// this process to a simulated host.
#include <cstring>

#include "AddOnHarness.hpp"
#include "HostAPI/Elements.h"
#include "ZR_ArrowChoice.hpp"
#include "ZR_Egresspath.hpp"
#include "ZR_UserDataEP.hpp"

extern "C" {
// Both entry points have C linkage, so they can be handed to the simulated host's Attach as plain
// function pointers, as LoadAddOn does below.
GSErrCode SetImportedFuncAddrs(const HostFunctionTable* table, HostAddOnToken token);
GSErrCode GetExportedFuncAddrs(HostExportedFuncs* funcs);
}

namespace {

// Egresspath's code attached in this process instead of its deliverable loaded.
class InProcess : public qbtest::AddOnTest {
protected:
    InProcess() : AddOnTest("Egresspath") {}
    // Binds Egresspath's code, which is linked into this test binary, to the simulated host under
    // the given path instead of loading a built module. Any failure message from Attach goes out
    // through error.
    sim::AddOn* LoadAddOn(std::string* error) override
    {
        return host->Attach(*temp / "Egresspath.so", SetImportedFuncAddrs, GetExportedFuncAddrs, error);
    }
};

using Entry = ZR_UserDataEP::Entry;

// Sizes the record to the list, then writes each entry at its own index. An ASSERT failure here
// returns only from Fill, so the calling test goes on with whatever was allocated.
void Fill(ZR_UserDataEP& data, const std::vector<Entry>& entries)
{
    ASSERT_EQ(data.Allocate(static_cast<Int32>(entries.size())), NoError);
    for (size_t i = 0; i < entries.size(); ++i)
        data.SetEntry(entries[i].vertIdA, entries[i].vertIdB, entries[i].value, static_cast<Int32>(i));
}

// Each entry takes 16 bytes, so three entries make a 48-byte handle. The version, sign and flags
// live in Record(), not in that handle.
TEST_F(InProcess, AllocatingGivesClearedEntriesWithVersionAndSign)
{
    ZR_UserDataEP data;
    ASSERT_EQ(data.Allocate(3), NoError);
    EXPECT_EQ(data.EntryCount(), 3);
    EXPECT_EQ(data.Record().dataVersion, 1);
    EXPECT_EQ(data.Record().platformSign, 0x5757);
    EXPECT_EQ(data.Record().flags, 0);
    EXPECT_EQ(BMhGetSize(data.Data()), 48);
    for (Int32 i = 0; i < 3; ++i) {
        EXPECT_EQ(data.GetEntry(i).vertIdA, 0u);
        EXPECT_EQ(data.GetEntry(i).value, 0.0);
    }
}

// FindEntry compares the ordered pair (A, B) and returns the first matching index, or -1. GetValue
// of an absent pair gives 0.0. SetValue of an absent pair and SetEntry at index 4, one past the
// last, both leave the record unchanged.
TEST_F(InProcess, LookupsFindTheFirstEntryOfThePairAndNeverAddOne)
{
    ZR_UserDataEP data;
    Fill(data, {{0, 0, 5.0}, {1, 2, 3.0}, {2, 4, -1.5}, {0, 0, 0.0}});
    EXPECT_EQ(data.FindEntry(0, 0), 0);
    EXPECT_EQ(data.FindEntry(2, 4), 2);
    EXPECT_EQ(data.FindEntry(2, 1), -1);  // pairs are ordered
    EXPECT_EQ(data.GetValue(0, 0), 5.0);
    EXPECT_EQ(data.GetValue(2, 4), -1.5);
    EXPECT_EQ(data.GetValue(7, 8), 0.0);

    data.SetValue(0, 0, 7.0);
    data.SetValue(7, 8, 9.0);
    data.SetEntry(9, 9, 9.0, 4);  // beyond the entries: nothing
    EXPECT_EQ(data.EntryCount(), 4);
    EXPECT_EQ(data.GetEntry(0).value, 7.0);
    EXPECT_EQ(data.GetEntry(3).value, 0.0);
    EXPECT_EQ(data.FindEntry(7, 8), -1);
}

// With no handle, every lookup reports nothing, writes are dropped, Data stays null and
// ConvertPlatform raises no alert. An 8-byte handle is shorter than one 16-byte entry, so it holds
// no readable entry either.
TEST_F(InProcess, NoDataOrTooLittleDataIsAnEmptyRecord)
{
    ZR_UserDataEP none;
    EXPECT_EQ(none.FindEntry(0, 0), -1);
    EXPECT_EQ(none.GetValue(0, 0), 0.0);
    none.SetValue(0, 0, 1.0);
    none.SetEntry(0, 0, 1.0, 0);
    EXPECT_EQ(none.Data(), nullptr);
    none.ConvertPlatform();
    EXPECT_TRUE(ReportAlerts().empty());

    ZR_UserDataEP shortData;
    ASSERT_EQ(shortData.AllocateHandle(8), NoError);
    EXPECT_EQ(shortData.FindEntry(0, 0), -1);
    EXPECT_EQ(shortData.GetValue(0, 0), 0.0);
}

// Reversing the 4-byte ids and the 8-byte value of each entry in place mimics the other byte
// order. ConvertPlatform swaps them back and sets the sign to 0x5757, so the second call finds a
// matching sign and does nothing.
TEST_F(InProcess, DataOfTheOtherByteOrderIsConverted)
{
    ZR_UserDataEP data;
    Fill(data, {{0, 0, 5.0}, {0x01020304, 7, -2.25}});
    auto* bytes = reinterpret_cast<char*>(*data.Data());
    for (int entry = 0; entry < 2; ++entry) {
        std::reverse(bytes + 16 * entry, bytes + 16 * entry + 4);
        std::reverse(bytes + 16 * entry + 4, bytes + 16 * entry + 8);
        std::reverse(bytes + 16 * entry + 8, bytes + 16 * entry + 16);
    }
    data.Record().platformSign = 0x4D4D;
    data.ConvertPlatform();
    EXPECT_EQ(data.GetEntry(0).value, 5.0);
    EXPECT_EQ(data.GetEntry(1).vertIdA, 0x01020304u);
    EXPECT_EQ(data.GetEntry(1).vertIdB, 7u);
    EXPECT_EQ(data.GetEntry(1).value, -2.25);
    EXPECT_EQ(data.Record().platformSign, 0x5757);
    data.ConvertPlatform();  // once converted, never again
    EXPECT_EQ(data.GetEntry(1).vertIdA, 0x01020304u);
    EXPECT_TRUE(ReportAlerts().empty());
}

// A foreign sign on a record of version 2 only raises the alert; the entry keeps its bytes as they
// were.
TEST_F(InProcess, DataOfAnotherVersionIsNotConverted)
{
    ZR_UserDataEP data;
    Fill(data, {{0, 0, 5.0}});
    data.Record().dataVersion = 2;
    data.Record().platformSign = 0x4D4D;
    data.ConvertPlatform();
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{"Not handled new version!"});
    EXPECT_EQ(data.GetEntry(0).value, 5.0);
}

// The mapping round-trips for pictures 1 to 12. A choice out of range yields type 12, the type of
// picture 1, and a type with no picture yields choice 1.
TEST(ArrowChoice, PicturesAndTypesBothWays)
{
    const Int32 types[12] = {12, 13, 14, 11, 0, 2, 4, 5, 6, 15, 1, 20};
    for (Int32 choice = 1; choice <= 12; ++choice) {
        EXPECT_EQ(ZR_ArrowTypeOfChoice(choice), types[choice - 1]);
        EXPECT_EQ(ZR_ArrowChoiceOfType(types[choice - 1]), choice);
    }
    for (Int32 outside : {0, -1, 13, 100})
        EXPECT_EQ(ZR_ArrowTypeOfChoice(outside), 12) << outside;
    for (Int32 noPicture : {3, 7, 16, -1})
        EXPECT_EQ(ZR_ArrowChoiceOfType(noPicture), 1) << noPicture;
}

// A polyline made through the host, with route data written on it.
GS::Guid RouteWith(const std::vector<HostCoord>& points, const std::vector<Entry>& entries)
{
    HostElementRecord element;
    element.header.typeID = HostPolyLineID;
    EXPECT_EQ(ACAPI_Element_GetDefaults(&element, nullptr), NoError);
    HostElementMemo memo{};
    // The memo's coordinates are counted from 1, so a zero pad fills slot 0 before the given
    // points.
    std::vector<HostCoord> coords{{0.0, 0.0}};
    coords.insert(coords.end(), points.begin(), points.end());
    memo.coords = reinterpret_cast<HostCoord**>(BMhAll(static_cast<GSSize>(coords.size() * sizeof(HostCoord))));
    std::memcpy(*memo.coords, coords.data(), coords.size() * sizeof(HostCoord));
    EXPECT_EQ(ACAPI_Element_Create(&element, &memo), NoError);
    // The memo's handles are released once the host has created the element from them.
    HostDisposeElementMemo(&memo);
    ZR_UserDataEP data;
    Fill(data, entries);
    EXPECT_EQ(data.SetUserData(element), NoError);
    return element.header.guid;
}

// How far a height difference counts, on a section of length 0 before one of length 10.
struct HeightCase {
    double height;
    double total;
};

// The points (0,0), (0,0), (10,0) give section 1-2 a length of 0 and section 2-3 a length of 10. A
// height up to 0.00001 in size adds nothing. A height of 0.00002 adds sqrt(0 + 0.00002²) =
// 0.00002, and a height of 3 adds 3, for 13.
TEST_F(InProcess, HeightsUpToATolerenceCountAsNone)
{
    const HeightCase cases[] = {
        {0.0, 10.0}, {0.00001, 10.0}, {-0.00001, 10.0}, {0.00002, 10.00002}, {-0.00002, 10.00002}, {3.0, 13.0},
    };
    for (const HeightCase& c : cases) {
        const GS::Guid route = RouteWith({{0, 0}, {0, 0}, {10, 0}}, {{0, 0, 0.0}, {1, 2, c.height}, {2, 3, 0.0}, {0, 0, 0.0}});
        ZR_Egresspath egresspath;
        ASSERT_EQ(egresspath.LoadLine(route), NoError);
        ASSERT_EQ(egresspath.ComputeLength(0.0), NoError);
        EXPECT_NEAR(egresspath.TotalLength(), c.total, 1e-12) << "height " << c.height;
    }
}

// The stored start of 2, plus the section of 10, plus the extra 1.5 passed in, gives 13.5. The
// label sits at the last point with anchor 7.
TEST_F(InProcess, TheExtraLengthAddsToTheStoredStart)
{
    const GS::Guid route = RouteWith({{0, 0}, {10, 0}}, {{0, 0, 2.0}, {1, 2, 0.0}, {0, 0, 0.0}});
    ZR_Egresspath egresspath;
    ASSERT_EQ(egresspath.LoadLine(route), NoError);
    ASSERT_EQ(egresspath.ComputeLength(1.5), NoError);
    EXPECT_EQ(egresspath.TotalLength(), 13.5);
    EXPECT_EQ(egresspath.LabelPoint(), ZR_Coord(10, 0));
    EXPECT_EQ(egresspath.AnchorCode(), 7);
}

TEST_F(InProcess, ANewRouteStartsWithTheFixedAnchorAndNoLength)
{
    ZR_Egresspath egresspath;
    EXPECT_EQ(egresspath.TotalLength(), 0.0);
    EXPECT_EQ(egresspath.LabelPoint(), ZR_Coord(0, 0));
    EXPECT_EQ(egresspath.AnchorCode(), 4);
}

}  // namespace
