// The element observer: the user's edits of a route's polyline bring its route data and its
// length text up to date; other notifications, other polylines and unusable polylines change
// nothing.
#include <cmath>

#include "CasePrinting.hpp"
#include "EgresspathFixture.hpp"

namespace egresstest {
namespace {

using qbtest::PrintTo;

struct EditCase {
    const char* name;
    json edit;  // with "element" filled in for the route
    std::string text;
    double x, y;
    Int32 anchor;
    std::vector<RouteEntry> data;
};

json Coords(const std::vector<std::vector<double>>& coords, const json& arcs = json::array())
{
    return EditCoords(GS::Guid(), coords, arcs);
}

const EditCase Edits[] = {
    // The moved vertex gets a new id; the kept one keeps id 1.
    {"MovingTheLastVertex", Coords({{0, 0}, {3, 4}}), "10.00", 3, 4, 7, {{0, 0, 5.0}, {1, 3, 0.0}, {0, 0, 0.0}}},
    {"MovingTheLastVertexDown", Coords({{0, 0}, {6, -8}}), "15.00", 6, -8, 1,
     {{0, 0, 5.0}, {1, 3, 0.0}, {0, 0, 0.0}}},
    // 5 + 2 x sqrt(50)
    {"InsertingAVertex", Coords({{0, 0}, {5, 5}, {10, 0}}), "19.14", 10, 0, 1,
     {{0, 0, 5.0}, {1, 3, 0.0}, {3, 2, 0.0}, {0, 0, 0.0}}},
    // 5 + the quarter arc over a chord of 10 (11.107)
    {"MakingTheSectionAnArc", Coords({{0, 0}, {10, 0}}, json::array({{{"from", 1}, {"to", 2}, {"angle", Pi / 2}}})),
     "16.11", 10, 0, 7, {{0, 0, 5.0}, {1, 2, 0.0}, {0, 0, 0.0}}},
    {"MovingTheWholeRoute", {{"do", "moveElement"}, {"by", {2, 3}}}, "15.00", 12, 3, 7,
     {{0, 0, 5.0}, {1, 2, 0.0}, {0, 0, 0.0}}},
    {"ChangingOnlyTheLook", {{"do", "editElement"}, {"fields", {{"pen", 9}}}}, "15.00", 10, 0, 7,
     {{0, 0, 5.0}, {1, 2, 0.0}, {0, 0, 0.0}}},
};

class RefreshAfterEdit : public EgresspathTest, public testing::WithParamInterface<EditCase> {};

TEST_P(RefreshAfterEdit, UpdatesTheRouteDataAndTheLinkedTextInPlace)
{
    const EditCase& c = GetParam();
    const GS::Guid route = CreateRoute(StartRoute);
    const GS::Guid text = OnlyText();
    json edit = c.edit;
    edit["element"] = GuidText(route);
    RunScript(json::array({edit}));
    ExpectScriptDone();
    EXPECT_TRUE(ReportTexts().empty()) << ReportTexts().front();

    EXPECT_EQ(OnlyText(), text);
    EXPECT_EQ(TextOf(text), c.text);
    const HostTextRecord& record = Element(text).record.text;
    EXPECT_DOUBLE_EQ(record.loc.x, c.x);
    EXPECT_DOUBLE_EQ(record.loc.y, c.y);
    EXPECT_EQ(record.anchor, c.anchor);
    EXPECT_DOUBLE_EQ(record.width, c.text.size() * 3.0 * 0.6);
    ASSERT_EQ(Element(text).memo.paragraphs.size(), 1u);
    EXPECT_EQ(Element(text).memo.paragraphs[0].record.range, static_cast<Int32>(c.text.size()));
    EXPECT_EQ(Element(text).memo.paragraphs[0].eols, std::vector<Int32>{static_cast<Int32>(c.text.size()) - 1});
    EXPECT_EQ(RouteData(route), c.data);
    EXPECT_EQ(LinkedTexts(route), std::vector<GS::Guid>{text});
    // The refresh is no undo step of its own.
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Quillbrook: Egresspath"});
}

INSTANTIATE_TEST_SUITE_P(Edits, RefreshAfterEdit, testing::ValuesIn(Edits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EgresspathTest, OnlyTheEditNotificationRefreshes)
{
    const GS::Guid route = CreateRoute(StartRoute);
    const GS::Guid text = OnlyText();
    // The polyline changes behind the add-on's back; only notification 4 makes it look again.
    State().Find(route)->memo.coords[2] = HostCoord{3, 4};
    const sim::project::StoredElement& line = Element(route);
    for (Int32 code : std::initializer_list<Int32>{HostElemNotify_New, HostElemNotify_Copy, HostElemNotify_Delete, 5, 0}) {
        sim::project::Project(*host).NotifyObservers(line.record.header, line.observers, code);
        EXPECT_EQ(TextOf(text), "15.00") << "notification " << code;
        EXPECT_EQ(RouteData(route), (std::vector<RouteEntry>{{0, 0, 5.0}, {1, 2, 0.0}, {0, 0, 0.0}}))
            << "notification " << code;
    }
    sim::project::Project(*host).NotifyObservers(line.record.header, line.observers, HostElemNotify_Change);
    EXPECT_EQ(TextOf(text), "10.00");
}

TEST_F(EgresspathTest, DeletingARouteLeavesItsTextAlone)
{
    const GS::Guid route = CreateRoute(StartRoute);
    const GS::Guid text = OnlyText();
    Run({{{"do", "deleteElement"}, {"element", GuidText(route)}}});
    ExpectScriptDone();
    EXPECT_TRUE(ElementsOf(HostPolyLineID).empty());
    EXPECT_EQ(TextOf(text), "15.00");
    EXPECT_TRUE(ReportTexts().empty());
}

TEST_F(EgresspathTest, PolylinesThatAreNoRoutesAreNotObserved)
{
    Run({{{"do", "placeElement"},
          {"type", "polyline"},
          {"memo", {{"coords", {{0, 0}, {10, 0}}}}}}});
    const GS::Guid ordinary = ElementsOf(HostPolyLineID).at(0);
    Run({EditCoords(ordinary, {{0, 0}, {3, 4}}), {{"do", "moveElement"}, {"element", GuidText(ordinary)}, {"by", {1, 1}}}});
    ExpectScriptDone();
    EXPECT_TRUE(ElementsOf(HostTextID).empty());
    EXPECT_EQ(UserData(ordinary), nullptr);
    EXPECT_TRUE(ReportTexts().empty());
}

TEST_F(EgresspathTest, OnlyTheRoutesOwnRouteIsRefreshed)
{
    const GS::Guid first = CreateRoute(StartRoute);
    const GS::Guid second = CreateRoute({{{0, 10}, {4, 10}}, 1.0});
    ASSERT_EQ(LinkedTexts(second).size(), 1u);
    const GS::Guid secondText = LinkedTexts(second).front();
    Run({EditCoords(first, {{0, 0}, {20, 0}})});
    EXPECT_EQ(TextOf(LinkedTexts(first).at(0)), "25.00");
    EXPECT_EQ(TextOf(secondText), "5.00");
}

TEST_F(EgresspathTest, AHeightFollowsItsSectionAndIsDroppedWhenTheSectionIsSplit)
{
    const GS::Guid route = CreateRoute({{{0, 0}, {10, 0}, {20, 0}}});
    // The second section (ids 2, 3) rises by 3.
    Run({{{"do", "menu"}, {"item", 3}},
         {{"do", "ok"}, {"dialog", 32547}},
         Click(15, 0, &route),
         {{"do", "setItem"}, {"dialog", 32545}, {"item", 5}, {"value", 3.0}},
         {{"do", "ok"}, {"dialog", 32545}}});
    ExpectScriptDone();
    const GS::Guid text = OnlyText();
    EXPECT_EQ(TextOf(text), "20.44");  // 10 + sqrt(109)

    // Moving the first vertex: the sloped section keeps its ids and its height.
    Run({EditCoords(route, {{0, 5}, {10, 0}, {20, 0}})});
    EXPECT_EQ(RouteData(route), (std::vector<RouteEntry>{{0, 0, 0.0}, {4, 2, 0.0}, {2, 3, 3.0}, {0, 0, 0.0}}));
    EXPECT_EQ(TextOf(text), "21.62");  // sqrt(125) + sqrt(109)

    // A vertex inside the sloped section: both halves are new pairs, the height is gone.
    Run({EditCoords(route, {{0, 5}, {10, 0}, {15, 1}, {20, 0}})});
    EXPECT_EQ(RouteData(route),
              (std::vector<RouteEntry>{{0, 0, 0.0}, {4, 2, 0.0}, {2, 5, 0.0}, {5, 3, 0.0}, {0, 0, 0.0}}));
    EXPECT_EQ(TextOf(text), "21.38");  // sqrt(125) + 2 sqrt(26)

    // Deleting the vertex again: the section (2, 3) is back, its height is not.
    Run({EditCoords(route, {{0, 5}, {10, 0}, {20, 0}})});
    EXPECT_EQ(RouteData(route), (std::vector<RouteEntry>{{0, 0, 0.0}, {4, 2, 0.0}, {2, 3, 0.0}, {0, 0, 0.0}}));
    EXPECT_EQ(TextOf(text), "21.18");  // sqrt(125) + 10
}

TEST_F(EgresspathTest, TheTextKeepsTheUsersOwnLook)
{
    const GS::Guid route = CreateRoute(StartRoute);
    const GS::Guid text = OnlyText();
    Run({{{"do", "editElement"},
          {"element", GuidText(text)},
          {"fields", {{"pen", 9}, {"font", 2}, {"size", 5.0}, {"layer", 3}, {"faceBits", 1}}}}});
    Run({EditCoords(route, {{0, 0}, {3, 4}})});
    ExpectScriptDone();
    const HostTextRecord& record = Element(text).record.text;
    EXPECT_EQ(TextOf(text), "10.00");
    EXPECT_EQ(record.pen, 9);
    EXPECT_EQ(record.font, 2);
    EXPECT_EQ(record.size, 5.0);
    EXPECT_EQ(record.header.layer, 3);
    EXPECT_EQ(record.faceBits, 1);
    EXPECT_DOUBLE_EQ(record.width, 5 * 5.0 * 0.6 * 1.1);  // measured in the text's own font, face and size
    EXPECT_DOUBLE_EQ(record.loc.x, 3.0);
}

TEST_F(EgresspathTest, OnlyTheLinkWithEgresspathsFlagNamesTheText)
{
    const GS::Guid route = CreateRoute(StartRoute);
    const GS::Guid text = OnlyText();
    // Another text, linked from the route with another flag before Egresspath's own link.
    Run({{{"do", "placeElement"}, {"type", "text"}, {"memo", {{"text", "Exit"}}}}});
    const GS::Guid other = ElementsOf(HostTextID).at(1);
    State().links.insert(State().links.begin(), sim::project::Link{route, other, 0x12345678});
    Run({EditCoords(route, {{0, 0}, {3, 4}})});
    EXPECT_EQ(TextOf(text), "10.00");
    EXPECT_EQ(TextOf(other), "Exit");
    EXPECT_EQ(ElementsOf(HostTextID).size(), 2u);
}

TEST_F(EgresspathTest, ATextMadeAnewAfterTheUserDeletedItIsLinkedAgain)
{
    const GS::Guid route = CreateRoute(StartRoute);
    Run({{{"do", "deleteElement"}, {"element", GuidText(OnlyText())}}});
    EXPECT_TRUE(ElementsOf(HostTextID).empty());

    Run({EditCoords(route, {{0, 0}, {3, 4}})});
    const GS::Guid remade = OnlyText();
    EXPECT_EQ(TextOf(remade), "10.00");
    EXPECT_EQ(LinkedTexts(route), std::vector<GS::Guid>{remade});

    // Later edits update that text; no further texts appear.
    Run({EditCoords(route, {{0, 0}, {6, 8}}), EditCoords(route, {{0, 0}, {6, -8}})});
    ExpectScriptDone();
    EXPECT_EQ(OnlyText(), remade);
    EXPECT_EQ(TextOf(remade), "15.00");
    EXPECT_EQ(Element(remade).record.text.anchor, 1);
}

TEST_F(EgresspathTest, APolylineWhoseMemoCannotBeMeasuredIsLeftAsItWas)
{
    const GS::Guid route = CreateRoute(StartRoute);
    const GS::Guid text = OnlyText();
    State().Find(route)->memo.pends.clear();  // no part ends: the memo is not a valid polyline
    const sim::project::StoredElement& line = Element(route);
    sim::project::Project(*host).NotifyObservers(line.record.header, line.observers, HostElemNotify_Change);
    EXPECT_EQ(RouteData(route), (std::vector<RouteEntry>{{0, 0, 5.0}, {1, 2, 0.0}, {0, 0, 0.0}}));
    EXPECT_EQ(TextOf(text), "15.00");
    EXPECT_EQ(ElementsOf(HostTextID).size(), 1u);
}

// The route's links cannot be read during a refresh: the route is left as it was, silently,
// and never given a second text; the next edit brings it up to date.
class RefreshLinkFailure : public EgresspathTest, public testing::WithParamInterface<const char*> {};

TEST_P(RefreshLinkFailure, LeavesTheRouteAsItWasWithItsOneText)
{
    const GS::Guid route = CreateRoute(StartRoute);
    const GS::Guid text = OnlyText();
    host->FailNext(GetParam(), APIERR_GENERAL);
    Run({EditCoords(route, {{0, 0}, {3, 4}})});
    EXPECT_EQ(ElementsOf(HostTextID), std::vector<GS::Guid>{text});
    EXPECT_EQ(TextOf(text), "15.00");
    EXPECT_EQ(RouteData(route), (std::vector<RouteEntry>{{0, 0, 5.0}, {1, 2, 0.0}, {0, 0, 0.0}}));
    EXPECT_EQ(LinkedTexts(route), std::vector<GS::Guid>{text});
    EXPECT_TRUE(ReportTexts().empty());

    Run({EditCoords(route, {{0, 0}, {6, 8}})});
    ExpectScriptDone();
    EXPECT_EQ(ElementsOf(HostTextID), std::vector<GS::Guid>{text});
    EXPECT_EQ(TextOf(text), "15.00");
    EXPECT_EQ(Element(text).record.text.loc.x, 6.0);
}

INSTANTIATE_TEST_SUITE_P(Functions, RefreshLinkFailure, testing::Values("HostGetElementLinks", "HostGetLinkFlags"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(EgresspathTest, RouteDataWrittenOnTheOtherByteOrderIsReadConverted)
{
    const GS::Guid route = CreateRoute(StartRoute);
    // The same route data as a machine of the other byte order writes it.
    sim::project::UserDataBlock& block = State().Find(route)->userData.at(addOn->StorageKey());
    block.platformSign = 0x4D4D;
    for (size_t entry = 0; entry < block.data.size() / 16; ++entry) {
        char* e = block.data.data() + entry * 16;
        std::reverse(e, e + 4);
        std::reverse(e + 4, e + 8);
        std::reverse(e + 8, e + 16);
    }
    Run({EditCoords(route, {{0, 0}, {3, 4}})});
    EXPECT_EQ(TextOf(OnlyText()), "10.00");
    EXPECT_EQ(UserData(route)->platformSign, 0x5757);
    EXPECT_EQ(RouteData(route), (std::vector<RouteEntry>{{0, 0, 5.0}, {1, 3, 0.0}, {0, 0, 0.0}}));
}

}  // namespace
}  // namespace egresstest
