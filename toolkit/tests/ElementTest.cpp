// Element and memo wrappers and the element, default, attribute and point-input operations.
#include "API_Common.hpp"
#include "CasePrinting.hpp"
#include "HostAPI/ElementData.h"
#include "ZR_Element.hpp"
#include "ZR_ElementMemoPolyLineType.hpp"
#include "support/ProjectSupport.hpp"

namespace toolkittest {
namespace {

using qbtest::PrintTo;
using Elements = ProjectToolkitTest;

TEST_F(Elements, ElementIsReadByGuidAndAMissingOneIsReportedOnce)
{
    const GS::Guid line = MakePolyline({{0, 0}, {2, 0}});
    ZR_Element found(line);
    EXPECT_EQ(found.Error(), NoError);
    EXPECT_EQ(found.Element().header.typeID, HostPolyLineID);
    EXPECT_EQ(found.Element().header.guid, line);

    // A fresh guid matches no element, so reading it fails with BADID.
    ZR_Element missing(GS::Guid::Generate());
    EXPECT_EQ(missing.Error(), APIERR_BADID);
    // Once an error is held, a later read of a valid guid returns that error too, and only one
    // line is reported.
    EXPECT_EQ(missing.GetElement(line), APIERR_BADID);  // the first error sticks
    EXPECT_EQ(Report(), (std::vector<std::string>{"ZR_Element::GetElement->API_Element_Get error: -2130313115"}));
}

TEST_F(Elements, CreateNeedsAMemoAndWritesTheNewGuid)
{
    ZR_Element text(HostElementRecord(), nullptr);
    ASSERT_EQ(text.GetDefault(HostPolyLineID), NoError);
    // Without a memo the create is refused with BADPARS and an alerted line, and no element is
    // stored.
    EXPECT_EQ(text.CreateElement(nullptr), APIERR_BADPARS);
    ASSERT_EQ(host->Report().lines.size(), 1u);
    EXPECT_EQ(host->Report().lines[0].text, "API_Memo is not set!");
    EXPECT_TRUE(host->Report().lines[0].withAlert);
    EXPECT_EQ(text.Error(), APIERR_BADPARS);
    EXPECT_TRUE(State().elements.empty());

    HostGetPolyType input{};
    input.nCoords = 2;
    // The handle holds three coordinates while nCoords is 2; the stored memo must end up with 2
    // vertices.
    input.coords = reinterpret_cast<HostCoord**>(BMhAllClear(3 * sizeof(HostCoord)));
    (*input.coords)[2] = {3.0, 4.0};
    ZR_ElementMemoPolyLineType memo;
    ASSERT_TRUE(memo.SetFromPolyInput(input));
    GSHandle coords = reinterpret_cast<GSHandle>(input.coords);
    // The input handle is freed before the memo is used, so the memo must not depend on it.
    BMhKill(&coords);

    ZR_Element line(HostElementRecord(), nullptr);
    ASSERT_EQ(line.GetDefault(HostPolyLineID), NoError);
    EXPECT_EQ(line.CreateElement(&memo.Memo()), NoError);
    EXPECT_FALSE(line.Element().header.guid.IsNull());
    const sim::project::StoredElement* stored = State().Find(line.Element().header.guid);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->memo.VertexCount(), 2);
}

TEST_F(Elements, DefaultsAndCreateFailuresAreReported)
{
    ZR_Element element(HostElementRecord(), nullptr);
    // Type 999 is unknown to the host, so the defaults read fails with BADID and is reported under
    // the wrapper's name.
    EXPECT_EQ(element.GetDefault(999), APIERR_BADID);
    EXPECT_EQ(Report(), (std::vector<std::string>{"ZR_Element::GetDefault : ACAPI_Element_GetDefaults = -2130313115"}));

    HostElementRecord defaults;
    EXPECT_EQ(API_Common::getElementDefaults(&defaults, 999, 0), APIERR_BADID);
    EXPECT_EQ(host->Report().lines.back().text, "API_Common::getElementDefaults/ACAPI_Element_GetDefaults() : -2130313115");
    EXPECT_TRUE(host->Report().lines.back().withAlert);

    ZR_Element polyline(HostElementRecord(), nullptr);
    ASSERT_EQ(polyline.GetDefault(HostPolyLineID), NoError);
    HostElementMemo empty{};
    // A failed create returns the host's code as it is and reports it.
    host->FailNext("ACAPI_Element_Create", APIERR_LOCKEDLAY);
    EXPECT_EQ(polyline.CreateElement(&empty), APIERR_LOCKEDLAY);
    EXPECT_EQ(host->Report().lines.back().text, "ZR_Element::CreateElement->ACAPI_Element_Create error: -2130312913");
}

TEST_F(Elements, MemoReadFromTheHostIsOwnedAndFreedAFailedOneIsNot)
{
    const GS::Guid line = MakePolyline({{0, 0}, {2, 0}, {2, 2}});
    {
        ZR_ElementMemoPolyLineType memo;
        EXPECT_EQ(memo.Load(line, HostMemoMask_Polygon), NoError);
        EXPECT_EQ(memo.CoordCount(), 3);
        EXPECT_EQ(memo.PartCount(), 1);
        EXPECT_EQ(memo.ArcCount(), 0);
        EXPECT_TRUE(memo.IsValid());
        // Coordinates (0,0), (2,0) and (2,2) make segments of length 2, so the expected length is
        // 2.0.
        EXPECT_NEAR(memo.SegmentLength(2), 2.0, 1e-12);
        EXPECT_EQ(memo.Load(line, HostMemoMask_Polygon), NoError);  // a second read frees the first
    }
    {
        ZR_ElementMemo missing(GS::Guid::Generate());
        EXPECT_EQ(missing.GetMemo(), APIERR_BADID);
        // The second failing read gives the same code but no second report line.
        EXPECT_EQ(missing.GetMemo(), APIERR_BADID);
    }
    EXPECT_EQ(Report(), (std::vector<std::string>{"ZR_ElementMemo: API_Element_GetMemo error: -2130313115"}));
    // The fixture's ledger check finds nothing left.
}

TEST_F(Elements, UserDataPresenceAndAttributesAreAnsweredWithTheirLines)
{
    const GS::Guid line = MakePolyline({{0, 0}, {1, 0}});
    EXPECT_FALSE(API_Common::HasUserData(line));
    HostElementRecord element;
    ASSERT_EQ(API_Common::GetElement(line, &element), NoError);
    GSHandle data = BMhAllClear(8);
    HostElementUserData userData{3, 0x5757, 0, {}, data};
    // The handle is freed right after setting the user data, and the check still finds it.
    ASSERT_EQ(ACAPI_Element_SetUserData(&element.header, &userData), NoError);
    BMhKill(&data);
    EXPECT_TRUE(API_Common::HasUserData(line));
    EXPECT_TRUE(Report().empty());

    // A guid with no element answers false and leaves the GetElement line.
    EXPECT_FALSE(API_Common::HasUserData(GS::Guid::Generate()));  // a deleted element
    EXPECT_EQ(Report(), (std::vector<std::string>{"API_Common::GetElement->API_Element_Get error: -2130313115"}));

    Int32 count = 0;
    EXPECT_EQ(API_Common::getAttributeNumber(HostLayerID, &count), NoError);
    EXPECT_EQ(count, 1);
    // Type 77 has no attributes, so the count fails with BADID; index 5 is past the single layer,
    // so the read fails with BADINDEX.
    EXPECT_EQ(API_Common::getAttributeNumber(77, &count), APIERR_BADID);
    HostAttribute layer{};
    layer.header.typeID = HostLayerID;
    layer.header.index = 1;
    EXPECT_EQ(API_Common::getAttribute(&layer), NoError);
    EXPECT_STREQ(layer.header.name, "ArchiCAD Layer");
    layer.header.index = 5;
    EXPECT_EQ(API_Common::getAttribute(&layer), APIERR_BADINDEX);
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "API_Common::GetElement->API_Element_Get error: -2130313115",
                            "API_Common::getAttributeNumber/ACAPI_Attribute_GetNum() error: -2130313115",
                            "API_Common::getAttribute/ACAPI_Attribute_Get() error: -2130313114"}));
}

TEST_F(Elements, AWalkOverAttributesSkipsDeletedIndicesWithoutAReportLine)
{
    State().Attributes(HostLayerID).entries.push_back(std::nullopt);  // layer 2 was deleted
    struct Case {
        Int16 index;
        GSErrCode result;
        std::vector<std::string> report;
    };
    // A deleted slot answers APIERR_DELETED without a line; an index past the end answers BADINDEX
    // and is reported.
    const Case cases[] = {
        {1, NoError, {}},
        {2, APIERR_DELETED, {}},
        {3, APIERR_BADINDEX, {"API_Common::getAttribute/ACAPI_Attribute_Get() error: -2130313114"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        host->Report().lines.clear();
        HostAttribute layer{};
        layer.header.typeID = HostLayerID;
        layer.header.index = c.index;
        EXPECT_EQ(API_Common::getAttributeUnlessDeleted(&layer), c.result);
        EXPECT_EQ(Report(), c.report);
    }
}

// ---- point input ----------------------------------------------------------------------------

struct PickCase {
    const char* name;
    nlohmann::json click;  // "LINE" in "element" stands for the polyline
    // 0 accepts an element of any type.
    Int32 wanted;
    bool answer;
    bool guidIsLine;
    bool pointGiven;
    std::vector<std::string> lines;
};

// OtherTypeRefusedButNamed answers false yet still fills in the clicked guid and point. A click at
// (50,50) hits nothing and nulls the guid.
const PickCase Picks[] = {
    {"WantedTypeClicked", {{"do", "click"}, {"point", {1.0, 0.0}}, {"element", "LINE"}}, HostPolyLineID, true, true,
     true, {}},
    {"AnyTypeAccepted", {{"do", "click"}, {"point", {1.0, 0.0}}, {"element", "LINE"}}, 0, true, true, true, {}},
    {"OtherTypeRefusedButNamed", {{"do", "click"}, {"point", {1.0, 0.0}}, {"element", "LINE"}}, HostWallID, false,
     true, true, {}},
    {"NothingClicked", {{"do", "click"}, {"point", {50.0, 50.0}}}, 0, false, false, false, {}},
    {"EscapeIsSilent", {{"do", "click"}, {"escape", true}}, 0, false, false, false, {}},
    {"NoAnswerIsSilent", nullptr, 0, false, false, false, {}},
};

class ElementPick : public Elements, public testing::WithParamInterface<PickCase> {};

TEST_P(ElementPick, AnswersWhetherTheWantedElementWasClicked)
{
    const PickCase& c = GetParam();
    const GS::Guid line = MakePolyline({{0, 0}, {2, 0}});
    // Each case runs twice: GetPoint without a point, then GetNeigElement with one. The click is
    // pushed again for each run, which is why two inputs are recorded.
    for (bool withPoint : {false, true}) {
        if (!c.click.is_null()) {
            nlohmann::json click = c.click;
            // The "LINE" placeholder is replaced by the real guid, which is known only after
            // MakePolyline.
            if (click.contains("element"))
                click["element"] = line.ToString();
            host->User().Push(click);
        }
        // A random guid and the point (-7,-7) act as markers, so an untouched output can be told
        // from one that was written.
        GS::Guid guid = GS::Guid::Generate();
        ZR_Coord point(-7.0, -7.0);
        const bool answer = withPoint ? API_Common::GetNeigElement("Click a gutter.", c.wanted, &guid, &point)
                                      : API_Common::GetPoint("Click a gutter.", c.wanted, &guid);
        EXPECT_EQ(answer, c.answer);
        if (c.guidIsLine)
            EXPECT_EQ(guid, line);
        else if (c.click.is_null() || c.click.contains("escape"))
            EXPECT_FALSE(guid.IsNull());  // no input: the output is not touched
        else
            EXPECT_TRUE(guid.IsNull());
        if (withPoint && c.pointGiven) {
            EXPECT_DOUBLE_EQ(point.x, 1.0);
            EXPECT_DOUBLE_EQ(point.y, 0.0);
        } else if (withPoint) {
            EXPECT_DOUBLE_EQ(point.x, -7.0);
        }
    }
    EXPECT_EQ(Report(), c.lines);
    // Both calls record their prompt even when no answer comes.
    ASSERT_EQ(sim::project::Project(*host).Inputs().size(), 2u);
    EXPECT_EQ(sim::project::Project(*host).Inputs()[0].prompt, "Click a gutter.");
    host->User().Clear();
}

INSTANTIATE_TEST_SUITE_P(Cases, ElementPick, testing::ValuesIn(Picks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Elements, PointInputGivesThePointAndReportsHostFailuresByName)
{
    Run(nlohmann::json::array());
    host->User().Push({{"do", "click"}, {"point", {2.5, -1.0}}});
    ZR_Coord point;
    EXPECT_TRUE(API_Common::GetPointD("Click the start point.", &point));
    EXPECT_DOUBLE_EQ(point.x, 2.5);
    EXPECT_DOUBLE_EQ(point.y, -1.0);

    host->User().Push({{"do", "click"}, {"escape", true}});
    EXPECT_FALSE(API_Common::GetPointD("Click the start point.", &point));
    EXPECT_TRUE(Report().empty());

    // A failed point request answers false and is reported with the request's name and the error's
    // symbolic name.
    host->FailNext("HostInterfaceRequest:IPOI", APIERR_GENERAL);
    EXPECT_FALSE(API_Common::GetPointD("Click the start point.", &point));
    host->FailNext("HostInterfaceRequest:IPOI", APIERR_BADWINDOW);
    // A null guid pointer is accepted when only the outcome is wanted.
    EXPECT_FALSE(API_Common::GetPoint("Click a roof.", 0, nullptr));
    EXPECT_EQ(Report(), (std::vector<std::string>{"Error in APICmd_GetPointIDd: APIERR_GENERAL (-2130313215)",
                                                  "Error in APIIo_GetPointID: APIERR_BADWINDOW (-2130313109)"}));
}

TEST_F(Elements, LongPromptIsCutTo255Characters)
{
    const std::string prompt(400, 'p');
    host->User().Push({{"do", "click"}, {"escape", true}});
    API_Common::GetPoint(prompt.c_str(), 0, nullptr);
    // 400 characters are cut to the first 255.
    EXPECT_EQ(sim::project::Project(*host).Inputs()[0].prompt, std::string(255, 'p'));
}

TEST_F(Elements, NeigTypesComeFromTheHost)
{
    EXPECT_EQ(ZR_NeigToElemType(HostNeig_PolyLine), HostPolyLineID);
    EXPECT_EQ(ZR_NeigToElemType(HostNeig_RoofEdge), HostRoofID);
    EXPECT_EQ(ZR_NeigToElemType(0), 0);
    // Any type the host does not map, whether 0 or 9999, converts to 0.
    EXPECT_EQ(ZR_NeigToElemType(9999), 0);  // the host refuses: no type
}

}  // namespace
}  // namespace toolkittest
