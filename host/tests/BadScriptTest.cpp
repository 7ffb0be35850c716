// Scripts with actions whose fields have the wrong type or range: hostsim refuses them before
// anything runs, with exit 2 and the action's place and kind, and never ends by a signal.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CasePrinting.hpp"
#include "HostsimRun.hpp"
#include "QbTesting.hpp"
#include "ScriptActions.hpp"

namespace {

using qbtest::PrintTo;

// One malformed script and what hostsim must say about it. `name` becomes the test name through
// the lambda at instantiation, and `named` is a piece of text the refusal must contain. Both the
// file test and the Push test read this struct.
struct BadScript {
    const char* name;
    const char* script;
    const char* named;  // what the message must hold
};

// The faulty action is always the last entry of each script, because the Push test pushes only
// `actions.back()`. Where a good action comes first, as in NumericFilePath or ActionNotAnObject,
// `named` checks that the reported place is "action 2". The ranges show by contrast with the good
// list: alert button 0 and 7 fail while 2 and 3 pass, and story 65536 fails while story 0 passes.
const BadScript badScripts[] = {
    {"TextMenuItem", R"([{"do": "menu", "item": "x"}])", R"(action 1: "menu": "item")"},
    {"MenuListBeyond16Bits", R"([{"do": "menu", "list": 99999}])", R"("menu": "list": 99999)"},
    {"FractionalMenuItem", R"([{"do": "menu", "item": 1.5}])", R"("menu": "item")"},
    {"NumericAddOnName", R"([{"do": "menu", "addon": 7}])", R"("menu": "addon")"},
    {"NumericFilePath", R"([{"do": "menu"}, {"do": "fileType", "path": 3}])", R"(action 2: "fileType": "path")"},
    {"NumericOpenFilePath", R"([{"do": "openFile", "path": 12}])", R"("openFile": "path")"},
    {"HugeAlertButton", R"([{"do": "alert", "button": 1e10}])", R"("alert": "button")"},
    {"AlertButtonSeven", R"([{"do": "alert", "button": 7}])", R"("alert": "button": an alert has buttons 1 to 3, not 7)"},
    {"AlertButtonZero", R"([{"do": "alert", "button": 0}])", R"("alert": "button")"},
    {"OptionalAsText", R"([{"do": "ok", "dialog": 3505, "optional": "yes"}])", R"("ok": "optional")"},
    {"UnknownPaletteMessage", R"([{"do": "paletteMessage", "message": "hide"}])",
     R"("paletteMessage": "message": close, hideBegin or hideEnd is expected)"},
    {"TextDialogId", R"([{"do": "clickItem", "dialog": "x", "item": 1}])", R"("clickItem": "dialog")"},
    {"TextListRows", R"([{"do": "selectList", "item": 1, "rows": "2"}])", R"("selectList": "rows")"},
    {"ListRowBeyond16Bits", R"([{"do": "selectList", "item": 1, "rows": [1, 70000]}])", "entry 2"},
    {"InfiniteSetValue", R"([{"do": "setItem", "item": 1, "value": "1e999"}])", R"("setItem": "value")"},
    {"PointOfText", R"([{"do": "click", "point": "here"}])", R"("click": "point")"},
    {"PointOfFourNumbers", R"([{"do": "click", "point": [1, 2, 3, 4]}])", R"("click": "point")"},
    {"PolygonArcOfManyTurns",
     R"([{"do": "polygon", "points": [[1, 0], [1, 1]], "arcs": [{"from": 1, "to": 2, "angle": 2e9}]}])",
     "one turn"},
    {"EscapeAsText", R"([{"do": "polygon", "escape": "yes"}])", R"("polygon": "escape")"},
    {"TextPaletteId", R"([{"do": "paletteMessage", "message": "close", "palette": "p"}])", R"("palette")"},
    {"PlaceWithoutType", R"([{"do": "placeElement", "fields": {}}])", R"("placeElement" needs "type")"},
    {"FieldsAsList", R"([{"do": "placeElement", "type": "text", "fields": []}])", R"("placeElement": "fields")"},
    {"StoryBeyond16Bits", R"([{"do": "placeElement", "type": "text", "story": 65536}])", R"("story": 65536)"},
    {"MoveByText", R"([{"do": "moveElement", "element": "x", "by": "far"}])", R"("moveElement": "by")"},
    {"SelectNumbers", R"([{"do": "select", "elements": [1, 2]}])", R"("select": "elements")"},
    {"NegativeProjectEvent", R"([{"do": "projectEvent", "event": -1}])", R"("projectEvent": "event")"},
    {"UnknownKind", R"([{"do": "clikItem", "item": 1}])", R"(no action "clikItem")"},
    {"ActionNotAnObject", R"([{"do": "menu"}, 5])", "action 2"},
    {"KindNotAText", R"([{"do": 5}])", "action 1"},
};

// Holds no state of its own; each instance runs one entry of `badScripts`.
class BadScripts : public testing::TestWithParam<BadScript> {};

TEST_P(BadScripts, AreRefusedWithExitTwoNamingTheAction)
{
    qbtest::TempFolder temp;
    const BadScript& c = GetParam();
    // The file is always named script.json, so the check below can look for that name in the
    // refusal line.
    auto script = qbtest::WriteFile(temp / "script.json", c.script);
    auto result =
        RunHostsim("run " + qbtest::TestAddOnPath("HostTestAddOn").string() + " --script " + script.string(), temp.Path());
    // Streaming `result.output` prints what hostsim said when a check fails. A refusal must come
    // as exit code 2, not as a crash by a signal.
    EXPECT_FALSE(result.signalled) << result.output;
    EXPECT_EQ(result.exitCode, 2) << result.output;
    // The first check ties the message to the file; the second ties it to the action's place, kind
    // or field given in `named`.
    EXPECT_NE(result.output.find("script.json: malformed script"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(c.named), std::string::npos) << result.output;
    // Nothing of the script ran.
    EXPECT_EQ(result.output.find("[menu]"), std::string::npos) << result.output;
}

// Test names come from `name`, so each must be unique and made only of letters and digits, as
// gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Fields, BadScripts, testing::ValuesIn(badScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// Tests and drivers that queue actions one at a time get the same check.
TEST(ScriptActions, PushRefusesWhatAScriptFileWould)
{
    // One user is shared by every case, so a partly queued refusal would show up in the IsEmpty
    // check after the loop.
    sim::ScriptedUser user;
    for (const BadScript& c : badScripts) {
        // The whole script is parsed, but only the last, faulty action is pushed. The action
        // before it may be good and would be queued.
        nlohmann::json actions = nlohmann::json::parse(c.script);
        const nlohmann::json& last = actions.back();
        // Push must refuse by throwing std::invalid_argument. `c.name` names the case that failed.
        EXPECT_THROW(user.Push(last), std::invalid_argument) << c.name;
    }
    // Every push was refused, so nothing was queued.
    EXPECT_TRUE(user.IsEmpty());
}

TEST(ScriptActions, WellFormedActionsOfEveryKindPass)
{
    // Edge values that must pass: list 32500, a negative arc angle within one turn, neig as text
    // or as a number, projectEvent given as a number or a name, an empty elements array, and
    // optional set to true or false.
    const char* good[] = {
        R"({"do": "menu", "addon": "Roomtag", "list": 32500, "item": 2})",
        R"({"do": "fileType", "path": "scene.obj"})",
        R"({"do": "undo"})",
        R"({"do": "alert", "button": 2})",
        R"({"do": "alert", "button": 3, "optional": true})",
        R"({"do": "ok", "dialog": 3505, "optional": true})",
        R"({"do": "stopProcess", "optional": false})",
        R"({"do": "click", "point": [1.5, -2, 3], "neig": "roofEdge", "index": 2})",
        R"({"do": "click", "element": "x", "neig": 18})",
        R"({"do": "polygon", "points": [[0, 0], [1e7, 0]], "closed": true, "arcs": [{"from": 1, "to": 2, "angle": -6.28}]})",
        R"({"do": "objectSettings", "button": "OK", "parameters": {"A": 1}, "layer": 2})",
        R"({"do": "setItem", "dialog": 32540, "item": 9, "value": true})",
        R"({"do": "chooseEntry", "tab": "Basic Settings", "item": 25, "text": "Debug"})",
        R"({"do": "selectTree", "item": 3, "rows": [2, 3], "texts": ["Mesh"]})",
        R"({"do": "clickTree", "item": 3, "text": "Mesh: Chair"})",
        R"({"do": "clickList", "item": 1, "row": 2, "column": 1, "x": 15})",
        R"({"do": "resizeDialog", "dh": -40, "dv": 20})",
        R"({"do": "paletteMessage", "message": "hideBegin", "palette": 32505})",
        R"({"do": "placeElement", "type": "text", "story": 0, "fields": {}, "memo": {}})",
        R"({"do": "projectEvent", "event": 33554432, "param": 0})",
        R"({"do": "projectEvent", "event": "sideviewRebuilt"})",
        R"({"do": "openWindow", "window": "floorPlan"})",
        R"({"do": "select", "elements": [], "add": true})",
    };
    // CheckScriptAction returns an empty string for an accepted action; a non-empty result is the
    // refusal message, which the failure output prints along with the action.
    for (const char* action : good)
        EXPECT_EQ(sim::CheckScriptAction(nlohmann::json::parse(action)), "") << action;
}

}  // namespace
