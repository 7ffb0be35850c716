// Library-part objects created with their parameters, parameter edits with their value lists,
// parameter lists and the finder of library parts, against the stand-in gutter part.
#include <cmath>

#include "CasePrinting.hpp"
#include "ZR_GetObjectsPtr.hpp"
#include "ZR_Object.hpp"
#include "support/ProjectSupport.hpp"

namespace toolkittest {
namespace {

using qbtest::PrintTo;

// A gutter as an add-on derives it: the add-on's data go into the defaults, the computed run
// into the placed object.
class TestGutterObject : public ZR_Object {
public:
    // Builds the object from a known library index and passes TestGutterId as its own unique id.
    explicit TestGutterObject(Int32 libIndex) : ZR_Object(libIndex, TestGutterId) {}
    // Builds the object from a unique id only; the base looks up the library index, and an unknown
    // id leaves the index at 0 and holds APIERR_BADID.
    explicit TestGutterObject(const char* uniqueId) : ZR_Object(uniqueId) {}
    ~TestGutterObject() = default;

    // Runs when the part's defaults are read. The gutter test expects this once for two creates,
    // and again for each prepareObjectForObjectSetting. Story and layer go onto the element
    // header, and the width goes into the defaults. The result of SetRealValue is passed back
    // unchanged.
    GSErrCode addOnDataToObject(ZR_Params& params) override
    {
        ++addOnDataCalls;
        element.header.floorInd = story;
        element.header.layer = layer;
        return params.SetRealValue("gutterWidth", width);
    }
    // Profile is an index into the value list of "profile" ("Flat", "Round", "Angled"), so 1 gives
    // "Round" and 7 is refused. The profile is set only when runLength was accepted, and the first
    // error is returned.
    GSErrCode calculatedDataToParams(ZR_Params& params) override
    {
        GSErrCode err = params.SetRealValue("runLength", run);
        return err != NoError ? err : params.SetStrValue("profile", profile);
    }
    // The gutter has no dialog changes to save.
    GSErrCode saveObjectSettingDlgChanges() override { return NoError; }

    // Story 1 and layer 2 match the story and layer entries that the fixture adds, so the placed
    // object refers to existing ones.
    Int16 story = 1;
    Int16 layer = 2;
    double width = 0.25;
    // The part's own script derives halfRun as runLength / 2, so a run of 3.0 yields 1.5.
    double run = 3.0;
    Int32 profile = 1;
    // Counts calls of addOnDataToObject, so tests can tell how often the defaults were filled.
    int addOnDataCalls = 0;
};

// Gives every object test a story with index 1 and a layer with index 2, and looks up the library
// index of the gutter part.
class LibPartObjects : public ProjectToolkitTest {
protected:
    void SetUp() override
    {
        ProjectToolkitTest::SetUp();
        State().stories.push_back({1, 3.0, "First Floor"});
        sim::project::AttributeEntry layer;
        layer.record.header.typeID = HostLayerID;
        layer.record.header.index = 2;
        // The header name is a fixed char array, and this name fits it.
        std::strcpy(layer.record.header.name, "Roof Accessories");
        layer.name = "Roof Accessories";
        State().Attributes(HostLayerID).entries.push_back(layer);
        // Library index 0 means no part, which is what the unknown-id object keeps, so only a
        // positive index means the part was found.
        gutterIndex = LibIndexOf(*host, TestGutterId);
        ASSERT_GT(gutterIndex, 0);
    }

    // Walks the creation order from its end and skips ids with no stored element or of another
    // type, giving the object created most recently, or nullptr when there is none.
    const sim::project::StoredElement* LastObject()
    {
        for (auto it = State().order.rbegin(); it != State().order.rend(); ++it)
            if (const auto* element = State().Find(*it); element != nullptr && element->Type() == HostObjectID)
                return element;
        return nullptr;
    }
    // Counts every stored object, whatever the creation order.
    int ObjectCount()
    {
        int count = 0;
        for (const auto& [guid, element] : State().elements)
            count += element.Type() == HostObjectID ? 1 : 0;
        return count;
    }

    Int32 gutterIndex = 0;
};

TEST_F(LibPartObjects, CreatedObjectCarriesItsPartStoryLayerAndComputedValues)
{
    TestGutterObject gutter(gutterIndex);
    ASSERT_EQ(gutter.Error(), NoError);
    EXPECT_EQ(gutter.Element().header.typeID, HostObjectID);
    EXPECT_EQ(gutter.Element().object.libInd, gutterIndex);
    EXPECT_STREQ(gutter.UniqueId(), TestGutterId);

    // With the defaults not yet read, the first create calls addOnDataToObject, places the element
    // and then writes the computed values into the placed object.
    EXPECT_EQ(gutter.createObject(), NoError);
    const sim::project::StoredElement* placed = LastObject();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Guid(), gutter.Element().header.guid);
    EXPECT_EQ(placed->record.object.libInd, gutterIndex);
    EXPECT_EQ(placed->record.header.floorInd, 1);
    EXPECT_EQ(placed->record.header.layer, 2);
    EXPECT_DOUBLE_EQ(NumberIn(placed->memo.params, "gutterWidth"), 0.25);
    EXPECT_DOUBLE_EQ(NumberIn(placed->memo.params, "runLength"), 3.0);
    // runLength 3.0 halved by the part's script.
    EXPECT_DOUBLE_EQ(NumberIn(placed->memo.params, "halfRun"), 1.5);  // the part's own script
    EXPECT_EQ(TextIn(placed->memo.params, "profile"), "Round");
    // The streamed first line is only evaluated when the report is not empty.
    EXPECT_TRUE(Report().empty()) << Report()[0];
    ExpectEditsInBalance();

    // A second element from the same object reuses its parameters: the defaults are read once.
    gutter.run = 5.0;
    gutter.Element().object.pos = {4.0, 1.0};
    EXPECT_EQ(gutter.createObject(), NoError);
    EXPECT_EQ(ObjectCount(), 2);
    // Still 1 after two creates, because the defaults filled by the first create are kept.
    EXPECT_EQ(gutter.addOnDataCalls, 1);
    // The new run of 5.0 reaches the second object, and the part's script halves it.
    EXPECT_DOUBLE_EQ(NumberIn(LastObject()->memo.params, "halfRun"), 2.5);
    // One edit of the defaults plus one edit of each placed object: 1 + 2 = 3.
    EXPECT_EQ(Edits().OpenCount(), 3);
    ExpectEditsInBalance();
}

// Describes one failure injected into createObject and what it must leave behind.
struct CreateFailureCase {
    // Also names the generated test case.
    const char* name;
    std::function<void(sim::Host&)> fault;
    Int32 profile;
    std::vector<std::string> firstLines;  // "%L" stands for the part's library index
    // Whether one object exists afterwards.
    bool created;
    double runLengthAfter;  // NaN: no parameters at all
};

// In the cases where an object exists with parameters, its runLength is 1.0 rather than the
// gutter's 3.0.
const CreateFailureCase CreateFailures[] = {
    {"DefaultsUnreadableStillCreatesWithoutParameters",
     [](sim::Host& h) { h.FailNext("HostUtilityRequest:OPAR", APIERR_BADINDEX); },
     1,
     {"ZR_Params::OpenParametersID() error : -2130313114, libInd: %L", "ZR_Object::getActParameters():ZR_Params error.",
      "ZR_Object::apiAddParTypes():getActParameters() error."},
     true,
     std::nan("")},
    {"CreateRefused",
     [](sim::Host& h) { h.FailNext("ACAPI_Element_Create", APIERR_LOCKEDLAY); },
     1,
     {"ZR_Object::createObject():ACAPI_Element_Create() error: -2130312913"},
     false,
     0.0},
    {"PlacedObjectEditRefused",
     [](sim::Host& h) {
         // Each FailNext queues the answer for one more call of that name. NoError lets the first
         // edit, of the defaults, open, and the error hits the second, of the placed object, whose
         // line shows libInd 0.
         h.FailNext("HostUtilityRequest:OPAR", NoError);
         // The general error is the one printed in this case's first report line.
         h.FailNext("HostUtilityRequest:OPAR", APIERR_GENERAL);
     },
     1,
     {"ZR_Params::OpenParametersID() error : -2130313215, libInd: 0", "ZR_Object::createObject():zrParams.Error() error."},
     true,
     1.0},
    {"CalculatedValueRefused",
     [](sim::Host&) {},
     7,
     {"ZR_Params::SetStrValue() error : -2130313112", "ZR_Object::createObject():calculatedDataToParams() error."},
     true,
     1.0},
    {"CurrentValuesRefused",
     [](sim::Host& h) {
         // As above, the first read of current values succeeds and the second one fails.
         h.FailNext("HostUtilityRequest:GPAR", NoError);
         h.FailNext("HostUtilityRequest:GPAR", APIERR_MEMFULL);
     },
     1,
     {"ZR_LibPart::GetActParametersID() error : -2130313214", "ZR_Object::createObject():GetActParametersID() error."},
     true,
     1.0},
    {"ChangeRefused",
     [](sim::Host& h) { h.FailNext("ACAPI_Element_Change", APIERR_GENERAL); },
     1,
     {"ZR_Object::createObject():ACAPI_Element_Change() error: -2130313215"},
     true,
     1.0},
};

// Runs the gutter fixture once for each case of CreateFailures.
class CreateObjectFailure : public LibPartObjects, public testing::WithParamInterface<CreateFailureCase> {};

TEST_P(CreateObjectFailure, IsReportedKeptAndLeavesTheEditsInBalance)
{
    const CreateFailureCase& c = GetParam();
    TestGutterObject gutter(gutterIndex);
    gutter.profile = c.profile;
    // The failure is queued after construction, so the constructor's own host calls are not
    // affected.
    c.fault(*host);
    const GSErrCode result = gutter.createObject();
    std::vector<std::string> expected;
    // Each line is copied, so the replace does not change the case table.
    for (std::string line : c.firstLines) {
        // "%L" is swapped for the index found at set-up, as in "libInd: 5" for index 5.
        if (auto at = line.find("%L"); at != std::string::npos)
            line.replace(at, 2, std::to_string(gutterIndex));
        expected.push_back(line);
    }
    std::vector<std::string> lines = Report();
    // Cuts the report to the expected number of lines, so only its first lines are compared; a
    // shorter report still fails the comparison.
    lines.resize(std::min(lines.size(), expected.size()));
    EXPECT_EQ(lines, expected);
    // The returned code must equal the error the object holds.
    EXPECT_EQ(result, gutter.Error());
    EXPECT_EQ(ObjectCount(), c.created ? 1 : 0);
    if (c.created) {
        const double run = NumberIn(LastObject()->memo.params, "runLength");
        // NaN never compares equal, so it selects the check for an object with no parameters at
        // all.
        if (std::isnan(c.runLengthAfter)) {
            EXPECT_TRUE(LastObject()->memo.params.empty());
        } else {
            EXPECT_DOUBLE_EQ(run, c.runLengthAfter);
        }
    }
    // For this case the result of createObject is not checked.
    if (std::string(c.name) != "DefaultsUnreadableStillCreatesWithoutParameters") {
        EXPECT_NE(result, NoError);
    }
    // Every edit opened before the failure must have been closed again.
    ExpectEditsInBalance();
}

// The case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Cases, CreateObjectFailure, testing::ValuesIn(CreateFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibPartObjects, ObjectByUniqueIdFindsItsIndexOrKeepsTheSearchError)
{
    TestGutterObject known(TestGutterId);
    EXPECT_EQ(known.Error(), NoError);
    EXPECT_EQ(known.Element().object.libInd, gutterIndex);

    // A unique id that no loaded part has.
    TestGutterObject unknown("{00000000-0000-4000-8000-000000000001}-{00000000-0000-4000-8000-000000000002}");
    EXPECT_EQ(unknown.Error(), APIERR_BADID);
    EXPECT_EQ(unknown.Element().object.libInd, 0);
    // The failed search leaves exactly one report line.
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "ZR_Object::libPartIndexForOwnUnID():ACAPI_LibPart_Search() error: -2130313115"}));
    // A held error stops every later step but the create.
    EXPECT_EQ(unknown.getActParameters(ZR_ParamsLibPartDefaults), APIERR_BADID);
    // With the held error no parameter list is made, so nullptr comes back.
    EXPECT_EQ(unknown.apiAddParTypes(), nullptr);
    // No edit was ever opened, because every step returned the held error first.
    EXPECT_EQ(Edits().OpenCount(), 0);
}

TEST_F(LibPartObjects, ObjectToolDefaultsCarryTheAddOnsData)
{
    TestGutterObject gutter(gutterIndex);
    // The object tool's default becomes the gutter with its parameters, as the settings dialog
    // makes it before it opens the host's object settings.
    HostElementMemo memo{};
    // The parameters built from the defaults become the memo of the object tool's defaults.
    memo.params = reinterpret_cast<HostAddParType**>(gutter.apiAddParTypes());
    HostElementRecord mask;
    // With every mask bit set, every field of the element is taken over into the defaults.
    std::memset(mask.raw, 0xFF, sizeof mask.raw);
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&gutter.Element(), &memo, &mask), NoError);
    // Changing the width after the defaults were set shows that prepareObjectForObjectSetting
    // fills them again: the held value is 0.5, not 0.25, and the call count is 2.
    gutter.width = 0.5;
    EXPECT_EQ(gutter.prepareObjectForObjectSetting(), NoError);
    ASSERT_NE(gutter.Params(), nullptr);
    EXPECT_EQ(ZR_ParamRef("gutterWidth", gutter.Params()).GetDescription().ToUtf8(), "Gutter width");
    // Copies the held parameter handle byte for byte, so NumberIn can read it like a stored memo.
    const std::vector<char> held(*gutter.Params(), *gutter.Params() + BMhGetSize(gutter.Params()));
    EXPECT_DOUBLE_EQ(NumberIn(held, "gutterWidth"), 0.5);
    EXPECT_EQ(gutter.addOnDataCalls, 2);
    ExpectEditsInBalance();
}

// ---- parameter edits and value lists ----------------------------------------------------------

using ParameterEdit = LibPartObjects;

TEST_F(ParameterEdit, ValueListsAreReadFoundAndChosenByIndex)
{
    {
        // An edit of the part's defaults: no element guid, only the library index.
        ZR_Params edit(ZR_ParamsLibPartDefaults, GS::NULLGuid, gutterIndex);
        ASSERT_EQ(edit.Error(), NoError);
        // Reads the value list of "profile" into Values().
        EXPECT_EQ(edit.GetParamValuesStr("profile"), NoError);
        std::vector<std::string> texts;
        for (const GS::UniString& text : edit.Values())
            texts.push_back(text.ToUtf8());
        EXPECT_EQ(texts, (std::vector<std::string>{"Flat", "Round", "Angled"}));
        // Indices count from 0, so "Angled", the third entry, is 2.
        EXPECT_EQ(edit.FindValueIndex("profile", "Angled"), 2);
        EXPECT_EQ(edit.FindValueIndex("profile", "angled"), -1);  // exact comparison
        EXPECT_EQ(edit.FindValueIndex("profile", "Square"), -1);
        EXPECT_TRUE(Report().empty());

        // Index 2 of the value list sends the text "Angled".
        EXPECT_EQ(edit.SetStrValue("profile", 2), NoError);
        // The part's script then gives halfRun as 4.0 / 2 = 2.0.
        EXPECT_EQ(edit.SetRealValue("runLength", 4.0), NoError);
        ZR_ParamList current;
        // Reads the current values of the open edit into the list's record.
        EXPECT_EQ(edit.GetActParametersID(current.Record()), NoError);
        const Int32 index = ZR_FindParamIndex(current.Params(), "halfRun");
        ASSERT_GE(index, 0);
        // The list handle holds libPartParameter entries, so the found index selects one of them
        // directly.
        EXPECT_DOUBLE_EQ(reinterpret_cast<const libPartParameter*>(*current.Params())[index].value.real, 2.0);
        const Int32 profile = ZR_FindParamIndex(current.Params(), "profile");
        EXPECT_EQ(GS::UniString(reinterpret_cast<const libPartParameter*>(*current.Params())[profile].value.uStr).ToUtf8(),
                  "Angled");
    }
    ExpectEditsInBalance();
}

// One call of SetStrValue with an index into a parameter's value list, and the answer, report
// lines and number of change requests expected.
struct StrValueCase {
    const char* name;
    const char* parameter;
    Int32 index;
    std::function<void(sim::Host&)> fault;
    GSErrCode answer;
    std::vector<std::string> lines;
    // Number of change requests sent to the host.
    int changesSent;
};

// The profile list has three entries, so 3 and -1 are both outside it and nothing is sent. The
// unreadable list fails at each nested call, giving one line per level.
const StrValueCase StrValueCases[] = {
    {"InsideTheList", "profile", 1, [](sim::Host&) {}, NoError, {}, 1},
    {"IndexPastTheList", "profile", 3, [](sim::Host&) {}, APIERR_BADPARS,
     {"ZR_Params::SetStrValue() error : -2130313112"}, 0},
    {"NegativeIndex", "profile", -1, [](sim::Host&) {}, APIERR_BADPARS,
     {"ZR_Params::SetStrValue() error : -2130313112"}, 0},
    {"TextLongerThanTheField", "longNames", 1, [](sim::Host&) {}, APIERR_BADPARS,
     {"ZR_Params::SetStrValue() error : -2130313112"}, 0},
    {"ValueListUnreadable", "profile", 1,
     [](sim::Host& h) { h.FailNext("HostUtilityRequest:GPVL", APIERR_GENERAL); }, APIERR_GENERAL,
     {"ZR_Params::GetParamValuesID() error : -2130313215", "ZR_Params::GetParamValuesStr() error : -2130313215",
      "ZR_Params::SetStrValue() error : -2130313215"},
     0},
    {"ChangeRefused", "profile", 1, [](sim::Host& h) { h.FailNext("HostUtilityRequest:CHGP", APIERR_REFUSEDPAR); },
     APIERR_REFUSEDPAR, {"ZR_Params::SetStrValue() error : -2130312311"}, 1},
};

class SetStrValue : public LibPartObjects, public testing::WithParamInterface<StrValueCase> {};

TEST_P(SetStrValue, SendsOnlyAValueOfTheListThatFits)
{
    const StrValueCase& c = GetParam();
    {
        ZR_Params edit(ZR_ParamsLibPartDefaults, GS::NULLGuid, gutterIndex);
        // Queued after the edit has opened, so only the calls made by SetStrValue can fail.
        c.fault(*host);
        EXPECT_EQ(edit.SetStrValue(c.parameter, c.index), c.answer);
        EXPECT_EQ(edit.Error(), c.answer);
        EXPECT_EQ(host->CallCount("HostUtilityRequest:CHGP"), c.changesSent);
        EXPECT_EQ(Report(), c.lines);
        // The first error sticks: nothing more is sent.
        if (c.answer != NoError) {
            // After an error SetRealValue returns the held code, and the count of change requests
            // stays where it was.
            EXPECT_EQ(edit.SetRealValue("runLength", 2.0), c.answer);
            EXPECT_EQ(host->CallCount("HostUtilityRequest:CHGP"), c.changesSent);
        }
    }
    ExpectEditsInBalance();
}

// The case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Cases, SetStrValue, testing::ValuesIn(StrValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParameterEdit, OpeningAnUnknownPartIsReportedAndNeverClosed)
{
    {
        // 9999 is not the index of any loaded part, so opening fails.
        ZR_Params edit(ZR_ParamsLibPartDefaults, GS::NULLGuid, 9999);
        EXPECT_EQ(edit.Error(), APIERR_BADINDEX);
        EXPECT_EQ(edit.SetRealValue("runLength", 1.0), APIERR_BADINDEX);
        // With the held error, no value is found.
        EXPECT_EQ(edit.FindValueIndex("profile", "Flat"), -1);
    }
    EXPECT_EQ(Report()[0], "ZR_Params::OpenParametersID() error : -2130313114, libInd: 9999");
    // An edit that never opened gets no close request.
    EXPECT_EQ(host->CallCount("HostUtilityRequest:CPAR"), 0);
    ExpectEditsInBalance();
}

TEST_F(ParameterEdit, SetRealValueNamesTheParameterInItsLine)
{
    {
        ZR_Params edit(ZR_ParamsLibPartDefaults, GS::NULLGuid, gutterIndex);
        // A name the part does not have makes the change fail.
        EXPECT_NE(edit.SetRealValue("noSuchParameter", 1.0), NoError);
    }
    ASSERT_EQ(Report().size(), 1u);
    // rfind at position 0 checks only the start of the line, because the error code that follows
    // is not fixed here.
    EXPECT_EQ(Report()[0].rfind("ZR_Params::SetRealValue() [noSuchParameter] error : ", 0), 0u) << Report()[0];
    ExpectEditsInBalance();
}

TEST_F(ParameterEdit, ParameterListsNameTheirParameters)
{
    ZR_ParamList current;
    {
        ZR_Params edit(ZR_ParamsLibPartDefaults, GS::NULLGuid, gutterIndex);
        ASSERT_EQ(edit.GetActParametersID(current.Record()), NoError);
    }
    EXPECT_GE(ZR_FindParamIndex(current.Params(), "profile"), 0);
    EXPECT_EQ(ZR_ParamRef("runLength", current.Params()).GetDescription().ToUtf8(), "Run length");
    EXPECT_TRUE(Report().empty());

    EXPECT_EQ(ZR_FindParamIndex(current.Params(), "Profile"), -1);  // case counts
    // A missing name gives the description "Error" and a report line.
    EXPECT_EQ(ZR_ParamRef("missing", current.Params()).GetDescription().ToUtf8(), "Error");
    // A null list also finds nothing and is reported under the name searched for.
    EXPECT_EQ(ZR_FindParamIndex(nullptr, "profile"), -1);
    EXPECT_EQ(Report(), (std::vector<std::string>{"The parameter is not found: Profile",
                                                  "The parameter is not found: missing",
                                                  "The parameter is not found: profile"}));
}

// ---- the finder's search --------------------------------------------------------------------

class GutterFinder : public ZR_GetObjectsPtr {
public:
    // Passes nullptr to the base.
    GutterFinder(const char* uniqueId) : ZR_GetObjectsPtr(nullptr), uniqueId(uniqueId) {}
    // Looks up the part by its unique id and, when that fails, reports it as missing with an alert
    // and answers false.
    bool Find() override
    {
        if (searchLibPart(uniqueId) != NoError) {
            ReportNotFound(14);
            return false;
        }
        return true;
    }

private:
    const char* uniqueId;
};

TEST_F(LibPartObjects, FinderFindsThePartOrAlertsThatItIsMissing)
{
    GutterFinder found(TestGutterId);
    EXPECT_TRUE(found.Find());
    EXPECT_EQ(found.LibPart().index, gutterIndex);
    EXPECT_STREQ(found.LibPart().ownUniqueId, TestGutterId);
    // The part is found by its id alone, so no location is set.
    EXPECT_EQ(found.LibPart().location, nullptr);
    EXPECT_TRUE(Report().empty());

    GutterFinder missing("{00000000-0000-4000-8000-000000000001}-{00000000-0000-4000-8000-000000000002}");
    EXPECT_FALSE(missing.Find());
    // A missing part gives exactly one report line, shown to the user as an alert.
    ASSERT_EQ(host->Report().lines.size(), 1u);
    EXPECT_EQ(host->Report().lines[0].text,
              "GUTTER object of ArchiCAD is not found. Maybe is not loaded. Try to locate them by using the Find "
              "Objects menu.");
    EXPECT_TRUE(host->Report().lines[0].withAlert);
}

}  // namespace
}  // namespace toolkittest
