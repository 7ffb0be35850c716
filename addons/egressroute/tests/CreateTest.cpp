// Creating a route from the menu's first item: the settings dialog, the clicks, the polyline with
// the preferences' look, its route data, the length text, the link and the observation.
#include <cmath>

#include "CasePrinting.hpp"
#include "EgresspathFixture.hpp"

namespace egresstest {
namespace {

using qbtest::PrintTo;

// What one route looks like after its creation.
struct LookCase {
    const char* name;
    // A list of setItem actions on the settings dialog, run before the connected length is set and
    // OK is pressed.
    json settings;                 // the settings dialog's answers
    // the polyline
    Int16 pen;
    Int16 lineType;
    Int32 arrowType;
    bool begArrow;
    bool endArrow;
    Int16 arrowPen;
    double arrowSize;
    Int16 layer;
    // the text
    Int16 textPen;
    Int16 faceBits;
    Int16 font;
    Int32 just;
    double size;
};

// One answer for one item of the settings dialog 32540.
json Set(short item, json value) { return {{"do", "setItem"}, {"dialog", 32540}, {"item", item}, {"value", value}}; }

// StoredDefaults expects exactly the values of ZR_mAddOnData::SetDefaults: pen 1, line type 1,
// arrow 14 at the end only, text pen 7, font 5, size 3.0.
const LookCase Looks[] = {
    {"StoredDefaults", json::array(), 1, 1, 14, false, true, 1, 3.0, 1, 7, 0, 5, 0, 3.0},
    {"ChosenInTheDialog",
     json::array({Set(5, 2), Set(6, true), Set(8, true), Set(10, 3), Set(13, 2.5), Set(16, true), Set(19, 2),
                  Set(21, 4), Set(23, 4), Set(24, 5), Set(26, 1.5), Set(28, 6), Set(31, 2)}),
     4, 2, 0, true, true, 6, 1.5, 2, 3, 5, 2, 2, 2.5},
    {"StartArrowOnly", json::array({Set(23, 2), Set(24, 12), Set(14, true), Set(31, 3)}), 1, 1, 20, true, false, 1,
     3.0, 3, 7, 0, 5, 0, 3.0},
};

class CreateLook : public EgresspathTest, public testing::WithParamInterface<LookCase> {};

TEST_P(CreateLook, PolylineAndTextTakeThePreferencesAndTheTextShowsTheLength)
{
    const LookCase& c = GetParam();
    // The route is 10 long with a connected length of 5, so the text must read 15.00.
    const GS::Guid route = CreateRoute({{{0, 0}, {10, 0}}, 5.0, json::array(), c.settings});
    ExpectScriptDone();
    EXPECT_TRUE(ReportTexts().empty()) << ReportTexts().front();

    const HostPolyLineRecord& line = Element(route).record.polyLine;
    EXPECT_EQ(line.pen, c.pen);
    EXPECT_EQ(line.contPen, c.pen);
    EXPECT_EQ(line.ltypeInd, c.lineType);
    EXPECT_EQ(line.drawMode, 0);
    EXPECT_EQ(line.penWeight, 0);
    EXPECT_EQ(line.arrowData.arrowType, c.arrowType);
    EXPECT_EQ(line.arrowData.begArrow, c.begArrow);
    EXPECT_EQ(line.arrowData.endArrow, c.endArrow);
    EXPECT_EQ(line.arrowData.arrowPen, c.arrowPen);
    EXPECT_EQ(line.arrowData.arrowSize, c.arrowSize);
    EXPECT_EQ(line.lineScale, -1.0);
    EXPECT_EQ(line.header.layer, c.layer);
    EXPECT_EQ(line.poly.nCoords, 2);
    EXPECT_EQ(line.poly.nSubPolys, 1);
    EXPECT_EQ(line.poly.nArcs, 0);
    const sim::project::StoredMemo& memo = Element(route).memo;
    ASSERT_EQ(memo.coords.size(), 3u);
    EXPECT_EQ(memo.coords[1].x, 0.0);
    EXPECT_EQ(memo.coords[2].x, 10.0);
    // Coordinates and ids are 1-based behind a leading slot: the two vertices have ids 1 and 2,
    // the pair stored in entry 1 of the route data.
    EXPECT_EQ(memo.vertexIds, (std::vector<UInt32>{2, 1, 2}));

    const sim::project::UserDataBlock* data = UserData(route);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->version, 1);
    // The same sign that StoredPrefs expects of the stored preferences.
    EXPECT_EQ(data->platformSign, 0x5757);
    EXPECT_EQ(data->flags, 0);
    // Entry 0 (0, 0, 5.0) keeps the connected length, entry 1 keys section 1 by vertex ids 1 and 2
    // with no height difference, and (0, 0, 0.0) ends the list.
    EXPECT_EQ(RouteData(route), (std::vector<RouteEntry>{{0, 0, 5.0}, {1, 2, 0.0}, {0, 0, 0.0}}));

    const GS::Guid textGuid = OnlyText();
    EXPECT_EQ(LinkedTexts(route), std::vector<GS::Guid>{textGuid});
    EXPECT_EQ(Element(route).observers.count(addOn->StorageKey()), 1u);
    // The shown length is 10 + 5 with two decimals.
    EXPECT_EQ(TextOf(textGuid), "15.00");
    const HostTextRecord& text = Element(textGuid).record.text;
    EXPECT_EQ(text.loc.x, 10.0);
    EXPECT_EQ(text.loc.y, 0.0);
    // A route whose last section is level gives anchor 7; the EndsGoingDown shape shows 1 instead.
    EXPECT_EQ(text.anchor, 7);
    EXPECT_EQ(text.header.layer, c.layer);
    EXPECT_EQ(text.pen, c.textPen);
    EXPECT_EQ(text.faceBits, c.faceBits);
    EXPECT_EQ(text.font, c.font);
    EXPECT_EQ(text.just, c.just);
    EXPECT_EQ(text.size, c.size);
    // Five characters of 0.6 x size each, a tenth wider when bold.
    EXPECT_DOUBLE_EQ(text.width, 5 * c.size * 0.6 * ((c.faceBits & 1) != 0 ? 1.1 : 1.0));
    EXPECT_EQ(text.lineSpacingKind, 0);
    EXPECT_TRUE(text.nonBreaking);
    EXPECT_EQ(text.charCode, 256);
    EXPECT_TRUE(text.multiStyle);

    const sim::project::StoredMemo& textMemo = Element(textGuid).memo;
    ASSERT_EQ(textMemo.paragraphs.size(), 1u);
    const sim::project::StoredParagraph& paragraph = textMemo.paragraphs[0];
    EXPECT_EQ(paragraph.record.from, 0);
    // The paragraph and its single run cover all five characters of "15.00", and the one line end
    // sits at index 4, the last character.
    EXPECT_EQ(paragraph.record.range, 5);
    EXPECT_EQ(paragraph.record.just, c.just);
    EXPECT_EQ(paragraph.record.spacing, text.spacing);
    ASSERT_EQ(paragraph.tabs.size(), 1u);
    EXPECT_EQ(paragraph.tabs[0].type, 0);
    EXPECT_EQ(paragraph.tabs[0].pos, 0.0);
    ASSERT_EQ(paragraph.runs.size(), 1u);
    EXPECT_EQ(paragraph.runs[0].from, 0);
    EXPECT_EQ(paragraph.runs[0].range, 5);
    EXPECT_EQ(paragraph.runs[0].pen, c.textPen);
    EXPECT_EQ(paragraph.runs[0].faceBits, c.faceBits);
    EXPECT_EQ(paragraph.runs[0].font, c.font);
    EXPECT_EQ(paragraph.runs[0].size, c.size);
    EXPECT_EQ(paragraph.eols, std::vector<Int32>{4});

    // Even the whole creation is one undo step under this name, and the input asks for two clicks:
    // the first point, then the rest as a polygon.
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Quillbrook: Egresspath"});
    EXPECT_EQ(InputPrompts(), (std::vector<std::string>{"point: Click for the first point of the egresspath line...",
                                                  "polygon: Click for the next egresspath points..."}));
}

INSTANTIATE_TEST_SUITE_P(Looks, CreateLook, testing::ValuesIn(Looks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EgresspathTest, OneUndoStepTakesTheWholeRouteBack)
{
    // Polyline, text and link are all made inside that single undo step, so one Undo must remove
    // all three.
    CreateRoute({{{0, 0}, {10, 0}}, 5.0});
    ASSERT_EQ(ElementsOf(HostPolyLineID).size(), 1u);
    ASSERT_TRUE(host->Undo());
    EXPECT_TRUE(ElementsOf(HostPolyLineID).empty());
    EXPECT_TRUE(ElementsOf(HostTextID).empty());
    EXPECT_TRUE(State().links.empty());
}

// The length, the text's place and its anchor for routes of several shapes.
struct ShapeCase {
    const char* name;
    RouteInput input;
    std::string text;
    double x, y;
    Int32 anchor;
    std::vector<RouteEntry> data;
};

// A quarter circle over a chord of 10: radius 10 / (2 sin 45°), length radius x pi/2.
const double QuarterArc = 10.0 / (2.0 * std::sin(Pi / 4)) * Pi / 2;  // 11.107

// Level: 10 + 0 = 10.00. EndsGoingUp: the 3-4-5 section gives 5, plus 1 = 6.00. EndsGoingDown:
// √200 = 14.14, plus 5 = 19.14, and a last section going down gives anchor 1.
// NegativeConnectedLength: 10 − 2.5 = 7.50. ArcSection: the arc from vertex 1 to vertex 2 bends
// the 10-long chord into a quarter circle of 11.107, plus 5 = 16.11.
const ShapeCase Shapes[] = {
    {"Level", {{{0, 0}, {10, 0}}}, "10.00", 10, 0, 7, {{0, 0, 0.0}, {1, 2, 0.0}, {0, 0, 0.0}}},
    {"EndsGoingUp", {{{0, 0}, {3, 4}}, 1.0}, "6.00", 3, 4, 7, {{0, 0, 1.0}, {1, 2, 0.0}, {0, 0, 0.0}}},
    {"EndsGoingDown", {{{0, 0}, {10, 10}, {13, 6}}}, "19.14", 13, 6, 1,
     {{0, 0, 0.0}, {1, 2, 0.0}, {2, 3, 0.0}, {0, 0, 0.0}}},
    {"NegativeConnectedLength", {{{0, 0}, {10, 0}}, -2.5}, "7.50", 10, 0, 7, {{0, 0, -2.5}, {1, 2, 0.0}, {0, 0, 0.0}}},
    {"ArcSection",
     {{{0, 0}, {10, 0}, {10, 5}}, 0.0, json::array({{{"from", 1}, {"to", 2}, {"angle", Pi / 2}}})},
     "16.11", 10, 5, 7, {{0, 0, 0.0}, {1, 2, 0.0}, {2, 3, 0.0}, {0, 0, 0.0}}},
};

class CreateShape : public EgresspathTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(CreateShape, MeasuresTheRouteAndPlacesTheTextAtTheLastVertex)
{
    const ShapeCase& c = GetParam();
    const GS::Guid route = CreateRoute(c.input);
    ExpectScriptDone();
    const GS::Guid text = OnlyText();
    EXPECT_EQ(TextOf(text), c.text);
    EXPECT_EQ(Element(text).record.text.loc.x, c.x);
    EXPECT_EQ(Element(text).record.text.loc.y, c.y);
    EXPECT_EQ(Element(text).record.text.anchor, c.anchor);
    // Each section gets an entry keyed by the ids of its two ends, whatever the section's shape.
    EXPECT_EQ(RouteData(route), c.data);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CreateShape, testing::ValuesIn(Shapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArcLength, QuarterArcIsWhatTheArcCaseShows)
{
    // This pins the arc length that makes the ArcSection case read 16.11.
    EXPECT_NEAR(QuarterArc, 11.1072, 1e-4);
}

// Leaving the input: the alert, nothing created, no creation alert.
struct CancelCase {
    const char* name;
    json script;
};

// Each case leaves the input before a second point is given, so no polyline can be made.
const CancelCase Cancels[] = {
    {"EscapeAtTheFirstClick",
     {{{"do", "menu"}, {"item", 1}}, {{"do", "ok"}, {"dialog", 32540}}, {{"do", "click"}, {"escape", true}}}},
    {"NoAnswerAtTheFirstClick", {{{"do", "menu"}, {"item", 1}}, {{"do", "ok"}, {"dialog", 32540}}}},
    {"EscapeInThePolygon",
     {{{"do", "menu"}, {"item", 1}},
      {{"do", "ok"}, {"dialog", 32540}},
      Click(0, 0),
      {{"do", "polygon"}, {"escape", true}}}},
};

class CreateCancelled : public EgresspathTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(CreateCancelled, TellsTheInputWasInterruptedAndCreatesNothing)
{
    RunScript(GetParam().script);
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{"Input was interrupted!"});
    // The interruption alert is the only report, and the undo step is still opened although
    // nothing is created.
    EXPECT_EQ(ReportTexts().size(), 1u);
    EXPECT_TRUE(State().elements.empty());
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Quillbrook: Egresspath"});
}

INSTANTIATE_TEST_SUITE_P(Cancels, CreateCancelled, testing::ValuesIn(Cancels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EgresspathTest, CancelInTheSettingsDialogAsksForNothing)
{
    // Cancelling the settings dialog must end the command before any click prompt appears.
    Run({{{"do", "menu"}, {"item", 1}}, {{"do", "cancel"}, {"dialog", 32540}}});
    ExpectScriptDone();
    EXPECT_TRUE(InputPrompts().empty());
    EXPECT_TRUE(State().elements.empty());
    EXPECT_TRUE(ReportTexts().empty());
}

// A failing host call during the creation: the creation alert; what was made before stays.
struct FailureCase {
    const char* name;
    const char* function;
    // For example, TextNotCreated lets the first ACAPI_Element_Create, the polyline, pass and
    // fails the second, the text.
    int callsThatPass;  // of that function before the failing one
    size_t polylines;
    size_t texts;
    size_t links;
    std::vector<std::string> report;
};

// The counts show how far creation got. A failing route-data write keeps the polyline alone.
// NotLinked keeps the polyline and the text with no link. NotObserved keeps all three, because the
// observer is attached last.
const FailureCase Failures[] = {
    {"PolylineNotCreated", "ACAPI_Element_Create", 0, 0, 0, 0,
     {"ZR_Element::CreateElement->ACAPI_Element_Create error: -2130313215",
      "An error occured during the egresspath creating process!"}},
    {"PolylineInputFails", "HostInterfaceRequest:IPOL", 0, 0, 0, 0,
     {"ZR_Egresspath::GetPoly Error: -2130313215", "An error occured during the egresspath creating process!"}},
    {"TextNotCreated", "ACAPI_Element_Create", 1, 1, 0, 0,
     {"ZR_Element::CreateElement->ACAPI_Element_Create error: -2130313215",
      "Error during the label creation process. (-2130313215)",
      "An error occured during the egresspath creating process!"}},
    {"RouteDataNotWritten", "ACAPI_Element_SetUserData", 0, 1, 0, 0,
     {"ZR_UserData::SetUserData : ACAPI_Element_SetUserData error : -2130313215",
      "An error occured during the egresspath creating process!"}},
    // The new polyline's links cannot be read: it stays without route data or text.
    {"LinksNotRead", "HostGetElementLinks", 0, 1, 0, 0, {"An error occured during the egresspath creating process!"}},
    {"NotLinked", "HostLinkElements", 0, 1, 1, 0, {"An error occured during the egresspath creating process!"}},
    {"NotObserved", "HostAttachElementObserver", 0, 1, 1, 1, {"An error occured during the egresspath creating process!"}},
};

class CreateFailing : public EgresspathTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(CreateFailing, ShowsTheCreationAlertAndKeepsWhatWasMade)
{
    const FailureCase& c = GetParam();
    // The first call queues the calls that pass with NoError, then the failing one is queued after
    // them, so the failure falls on call number callsThatPass + 1.
    host->FailNext(c.function, NoError, c.callsThatPass);
    host->FailNext(c.function, APIERR_GENERAL);
    RunScript(CreateScript({{{0, 0}, {10, 0}}, 5.0}));
    EXPECT_EQ(ElementsOf(HostPolyLineID).size(), c.polylines);
    EXPECT_EQ(ElementsOf(HostTextID).size(), c.texts);
    EXPECT_EQ(State().links.size(), c.links);
    EXPECT_EQ(ReportTexts(), c.report);
    // Whatever step fails, the creation alert is shown exactly once.
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{"An error occured during the egresspath creating process!"});
}

INSTANTIATE_TEST_SUITE_P(Failures, CreateFailing, testing::ValuesIn(Failures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EgresspathTest, ATextWhoseWidthTheHostCannotTellGetsWidthZero)
{
    // When the host cannot measure the text, TextWidth gives 0, and creation goes on without a
    // report.
    host->FailNext("HostUtilityRequest:GTLL", APIERR_BADINDEX);
    CreateRoute({{{0, 0}, {10, 0}}, 5.0});
    ExpectScriptDone();
    EXPECT_TRUE(ReportTexts().empty());
    EXPECT_EQ(TextOf(OnlyText()), "15.00");
    EXPECT_EQ(Element(OnlyText()).record.text.width, 0.0);
}

}  // namespace
}  // namespace egresstest
