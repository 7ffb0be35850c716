// The element database through the host functions: defaults, create, get, change with field and
// memo masks, change defaults, lists with filters, headers and delete.
#include <cstring>

#include "ProjectFixture.hpp"

namespace projecttest {
namespace {

class Elements : public ProjectTest {};

TEST_F(Elements, DefaultsCreateAndGetRoundTrip)
{
    HostElementRecord element;
    element.header.typeID = HostObjectID;
    // Defaults fill a whole record of the requested type; the guid stays null until create assigns
    // one.
    ASSERT_EQ(ACAPI_Element_GetDefaults(&element, nullptr), NoError);
    EXPECT_EQ(element.header.layer, 1);
    EXPECT_EQ(element.object.xRatio, 1.0);
    EXPECT_TRUE(element.header.guid.IsNull());
    element.object.pos = {3.0, 4.0};
    element.object.angle = 0.5;
    element.object.libInd = 7;
    HostElementMemo memo{};
    // An object is accepted with an empty memo.
    ASSERT_EQ(ACAPI_Element_Create(&element, &memo), NoError);
    ASSERT_FALSE(element.header.guid.IsNull());

    HostElementRecord read;
    read.header.guid = element.header.guid;
    ASSERT_EQ(ACAPI_Element_Get(&read, 0), NoError);
    // The whole raw record is compared, so the read returns exactly what create left in element,
    // guid included.
    EXPECT_EQ(std::memcmp(read.raw, element.raw, sizeof read.raw), 0);
    EXPECT_EQ(read.object.libInd, 7);

    HostElementHeader header{};
    header.guid = element.header.guid;
    ASSERT_EQ(HostGetElementHeader(&header, 0), NoError);
    EXPECT_EQ(header.typeID, HostObjectID);

    HostElementRecord missing;
    missing.header.guid = GS::Guid::Generate();
    EXPECT_EQ(ACAPI_Element_Get(&missing, 0), APIERR_BADID);
    HostElementRecord notAType;
    notAType.header.typeID = 99;
    // 99 is not an element type, so even the defaults are refused.
    EXPECT_EQ(ACAPI_Element_GetDefaults(&notAType, nullptr), APIERR_BADID);
}

TEST_F(Elements, CreateRefusesWhatDoesNotFit)
{
    struct Case {
        const char* name;
        Int32 type;
        bool withMemo;
        Int16 layer;
        GSErrCode expected;
    };
    // Polylines and texts need a memo while objects do not. Layer 9 does not exist, and type 0 is
    // not an element type.
    const std::vector<Case> cases = {
        {"polyline without memo", HostPolyLineID, false, 1, APIERR_BADPARS},
        {"text without memo", HostTextID, false, 1, APIERR_BADPARS},
        {"object without memo", HostObjectID, false, 1, NoError},
        {"no such layer", HostObjectID, false, 9, APIERR_BADINDEX},
        {"not an element type", 0, false, 1, APIERR_BADID},
    };
    for (const Case& c : cases) {
        HostElementRecord element;
        element.header.typeID = c.type;
        element.header.layer = c.layer;
        EXPECT_EQ(ACAPI_Element_Create(&element, nullptr), c.expected) << c.name;
    }
    // A polygon of one vertex, and counts in the record that the memo contradicts.
    HostElementRecord polyline;
    polyline.header.typeID = HostPolyLineID;
    ACAPI_Element_GetDefaults(&polyline, nullptr);
    HostElementMemo one = PolygonMemo({{0, 0}});
    // A polygon with a single vertex is refused as a bad polygon.
    EXPECT_EQ(ACAPI_Element_Create(&polyline, &one), APIERR_BADPOLY);
    HostDisposeElementMemo(&one);
    HostElementMemo three = PolygonMemo({{0, 0}, {1, 0}, {1, 1}});
    // A record count of 5 against the memo's 3 vertices is refused.
    polyline.polyLine.poly.nCoords = 5;
    EXPECT_EQ(ACAPI_Element_Create(&polyline, &three), APIERR_BADPOLY);
    // With a count of 0 the create takes the counts from the memo: 3 coordinates in 1 subpolygon.
    polyline.polyLine.poly.nCoords = 0;
    ASSERT_EQ(ACAPI_Element_Create(&polyline, &three), NoError);
    EXPECT_EQ(polyline.polyLine.poly.nCoords, 3);
    EXPECT_EQ(polyline.polyLine.poly.nSubPolys, 1);
    HostDisposeElementMemo(&three);
}

TEST_F(Elements, LockedLayerRefusesCreateChangeAndDelete)
{
    LoadProject(R"({"layers": [{"name": "Open"}, {"name": "Closed", "locked": true}]})");
    HostElementRecord element;
    element.header.typeID = HostObjectID;
    ACAPI_Element_GetDefaults(&element, nullptr);
    element.header.layer = 2;
    // Layer 2 is the locked layer, so create is refused there, while layer 1 accepts the element.
    EXPECT_EQ(ACAPI_Element_Create(&element, nullptr), APIERR_LOCKEDLAY);
    element.header.layer = 1;
    ASSERT_EQ(ACAPI_Element_Create(&element, nullptr), NoError);
    HostElementRecord mask;
    // An Int16 of -1 sets every byte of the layer field, so only the layer is marked and the
    // change would move the element to locked layer 2.
    mask.header.layer = -1;
    element.header.layer = 2;
    EXPECT_EQ(ACAPI_Element_Change(&element, &mask, nullptr, 0, true), APIERR_LOCKEDLAY);
    // Locking layer 1 directly in the state, where the element still lies because the change was
    // refused, makes the delete fail as well.
    State().Attributes(HostLayerID).entries[0]->record.header.flags = HostLayerFlag_Locked;
    EXPECT_EQ(HostDeleteElements(&element.header, 1), APIERR_LOCKEDLAY);
}

TEST_F(Elements, ChangeTakesOnlyTheMarkedFieldsAndMemoParts)
{
    GS::Guid guid = MakePolyline({{0, 0}, {10, 0}});
    HostElementRecord element;
    element.header.guid = guid;
    ASSERT_EQ(ACAPI_Element_Get(&element, 0), NoError);
    element.polyLine.pen = 9;
    element.polyLine.ltypeInd = 4;
    element.header.floorInd = 3;  // not marked, and no such story
    HostElementRecord mask;
    std::memset(&mask.polyLine.pen, 0xFF, 1);  // only the pen: its first byte marks it
    ASSERT_EQ(ACAPI_Element_Change(&element, &mask, nullptr, 0, true), NoError);
    EXPECT_EQ(element.polyLine.pen, 9);
    // ltypeInd was set to 4 but not marked, so after the change the record is refilled from the
    // stored element and shows the original 1.
    EXPECT_EQ(element.polyLine.ltypeInd, 1);
    EXPECT_EQ(element.header.floorInd, 0);

    // The memo mask names the parts replaced; the polygon counts follow the new memo.
    HostElementMemo memo = PolygonMemo({{0, 0}, {5, 0}, {5, 5}});
    // With a null field mask only the memo's polygon is replaced, and the record's polygon counts
    // are updated from it.
    ASSERT_EQ(ACAPI_Element_Change(&element, nullptr, &memo, HostMemoMask_Polygon, true), NoError);
    HostDisposeElementMemo(&memo);
    EXPECT_EQ(element.polyLine.poly.nCoords, 3);
    HostElementMemo read{};
    ASSERT_EQ(ACAPI_Element_GetMemo(guid, &read, HostMemoMask_Polygon), NoError);
    // Four 16-byte coordinate entries for three vertices: entry 0 goes unused, so entry 3 is the
    // third vertex (5, 5).
    EXPECT_EQ(BMhGetSize(reinterpret_cast<GSConstHandle>(read.coords)), 4 * 16);
    EXPECT_EQ((*read.coords)[3].y, 5.0);
    EXPECT_EQ((*read.vertexIDs)[0], 3u);
    HostDisposeElementMemo(&read);

    // An all-marked mask changes everything but the type and the guid.
    HostElementRecord all;
    std::memset(all.raw, 0xFF, sizeof all.raw);
    HostElementRecord other = element;
    // The type and guid are changed first, then the guid is put back, so the change targets the
    // polyline while the record still claims to be a text.
    other.header.typeID = HostTextID;
    other.header.guid = GS::Guid::Generate();
    other.polyLine.arrowData.arrowSize = 7.5;
    other.header.guid = guid;  // the element to change
    other.header.typeID = HostTextID;
    ASSERT_EQ(ACAPI_Element_Change(&other, &all, nullptr, 0, true), NoError);
    // Although every byte is marked, the type is not taken; the stored polyline type comes back
    // into the record.
    EXPECT_EQ(other.header.typeID, HostPolyLineID);
    EXPECT_EQ(other.polyLine.arrowData.arrowSize, 7.5);
}

TEST_F(Elements, ChangeDefaultsIsWhatTheNextDefaultsAnswer)
{
    HostElementRecord element;
    element.header.typeID = HostObjectID;
    ACAPI_Element_GetDefaults(&element, nullptr);
    element.object.libInd = 12;
    element.object.xRatio = 2.5;
    HostElementRecord mask;
    // One byte at libInd's offset marks that field alone, which leaves xRatio unmarked.
    mask.raw[offsetof(HostObjectRecord, libInd)] = char(0xFF);
    HostElementMemo memo{};
    // The caller's memo is disposed right after the change, yet the next GetDefaults still returns
    // 1600 bytes, so the host stored its own copy.
    memo.params = reinterpret_cast<HostAddParType**>(MakeHandle(std::vector<char>(1600, 'p')));
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&element, &memo, &mask), NoError);
    HostDisposeElementMemo(&memo);

    HostElementRecord again;
    again.header.typeID = HostObjectID;
    HostElementMemo defaults{};
    ASSERT_EQ(ACAPI_Element_GetDefaults(&again, &defaults), NoError);
    EXPECT_EQ(again.object.libInd, 12);
    EXPECT_EQ(again.object.xRatio, 1.0);  // not marked
    ASSERT_NE(defaults.params, nullptr);
    EXPECT_EQ(BMhGetSize(reinterpret_cast<GSConstHandle>(defaults.params)), 1600);
    HostDisposeElementMemo(&defaults);
}

TEST_F(Elements, ListsFilterByTypeWindowAndLayer)
{
    // Layer 2 is hidden and layer 3 is locked. Element 6 is a text with variation SVBL that lives
    // in the window of section 5.
    LoadProject(R"({"layers": [{"name": "ArchiCAD Layer"}, {"name": "Hidden", "hidden": true},
                               {"name": "Locked", "locked": true}],
        "elements": [
          {"guid": "00000000-0000-0000-0000-000000000001", "type": "text", "layer": 1, "memo": {"text": "a"}},
          {"guid": "00000000-0000-0000-0000-000000000002", "type": "text", "layer": 2, "memo": {"text": "b"}},
          {"guid": "00000000-0000-0000-0000-000000000003", "type": "text", "layer": 3, "memo": {"text": "c"}},
          {"guid": "00000000-0000-0000-0000-000000000004", "type": "object", "story": 0},
          {"guid": "00000000-0000-0000-0000-000000000005", "type": "section",
           "memo": {"sectionLine": [[0, 0], [10, 0]]}},
          {"guid": "00000000-0000-0000-0000-000000000006", "type": "text", "variation": "SVBL",
           "window": "00000000-0000-0000-0000-000000000005", "memo": {"text": "d"}}]})");
    struct Case {
        Int32 type;
        UInt32 filter;
        GSType variation;
        std::vector<int> expected;  // last digit of each guid
    };
    // Plain text lists give 1 to 3 but never 6, which belongs to the section window. OnVisLayer
    // drops 2 on the hidden layer, and IsEditable drops 3 on the locked one. Type 0 lists every
    // floor plan element, and SVBL finds nothing on the floor plan.
    const std::vector<Case> cases = {
        {HostTextID, 0, 0, {1, 2, 3}},
        {HostTextID, HostFilt_OnVisLayer, 0, {1, 3}},
        {HostTextID, HostFilt_IsEditable, 0, {1, 2}},
        {0, 0, 0, {1, 2, 3, 4, 5}},
        {HostObjectID, HostFilt_OnActFloor, 0, {4}},
        {HostTextID, 0, FourCC("SVBL"), {}},
    };
    for (const Case& c : cases) {
        GS::Array<GS::Guid> guids;
        ASSERT_EQ(HostGetElementList(c.type, &guids, c.filter, c.variation, GS::NULLGuid), NoError);
        std::vector<int> digits;
        for (const GS::Guid& g : guids)
            digits.push_back(g.Bytes()[15]);
        EXPECT_EQ(digits, c.expected) << "type " << c.type << " filter " << c.filter;
    }
    // The section window lists its own elements.
    HostDatabaseInfo section{};
    section.typeID = HostSectionDatabase;
    section.elemGuid = GS::Guid("00000000-0000-0000-0000-000000000005");
    // Switching to the section database of element 5 makes the list answer for that window.
    ASSERT_EQ(HostChangeCurrentDatabase(&section), NoError);
    GS::Array<GS::Guid> inSection;
    ASSERT_EQ(HostGetElementList(HostTextID, &inSection, HostFilt_OnVisLayer, FourCC("SVBL"), GS::NULLGuid), NoError);
    ASSERT_EQ(inSection.GetSize(), 1u);
    EXPECT_EQ(inSection[0].Bytes()[15], 6);

    struct FilterCase {
        int digit;
        UInt32 filter;
        bool passes;
    };
    const std::vector<FilterCase> filters = {
        {1, HostFilt_IsEditable, true},  {3, HostFilt_IsEditable, false}, {2, HostFilt_OnVisLayer, false},
        {6, HostFilt_InMyWorkspace, true}, {1, HostFilt_InMyWorkspace, false}, {9, 0, false},
    };
    for (const FilterCase& f : filters) {
        // The guid text is built from the digit; 9 names no element, so it fails even with no
        // filter.
        std::string text = "00000000-0000-0000-0000-00000000000" + std::to_string(f.digit);
        EXPECT_EQ(HostFilterElement(GS::Guid(text.c_str()), f.filter, 0, GS::NULLGuid), f.passes) << f.digit;
    }
}

TEST_F(Elements, DeleteTakesLinksSelectionAndUserDataAlong)
{
    GS::Guid a = MakePolyline({{0, 0}, {1, 0}});
    GS::Guid b = MakePolyline({{0, 1}, {1, 1}});
    ASSERT_EQ(HostLinkElements(a, b, 5), NoError);
    HostNeig neig{};
    neig.guid = b;
    ASSERT_EQ(HostSelectElements(&neig, 1, true), NoError);
    HostElementHeader heads[2] = {};
    heads[0].guid = b;
    heads[1].guid = GS::Guid::Generate();
    EXPECT_EQ(HostDeleteElements(heads, 2), APIERR_BADID);  // all or nothing
    EXPECT_NE(State().Find(b), nullptr);
    // A count of 1 deletes only heads[0], which is b.
    ASSERT_EQ(HostDeleteElements(heads, 1), NoError);
    EXPECT_EQ(State().Find(b), nullptr);
    // The link a to b and b's selection are removed along with b.
    EXPECT_TRUE(State().links.empty());
    EXPECT_TRUE(State().selection.empty());
    GS::Array<GS::Guid> linked;
    ASSERT_EQ(HostGetElementLinks(a, &linked), NoError);
    EXPECT_TRUE(linked.IsEmpty());
}

TEST_F(Elements, FilterOfAHostWithoutItAnswersDoesNotPass)
{
    // A fresh host without HostFilterElement replaces the fixture's host, and the probe is
    // attached again because the old one belonged to the previous host.
    sim::HostOptions options = qbtest::QuietOptions(temp.Path());
    options.omittedFunctions = {"HostFilterElement"};
    host = std::make_unique<sim::Host>(options);
    probe = &AttachProbe("probe");
    GS::Guid guid = MakePolyline({{0, 0}, {1, 0}});
    EXPECT_FALSE(HostFilterElement(guid, 0, 0, GS::NULLGuid));
}

TEST_F(Elements, AFailingFilterAnswersDoesNotPassOnce)
{
    GS::Guid guid = MakePolyline({{0, 0}, {1, 0}});
    // FailNext affects just the next call; the second call passes again.
    host->FailNext("HostFilterElement", APIERR_GENERAL);
    EXPECT_FALSE(HostFilterElement(guid, 0, 0, GS::NULLGuid));
    EXPECT_TRUE(HostFilterElement(guid, 0, 0, GS::NULLGuid));
}

TEST_F(Elements, CurvedWallsAreKnownByTheirAngle)
{
    HostElementRecord wall;
    wall.header.typeID = HostWallID;
    ACAPI_Element_GetDefaults(&wall, nullptr);
    wall.wall.endC = {5, 0};
    wall.wall.arcAngle = 0.8;
    ASSERT_EQ(ACAPI_Element_Create(&wall, nullptr), NoError);
    // A non-zero arc angle makes the host set isArc at create.
    EXPECT_EQ(wall.wall.isArc, 1);
    HostElementRecord mask;
    mask.raw[offsetof(HostWallRecord, arcAngle)] = 1;
    mask.raw[offsetof(HostWallRecord, isArc)] = 1;  // kept by the host
    // The angle is set to 0 while isArc is given as 1; the host derives isArc from the angle and
    // clears it.
    wall.wall.arcAngle = 0.0;
    wall.wall.isArc = 1;
    ASSERT_EQ(ACAPI_Element_Change(&wall, &mask, nullptr, 0, true), NoError);
    EXPECT_EQ(wall.wall.isArc, 0);
}

}  // namespace
}  // namespace projecttest
