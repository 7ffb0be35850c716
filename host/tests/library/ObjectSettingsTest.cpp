// The object settings dialog ('OBJS') answered by the script.
#include <cstring>

#include "CasePrinting.hpp"
#include "LibraryFixture.hpp"

namespace libtest {
namespace {

using qbtest::PrintTo;

class ObjectSettings : public LibraryTest {
protected:
    // Zeroed for each test; Open fills only the owner type and unique id, and the dialog fills the
    // rest.
    HostObjectSettingsRecord record{};

    GSErrCode Open(const char* uniqueId)
    {
        Int32 objectType = HostParamOwner_Object;
        // The owner type goes into the first four bytes of the element. The unique id is cut to
        // leave room for the terminator, which the zeroed record supplies.
        std::memcpy(record.element, &objectType, sizeof objectType);
        std::strncpy(record.uniqueId, uniqueId, sizeof record.uniqueId - 1);
        return HostInterfaceRequest(APIIo_ObjectSettingsID, &record);
    }

    // Reads a T from the element at a byte offset by copying, so the offset needs no alignment.
    template <typename T>
    T Field(USize offset) const
    {
        T value{};
        std::memcpy(&value, record.element + offset, sizeof value);
        return value;
    }

    const libPartParameter* Parameter(const std::string& name) const
    {
        auto* list = reinterpret_cast<const libPartParameter*>(*record.addPars);
        // The number of records is the handle's size divided by the record size.
        for (GSSize i = 0; i < BMhGetSize(record.addPars) / static_cast<GSSize>(sizeof(libPartParameter)); ++i)
            if (sim::library::ParameterName(list[i]) == name)
                return &list[i];
        return nullptr;
    }

    // addPars is freed before the base TearDown so the ledger check does not count it as leaked.
    void TearDown() override
    {
        HostDisposeAddParHdl(&record.addPars);
        LibraryTest::TearDown();
    }
};

TEST_F(ObjectSettings, OkHandsBackTheObjectAndItsParameters)
{
    // The queued answer plays the user: it sets parameter values and the layer, then accepts with
    // OK.
    host->User().Push({{"do", "objectSettings"},
                       {"parameters", {{"tileLength", 0.8}, {"profile", "Round"}, {"showHooks", false}, {"A", 0.5}}},
                       {"layer", 3}});
    ASSERT_EQ(Open(TileInt), NoError);
    EXPECT_EQ(Field<Int32>(0), HostParamOwner_Object);
    EXPECT_EQ(Field<Int16>(74), 3);
    EXPECT_EQ(Field<double>(152), 0.5);
    EXPECT_EQ(Field<double>(160), 0.2);
    EXPECT_EQ(Field<Int32>(268), IndexOf(TileInt));
    ASSERT_NE(record.addPars, nullptr);
    EXPECT_EQ(Parameter("tileLength")->value.real, 0.8);
    // innerRadius was not given, so its 0.2 comes from running the part's script.
    EXPECT_EQ(Parameter("innerRadius")->value.real, 0.2) << "the part's script ran";
    EXPECT_EQ(Parameter("segments")->value.real, 8.0);
    EXPECT_EQ(Parameter("showHooks")->value.real, 0.0);
    EXPECT_EQ(std::u16string(Parameter("profile")->value.uStr), u"Round");
    EXPECT_TRUE(host->User().Faults().empty());
    EXPECT_EQ(host->Log().lines.back(), "[object settings] Test Tile: OK");
}

struct CancelCase {
    const char* what;
    std::vector<sim::Action> script;
};

class CancelledSettings : public ObjectSettings, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledSettings, AnswersCancelAndFillsNothing)
{
    for (const sim::Action& action : GetParam().script)
        host->User().Push(action);
    // With no answer, or with Cancel, the request returns APIERR_CANCEL and leaves the parameters
    // unset even when values were given.
    EXPECT_EQ(Open(TileInt), APIERR_CANCEL);
    EXPECT_EQ(record.addPars, nullptr);
    EXPECT_EQ(Field<Int32>(268), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelledSettings,
    testing::Values(CancelCase{"NoAnswer", {}},
                    CancelCase{"CancelButton",
                               {{{"do", "objectSettings"}, {"button", "Cancel"}, {"parameters", {{"mat1", 4}}}}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ObjectSettings, RefusedChangeIsAScriptFaultAndTheRestApplies)
{
    // The refused profile value and the unknown name each count as a script fault, while mat1 is
    // still applied.
    host->User().Push({{"do", "objectSettings"}, {"parameters", {{"profile", "Square"}, {"nothing", 1}, {"mat1", 5}}}});
    ASSERT_EQ(Open(TileInt), NoError);
    EXPECT_EQ(Parameter("mat1")->value.real, 5.0);
    // The refused change leaves the part's default profile in place.
    EXPECT_EQ(std::u16string(Parameter("profile")->value.uStr), u"Flat");
    EXPECT_EQ(host->User().Faults().size(), 2u);
}

TEST_F(ObjectSettings, UnknownOrMalformedPartIsRefusedWithoutTakingTheAnswer)
{
    host->User().Push({{"do", "objectSettings"}});
    // An unknown id and a malformed one are refused before the queued answer is taken, so it stays
    // queued.
    EXPECT_EQ(Open(TileMainOther), APIERR_BADID);
    // The record is reset so the second call does not start from the first call's fields.
    record = HostObjectSettingsRecord{};
    EXPECT_EQ(Open("not an id"), APIERR_BADPARS);
    EXPECT_FALSE(host->User().IsEmpty());
    EXPECT_EQ(HostInterfaceRequest(APIIo_ObjectSettingsID, nullptr), APIERR_BADPARS);
    // The answer never taken is cleared so it does not reach a later request.
    host->User().Clear();
}

TEST_F(ObjectSettings, StartsFromTheObjectToolsDefaultOfThisPart)
{
    Int32 tile = IndexOf(TileInt);
    sim::PlacedObjectReader reader;
    // The tool default applies only to this tile's index. It copies the part's parameters with
    // mat1 changed and places a layer value in the element.
    reader.objectToolDefault = [tile](sim::Host& h) -> std::optional<sim::PlacedObject> {
        sim::PlacedObject object;
        object.libIndex = tile;
        object.values = h.Get<sim::Libraries>().PartByIndex(tile)->parameters.value();
        object.values.Find("mat1")->value.real = 9;
        object.element.assign(3072, 0);
        Int16 layer = 6;
        std::memcpy(object.element.data() + 74, &layer, sizeof layer);
        return object;
    };
    Libraries().SetPlacedObjectReader(reader);
    host->User().Push({{"do", "objectSettings"}});
    ASSERT_EQ(Open(TileInt), NoError);
    EXPECT_EQ(Parameter("mat1")->value.real, 9.0);
    EXPECT_EQ(Field<Int16>(74), 6);
    // Freed here because the record is overwritten below and would otherwise lose the handle.
    HostDisposeAddParHdl(&record.addPars);

    // Another part's dialog starts from that part's own defaults.
    record = HostObjectSettingsRecord{};
    host->User().Push({{"do", "objectSettings"}});
    ASSERT_EQ(Open(TileUs), NoError);
    // TileUs has a different index, so the tool default is not used and mat1 keeps the part's own
    // value.
    EXPECT_EQ(Parameter("mat1")->value.real, 1.0);
}

}  // namespace
}  // namespace libtest
