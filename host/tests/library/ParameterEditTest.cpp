// The parameter edit: open on a part's defaults, a placed object or the object tool's default;
// read, change, value lists, close; one edit at a time; the part's parameter script.
#include <cstring>

#include "CasePrinting.hpp"
#include "LibraryFixture.hpp"
#include "library/LibraryText.hpp"
#include "library/ParameterEdits.hpp"

namespace libtest {
namespace {

using qbtest::PrintTo;
using sim::library::ParameterName;

// Fixture for parameter edits: each test opens an edit through the host calls, reads it back with
// Current and closes it, while Edits reaches the host's ParameterEdits service, which holds the
// open edit and its open, close and stray-close counts.
class ParameterEdit : public LibraryTest {
protected:
    sim::ParameterEdits& Edits() { return host->Get<sim::ParameterEdits>(); }

    // Only the part index is set, so the guid stays empty and the owner kind stays 0, the same
    // kind OpenRefusal's NoSuchPart case uses to name a part by index.
    GSErrCode OpenDefaults(const char* uniqueId)
    {
        HostParamOwner owner{};
        owner.libIndex = IndexOf(uniqueId);
        return HostOpenParameters(&owner);
    }

    // The current values of the open edit, by name (strings as their UTF-8 text).
    std::map<std::string, std::string> Current(double* a = nullptr, double* b = nullptr)
    {
        HostGetParamsRecord record{};
        EXPECT_EQ(HostGetActParameters(&record), NoError);
        std::map<std::string, std::string> values;
        // The handle holds record.count libPartParameter records back to back, and the size check
        // on the next line allows no extra bytes: for example, 12 records must take exactly 12 *
        // sizeof(libPartParameter).
        auto* list = reinterpret_cast<libPartParameter*>(*record.params);
        EXPECT_EQ(BMhGetSize(record.params), record.count * static_cast<GSSize>(sizeof(libPartParameter)));
        for (Int32 i = 0; i < record.count; ++i) {
            // Titles are left out of the map, and every type other than string or title, lengths
            // and booleans included, is read from value.real and formatted as text, so 0.4
            // compares as "0.4" and a set boolean as "1".
            if (list[i].typeId == HostParType_String)
                values[ParameterName(list[i])] = GS::Utf16ToUtf8Lenient(list[i].value.uStr);
            else if (list[i].typeId != HostParType_Title)
                values[ParameterName(list[i])] = sim::library::FormatReal(list[i].value.real);
        }
        if (a != nullptr)
            *a = record.a;
        if (b != nullptr)
            *b = record.b;
        // The caller releases the list through the host's own dispose call, so each call to
        // Current leaves nothing behind.
        HostDisposeAddParHdl(&record.params);
        return values;
    }
};

// strncpy stops one byte short of the name field, and the value-initialized record keeps that last
// byte zero, so an over-long name is cut but stays terminated; only realValue is filled and the
// text pointer stays null.
GSErrCode ChangeReal(const char* name, double value)
{
    HostChangeParamRecord change{};
    std::strncpy(change.name, name, sizeof change.name - 1);
    change.realValue = value;
    return HostChangeParameter(&change);
}

GSErrCode ChangeText(const char* name, const std::u16string& value)
{
    HostChangeParamRecord change{};
    std::strncpy(change.name, name, sizeof change.name - 1);
    // The pointer refers to the caller's string, which must live until HostChangeParameter
    // returns; the temporaries in the case lambdas last through that call.
    change.uStrValue = value.c_str();
    return HostChangeParameter(&change);
}

// The defaults come back after the part's script has run: the values in this file fit innerRadius
// being a quarter of tileLength (0.4 gives 0.1, 0.8 gives 0.2, the placed object's 0.6 gives
// 0.15).
TEST_F(ParameterEdit, PartDefaultsWithTheScriptsDerivedValues)
{
    ASSERT_EQ(OpenDefaults(TileInt), NoError);
    double a = 0;
    double b = 0;
    auto values = Current(&a, &b);
    EXPECT_EQ(a, 0.3);
    EXPECT_EQ(b, 0.2);
    EXPECT_EQ(values["tileLength"], "0.4");
    EXPECT_EQ(values["innerRadius"], "0.1");
    EXPECT_EQ(values["profile"], "Flat");
    EXPECT_EQ(values["ZZYZX"], "1");
    EXPECT_EQ(HostCloseParameters(), NoError);
}

// An empty after map checks only the returned code; a refused change is expected to leave the
// named values as they were.
struct ChangeCase {
    const char* what;
    std::function<GSErrCode()> change;
    GSErrCode expected;
    std::map<std::string, std::string> after;  // values after the change
};

class Change : public ParameterEdit, public testing::WithParamInterface<ChangeCase> {};

TEST_P(Change, IsCheckedAndRunsTheScript)
{
    ASSERT_EQ(OpenDefaults(TileInt), NoError);
    EXPECT_EQ(GetParam().change(), GetParam().expected);
    auto values = Current();
    // values[name] inserts an empty string for a name the edit lacks, so a missing parameter fails
    // against its expected text instead of being skipped.
    for (const auto& [name, value] : GetParam().after)
        EXPECT_EQ(values[name], value) << name;
    // Closing is not checked here; OneEditAtATime covers its answers.
    HostCloseParameters();
}

// Flat is the default profile with 4 segments, and choosing Round makes the script set 8, Angled
// 4; segments takes only 2, 4 or 8, so 3 is refused and 4 stays; a boolean given 5 is stored as 1;
// the title _ and an unknown name answer APIERR_BADNAME; a NaN, the wrong kind of value, a
// 300-character text and a null record answer APIERR_BADPARS.
INSTANTIATE_TEST_SUITE_P(
    Cases, Change,
    testing::Values(
        ChangeCase{"Real",
                   [] { return ChangeReal("tileLength", 0.8); },
                   NoError,
                   {{"tileLength", "0.8"}, {"innerRadius", "0.2"}}},
        ChangeCase{"TextInTheList",
                   [] { return ChangeText("profile", u"Angled"); },
                   NoError,
                   {{"profile", "Angled"}, {"segments", "4"}}},
        ChangeCase{
            "ScriptFollowsAChoice", [] { return ChangeText("profile", u"Round"); }, NoError, {{"segments", "8"}}},
        ChangeCase{"TextOutsideTheList",
                   [] { return ChangeText("profile", u"Square"); },
                   APIERR_BADVALUE,
                   {{"profile", "Flat"}}},
        ChangeCase{"NumberInTheList", [] { return ChangeReal("segments", 2); }, NoError, {{"segments", "2"}}},
        ChangeCase{
            "NumberOutsideTheList", [] { return ChangeReal("segments", 3); }, APIERR_BADVALUE, {{"segments", "4"}}},
        ChangeCase{
            "TextIntoANumber", [] { return ChangeText("tileLength", u"1"); }, APIERR_BADPARS, {{"tileLength", "0.4"}}},
        ChangeCase{"NumberIntoAText", [] { return ChangeReal("profile", 1); }, APIERR_BADPARS, {{"profile", "Flat"}}},
        ChangeCase{"TextTooLong", [] { return ChangeText("profile", std::u16string(300, u'x')); }, APIERR_BADPARS, {}},
        ChangeCase{"UnknownName", [] { return ChangeReal("nothing", 1); }, APIERR_BADNAME, {}},
        ChangeCase{"Title", [] { return ChangeReal("_", 1); }, APIERR_BADNAME, {}},
        ChangeCase{"BooleanIsZeroOrOne", [] { return ChangeReal("showHooks", 5); }, NoError, {{"showHooks", "1"}}},
        ChangeCase{"NotANumber", [] { return ChangeReal("tileLength", std::nan("")); }, APIERR_BADPARS, {}},
        ChangeCase{"NoRecord", [] { return HostChangeParameter(nullptr); }, APIERR_BADPARS, {}}),
    [](const auto& info) { return std::string(info.param.what); });

// The size A can be changed by name as a number, but text for B is refused; the new A comes back
// in the record's a field.
TEST_F(ParameterEdit, SizesChangeByTheirNames)
{
    ASSERT_EQ(OpenDefaults(TileInt), NoError);
    EXPECT_EQ(ChangeReal("A", 1.5), NoError);
    EXPECT_EQ(ChangeText("B", u"2"), APIERR_BADPARS);
    double a = 0;
    Current(&a);
    EXPECT_EQ(a, 1.5);
    HostCloseParameters();
}

// Changes go to the edit's own copy: after closing, a new edit on the same part shows the stored
// 0.4, not 0.9.
TEST_F(ParameterEdit, EditChangesACopyOnly)
{
    ASSERT_EQ(OpenDefaults(TileInt), NoError);
    ASSERT_EQ(ChangeReal("tileLength", 0.9), NoError);
    ASSERT_EQ(HostCloseParameters(), NoError);
    ASSERT_EQ(OpenDefaults(TileInt), NoError);
    EXPECT_EQ(Current()["tileLength"], "0.4");
    HostCloseParameters();
}

struct ValuesCase {
    const char* what;
    const char* name;
    GSErrCode expected;
    std::vector<std::u16string> texts;
    std::vector<double> numbers;
};

class ValueLists : public ParameterEdit, public testing::WithParamInterface<ValuesCase> {};

TEST_P(ValueLists, ComeAsTextsOrNumbers)
{
    const ValuesCase& c = GetParam();
    ASSERT_EQ(OpenDefaults(TileInt), NoError);
    // Value-initialized, so both handles start null and stay null for a list kind the parameter
    // does not have, as for tileLength and the size A.
    HostParamValuesRecord record{};
    std::strncpy(record.name, c.name, sizeof record.name - 1);
    EXPECT_EQ(HostGetParamValues(&record), c.expected);
    std::vector<std::u16string> texts;
    // The texts are packed as valueCount zero-terminated UTF-16 strings one after another; each
    // step moves past a string and its terminator, so Flat, Round and Angled take 5 + 6 + 7 = 18
    // units.
    if (record.strValues != nullptr) {
        const char16_t* text = reinterpret_cast<const char16_t*>(*record.strValues);
        for (Int16 i = 0; i < record.valueCount; ++i) {
            texts.emplace_back(text);
            text += texts.back().size() + 1;
        }
        // The handle must hold exactly those units at two bytes each, so 18 units make 36 bytes,
        // with no padding or extra entry.
        EXPECT_EQ(BMhGetSize(record.strValues),
                  static_cast<GSSize>((text - reinterpret_cast<const char16_t*>(*record.strValues)) * 2));
    }
    std::vector<double> numbers;
    if (record.realValues != nullptr) {
        const double* number = reinterpret_cast<const double*>(*record.realValues);
        // realValues holds valueCount doubles in order, for example 2, 4 and 8 for segments.
        numbers.assign(number, number + record.valueCount);
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(numbers, c.numbers);
    // Both handles are the caller's and are released whatever the case returned.
    BMhKill(&record.strValues);
    BMhKill(&record.realValues);
    HostCloseParameters();
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueLists,
                         testing::Values(ValuesCase{"Texts", "profile", NoError, {u"Flat", u"Round", u"Angled"}, {}},
                                         ValuesCase{"Numbers", "segments", NoError, {}, {2.0, 4.0, 8.0}},
                                         ValuesCase{"NoList", "tileLength", NoError, {}, {}},
                                         ValuesCase{"Size", "A", NoError, {}, {}},
                                         ValuesCase{"UnknownName", "nothing", APIERR_BADNAME, {}, {}}),
                         [](const auto& info) { return std::string(info.param.what); });

// While an edit is open, a second open answers APIERR_NESTING and keeps the first; a close with
// nothing open answers APIERR_REFUSEDCMD and counts as a stray close, and the open and close
// counts include only the calls that succeeded.
TEST_F(ParameterEdit, OneEditAtATime)
{
    ASSERT_EQ(OpenDefaults(TileInt), NoError);
    EXPECT_EQ(OpenDefaults(TileUs), APIERR_NESTING);
    EXPECT_EQ(Edits().Current()->libIndex, IndexOf(TileInt)) << "the first edit stays open";
    EXPECT_EQ(HostCloseParameters(), NoError);
    EXPECT_EQ(HostCloseParameters(), APIERR_REFUSEDCMD);
    EXPECT_FALSE(Edits().IsOpen());
    EXPECT_EQ(Edits().OpenCount(), 1);
    EXPECT_EQ(Edits().CloseCount(), 1);
    EXPECT_EQ(Edits().StrayCloseCount(), 1);
}

// With no edit open, every request is refused and leaves its output handle null.
TEST_F(ParameterEdit, RequestsWithoutAnOpenEditAreRefused)
{
    HostGetParamsRecord current{};
    EXPECT_EQ(HostGetActParameters(&current), APIERR_REFUSEDCMD);
    EXPECT_EQ(current.params, nullptr);
    EXPECT_EQ(ChangeReal("tileLength", 1), APIERR_REFUSEDCMD);
    HostParamValuesRecord values{};
    std::strcpy(values.name, "profile");
    EXPECT_EQ(HostGetParamValues(&values), APIERR_REFUSEDCMD);
    EXPECT_EQ(values.strValues, nullptr);
}

struct OpenCase {
    const char* what;
    std::function<HostParamOwner(ParameterEdit&)> owner;
    GSErrCode expected;
};

class OpenRefusal : public ParameterEdit, public testing::WithParamInterface<OpenCase> {
public:
    // Puts a picture file into the embedded library and restarts the host so the library is read
    // again and lists it as a part, then returns that part's index.
    Int32 PictureIndex()
    {
        qbtest::WriteFile(Embedded() / "wood.png", "png");
        Restart();
        return Libraries().PartByName("wood.png")->index;
    }
};

// Every refused open must leave no edit behind, so a later open does not meet APIERR_NESTING.
TEST_P(OpenRefusal, LeavesNoEditOpen)
{
    HostParamOwner owner = GetParam().owner(*this);
    EXPECT_EQ(HostOpenParameters(&owner), GetParam().expected);
    EXPECT_FALSE(Edits().IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenRefusal,
    testing::Values(OpenCase{"NoSuchPart",
                             [](ParameterEdit&) {
                                 // In order, the fields are the object guid, the part index and
                                 // the owner kind; index 999 names no part.
                                 return HostParamOwner{{}, 999, 0, {}};
                             },
                             APIERR_BADINDEX},
                    OpenCase{"AllZero", [](ParameterEdit&) { return HostParamOwner{}; }, APIERR_BADPARS},
                    OpenCase{"Picture",
                             [](ParameterEdit& test) {
                                 // A picture part exists but has no parameter section, so the open
                                 // answers APIERR_NOLIBSECT.
                                 return HostParamOwner{{}, static_cast<OpenRefusal&>(test).PictureIndex(), 0, {}};
                             },
                             APIERR_NOLIBSECT},
                    OpenCase{"ObjectWithoutElementDatabase",
                             [](ParameterEdit& test) {
                                 // An empty reader leaves the host no way to find placed objects,
                                 // so opening by guid answers APIERR_BADID.
                                 test.Libraries().SetPlacedObjectReader({});
                                 return HostParamOwner{GS::Guid::Generate(), 0, HostParamOwner_Object, {}};
                             },
                             APIERR_BADID}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ParameterEdit, NullOwnerIsRefused) { EXPECT_EQ(HostOpenParameters(nullptr), APIERR_BADPARS); }

// Placed objects and the object tool's default come from the element database.
class ObjectEdit : public ParameterEdit {
protected:
    // Fixed per fixture; this is the only guid the installed reader knows.
    GS::Guid placed = GS::Guid::Generate();

    void SetUp() override
    {
        ParameterEdit::SetUp();
        Int32 tile = IndexOf(TileInt);
        sim::PlacedObjectReader reader;
        // Answers only for the fixture's own guid and returns nothing for any other, which the
        // host reports as APIERR_BADID; the object starts from a copy of the part's stored
        // defaults, with A set to 2.0 and tileLength to 0.6.
        reader.placedObject = [this, tile](sim::Host& h, const GS::Guid& guid) -> std::optional<sim::PlacedObject> {
            if (guid != placed)
                return std::nullopt;
            sim::PlacedObject object;
            object.libIndex = tile;
            object.values = h.Get<sim::Libraries>().PartByIndex(tile)->parameters.value();
            object.values.a = 2.0;
            object.values.Find("tileLength")->value.real = 0.6;
            return object;
        };
        // Answers for an owner with no guid: a copy of the part's defaults with mat1 set to 7, so
        // a test can tell it apart from the part's own defaults.
        reader.objectToolDefault = [tile](sim::Host& h) -> std::optional<sim::PlacedObject> {
            sim::PlacedObject object;
            object.libIndex = tile;
            object.values = h.Get<sim::Libraries>().PartByIndex(tile)->parameters.value();
            object.values.Find("mat1")->value.real = 7;
            return object;
        };
        // Installed after the base SetUp, so each ObjectEdit test starts with this reader in
        // place.
        Libraries().SetPlacedObjectReader(reader);
    }
};

// The object's own values are used and the part's script then runs on them: tileLength 0.6 gives
// innerRadius 0.15, and the part's value lists still refuse Square.
TEST_F(ObjectEdit, PlacedObjectByItsGuid)
{
    HostParamOwner owner{placed, 0, HostParamOwner_Object, {}};
    ASSERT_EQ(HostOpenParameters(&owner), NoError);
    double a = 0;
    auto values = Current(&a);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(values["tileLength"], "0.6");
    EXPECT_EQ(values["innerRadius"], "0.15") << "the part's script ran on the object's values";
    EXPECT_EQ(ChangeText("profile", u"Square"), APIERR_BADVALUE) << "the part's value lists apply";
    HostCloseParameters();
}

TEST_F(ObjectEdit, ObjectToolDefault)
{
    // An object owner with an empty guid opens the object tool's default, not a placed object.
    HostParamOwner owner{{}, 0, HostParamOwner_Object, {}};
    ASSERT_EQ(HostOpenParameters(&owner), NoError);
    EXPECT_EQ(Current()["mat1"], "7");
    HostCloseParameters();
}

TEST_F(ObjectEdit, UnknownObjectIsABadId)
{
    // A freshly generated guid is unknown to the reader and answers APIERR_BADID.
    HostParamOwner owner{GS::Guid::Generate(), 0, HostParamOwner_Object, {}};
    EXPECT_EQ(HostOpenParameters(&owner), APIERR_BADID);
}

}  // namespace
}  // namespace libtest
