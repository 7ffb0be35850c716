/*
 * Assembles what hostsim prints about itself: a short usage block and the full help. The help is
 * the usage, then the commands and options, then the script actions, then the worked script
 * examples, joined in that order from raw string literals kept private to this file.
 * ScriptExamples keeps the examples in one static list, and HelpText walks it in order. That order
 * matters: the help says the second example's ticked check box is still ticked for the third,
 * because dialog settings persist between runs.
 */
#include "HelpText.hpp"

namespace hostsim {
namespace {

// Ends with a newline, so the next block can be appended without a separator. The raw literal
// keeps the indentation that lines the second and third forms up under the first, so the spaces
// here are significant.
const char* const usage =
    R"(usage: hostsim import SCENE [--library DIR] [--script FILE] [--unanswered ok|cancel] [OPTIONS]
       hostsim run ADDON [--project FILE] [--script FILE] [--out FILE] [OPTIONS]
       hostsim -h | --help
OPTIONS: --addons DIR  --prefs DIR  --data DIR, or an option of the other command
)";

// Like the block after it, this raw literal opens with a line break right after the opening
// delimiter. After the usage's own final newline, that leaves one blank line between blocks. The
// exit codes described here are the ones main.cpp and StopSignals return: 2 for faults before the
// run, 3 for an add-on, and 128 plus the signal, so 130 for SIGINT, whose number is 2. This text
// is a literal and does not follow changes there on its own, so a changed code needs a matching
// edit here.
const char* const commandsAndOptions = R"(
hostsim runs the add-ons in the simulated host, as a user runs them in the host application.

  import SCENE   Scenova imports the scene file, as when the user opens it in the host, and saves
                 it as a library part; the first line says where parts are saved. The import
                 dialog closes with OK on the stored settings unless the script answers it.
  run ADDON      loads the add-on (a name, such as Eavesline, or the path of a .so file) and plays
                 the script's actions. A name the add-on folder does not hold is answered with
                 the add-ons it does hold. The sources' examples/projects and examples/scripts
                 hold a project and a script for each small add-on (README: "The seven add-ons
                 on example projects").

Options, each with a value, for either command:
  --script FILE           the user's actions (below); without a script the user accepts the
                          import dialog and cancels every other request
  --library DIR           the embedded library, where parts are saved (default: "Embedded Library"
                          in the data folder)
  --project FILE          the project to open: a JSON file of stories, attributes and elements
  --out FILE              writes the project, as the run left it, to FILE in the same form
  --unanswered ok|cancel  how a roll-down dialog (Scenova's import dialog) that the script does
                          not answer closes (default: ok for import, cancel for run); other
                          dialogs left unanswered are cancelled
  --addons DIR            where the add-ons are (default: the build's addons-bin folder)
  --prefs DIR             the add-on preferences, kept from run to run (default:
                          $XDG_CONFIG_HOME/hostsim/preferences, else ~/.config/hostsim/preferences)
  --data DIR              the host's data folder, kept from run to run: the embedded library and
                          the add-ons' data (default: $XDG_DATA_HOME/hostsim, else
                          ~/.local/share/hostsim)
The home folder ~ is $HOME, else (HOME unset or empty) the one of the user's entry in the user
database; without one that exists, set HOME or give --data and --prefs. Preferences that cannot be
saved, or read, are a warning on standard error (a run then starts from the add-on's defaults).
The run's temporary folder is a folder of its own in $TMPDIR (else /tmp), removed when the run
ends, however it ends. A project or script nested more than 32 arrays and objects deep is refused.

Exit codes:
  0  done (import: a library part was saved)
  1  the run failed: a script fault, an error alert, (import) no library part saved, or the --out
     file could not be written; the last line of standard error says why (the alert's text, the
     dialog left unanswered and what it asked, the script fault)
  2  a bad command line, script or project, found before anything runs: a path it names that is
     not there, is a folder where a file is due, or cannot be read; a scene file of a type no
     add-on imports; no home folder for the data and the preferences; a TMPDIR in which the
     run's folder cannot be made
  3  no add-on of that name in the add-on folder (the message names those there, and one whose
     name differs only in case), or one that cannot be loaded
  128 + the signal: the run was stopped (130 Ctrl-C, 143 SIGTERM, 129 SIGHUP); its folder is
     removed, a part being saved is saved whole first, and "hostsim: interrupted" is the last
     line of standard error
A fault found before the run (exit 2 or 3) is one line on standard error.
)";

// The JSON samples in this reference are printed exactly as written, and because this is a raw
// literal their double quotes need no escaping. Each sample sits on its own line, indented under
// its action's description, and a sample that spans lines continues with matching indentation
// inside the literal. Nothing in this file checks this text against what a script may contain, so
// the action names, fields and ranges listed have to be kept in step by hand.
const char* const actions = R"(
A script is a JSON array of actions (or an object with an "actions" array), each an object whose
"do" names its kind. Commands drive the host; the other actions answer the add-on's requests in
order. A request that finds no answer is the user cancelling; an answer of the wrong kind, or one
that no request took, is a script fault. A mistyped field, or a value out of its range (an alert's
button beyond 1 to 3), stops hostsim before anything runs.

An answer or a dialog action marked "optional": true is given only if its request comes: where the
add-on asks something else first, or nothing more, it is passed over without a fault (the line
"[script] passed over" says so). So a script answers a dialog that only some runs show:
                    {"do": "ok", "dialog": 3505, "optional": true}

Dialog actions name their dialog by "dialog" (its resource id: a modal dialog, tab page or palette)
or "tab" (a tab page's title); without either, the innermost open dialog. "item" is the item's
number, as the dialogs printed after a run show it. Dialog settings are kept in the preferences
folder from run to run: clickItem toggles a check box, so the same script run twice turns it back
off; setItem sets it.

Commands of the host:
  menu            runs a menu command ("addon": by name, default the first loaded; "list": the
                  menu's resource id, default its first; "item", default 1)
                    {"do": "menu", "item": 1}
  fileType        opens the file with the add-on that registered its type
                    {"do": "fileType", "path": "scene.obj"}
  undo            undoes the last undo step
                    {"do": "undo"}
Answers to the add-on's requests:
  alert           presses the alert's button (1 to 3; unanswered: its last)
                    {"do": "alert", "button": 2}
  openFile        chooses the file in the open-file dialog
                    {"do": "openFile", "path": "scene.obj"}
  chooseFolder    chooses the folder in the folder chooser
                    {"do": "chooseFolder", "path": "/tmp/parts"}
  stopProcess     presses the process window's stop button
                    {"do": "stopProcess"}
  click           clicks in the plan for a point input ("point"; "element" it hits, "neig",
                  "index"; "escape": true presses ESC)
                    {"do": "click", "point": [2, 1]}
  polygon         draws a polygon for a polygon input ("points" after the start point; "closed";
                  "arcs" from vertex to vertex)
                    {"do": "polygon", "points": [[4, 0], [4, 3]], "closed": true}
  objectSettings  answers the object settings dialog ("button": "OK" or "Cancel"; "parameters" by
                  name; "layer")
                    {"do": "objectSettings", "parameters": {"A": 1.2}}
Dialog and palette actions:
  ok              closes the dialog with its default button
                    {"do": "ok", "dialog": 3505}
  cancel          closes the dialog (or palette) with its close box
                    {"do": "cancel", "dialog": 3505}
  clickItem       clicks a button, toggles a check box, picks a radio item; a spin edit steps by
                  "step" (default 1)
                    {"do": "clickItem", "dialog": 3505, "item": 5}
  setItem         sets a check box or radio item (true or false), a pop-up's entry, a numeric
                  edit (kept in its limits), a spin, date or user control
                    {"do": "setItem", "dialog": 3500, "item": 8, "value": 45}
  typeText        types the text into a text edit (a number into a numeric edit)
                    {"do": "typeText", "dialog": 3500, "item": 2, "text": "Chair"}
  chooseEntry     picks a pop-up's entry by its number ("entry") or its "text"
                    {"do": "chooseEntry", "tab": "Basic Settings", "item": 25, "text": "Debug"}
  selectList      selects a list box's "row" or "rows"
                    {"do": "selectList", "dialog": 32505, "item": 1, "rows": [2, 3]}
  clickList       clicks a list box's "row" in a "column" (or at "x", "y")
                    {"do": "clickList", "dialog": 32505, "item": 1, "row": 2, "column": 1}
  selectTree      selects a tree view's "rows" (in display order from 1) or the rows whose text
                  begins with one of "texts"
                    {"do": "selectTree", "dialog": 3502, "item": 3, "texts": ["Mesh: Cube"]}
  clickTree       clicks a tree view's "row" (or the row of "text")
                    {"do": "clickTree", "dialog": 3502, "item": 3, "row": 1}
  resizeDialog    resizes the dialog by "dh" and "dv" pixels
                    {"do": "resizeDialog", "dialog": 3502, "dh": 40, "dv": 20}
  paletteMessage  the host's "message" to a "palette" (without it, to every palette): "close",
                  "hideBegin" or "hideEnd"
                    {"do": "paletteMessage", "message": "hideBegin"}
What the user does to the project (commands; the add-ons watching it are told):
  placeElement    places an element of "type" over its defaults ("guid", "fields", "memo",
                  "story", "layer" ...)
                    {"do": "placeElement", "type": "polyline",
                     "guid": "9E1F3A60-1A2B-4C3D-8E4F-000000000001",
                     "memo": {"coords": [[0, 0], [4, 0]]}}
  editElement     changes the element's "fields" and "memo"
                    {"do": "editElement", "element": "9E1F3A60-1A2B-4C3D-8E4F-000000000001",
                     "fields": {"pen": 2}}
  moveElement     moves the element "by" [dx, dy]
                    {"do": "moveElement", "element": "9E1F3A60-1A2B-4C3D-8E4F-000000000001",
                     "by": [1, 0]}
  select          sets the selection ("add": true adds to it)
                    {"do": "select", "elements": ["9E1F3A60-1A2B-4C3D-8E4F-000000000001"]}
  deleteElement   deletes the element with its links
                    {"do": "deleteElement", "element": "9E1F3A60-1A2B-4C3D-8E4F-000000000001"}
  projectEvent    raises a project event (by name or number; "param")
                    {"do": "projectEvent", "event": "sideviewRebuilt"}
  openWindow      makes a window current: "floorPlan" or a section line's guid
                    {"do": "openWindow", "window": "floorPlan"}
)";

}  // namespace

// Returns a reference to one list built on the first call. A function-local static is initialised
// once, even when first calls run concurrently, and lives until the program exits, so the
// reference and the const char pointers inside it stay valid. Each entry pairs a task, worded to
// follow "to " in the help, with the script text shown for it.
const std::vector<ScriptExample>& ScriptExamples()
{
    // Continuation lines are pre-indented for the layout HelpText gives them. A task's second line
    // starts with four spaces. A script's second line starts with seven: after the six spaces
    // HelpText puts before the script, the first line's "[" is at column 7 and its "{" at column
    // 8, and seven spaces put the next "{" at column 8 as well. Every script ends with the
    // optional ok on dialog 3505, so each one runs whether or not an earlier import left a part of
    // that name.
    static const std::vector<ScriptExample> examples = {
        {"import again and again: answer the Library Part Exists dialog (3505), which the import shows\n"
         "    when a part of its name is in the library already, with Ok on the choice it opens with,\n"
         "    Overwrite; a first import, which does not show it, passes the answer over",
         R"([{"do": "ok", "dialog": 3505, "optional": true}])"},
        {"tick Force Triangulation (item 5 of the import dialog's page 3500)",
         "[{\"do\": \"setItem\", \"dialog\": 3500, \"item\": 5, \"value\": true},\n"
         "       {\"do\": \"ok\", \"dialog\": 3505, \"optional\": true}]"},
        {"rename the part, its Library Object name (item 2 of page 3500)",
         "[{\"do\": \"typeText\", \"dialog\": 3500, \"item\": 2, \"text\": \"Box\"},\n"
         "       {\"do\": \"ok\", \"dialog\": 3505, \"optional\": true}]"},
    };
    return examples;
}

// Converts the usage literal to a string; the help starts from the same literal, so the usage text
// is identical in both.
std::string UsageText() { return usage; }

std::string HelpText()
{
    // Starting from std::string(usage) makes every + a string concatenation; adding one char
    // pointer to another would not compile. The closing paragraph introduces the examples below,
    // and its claim that the third keeps the second's tick relies on the list keeping this order.
    std::string text =
        std::string(usage) + commandsAndOptions + actions +
        "\nExamples of `hostsim import examples/scenes/cube.obj --script FILE`, FILE holding what the user\n"
        "does. Each answers the Library Part Exists dialog if it comes, so that they run one after another,\n"
        "and again. Dialog settings persist from one example to the next, as from run to run: after the\n"
        "second, Force Triangulation stays ticked for the third (and for every import until a script\n"
        "unticks it):\n";
    // Each example becomes "  - to TASK:" followed, on the next line after six spaces, by its
    // script; the first prints as "  - to import again and again: ..." and then its one-line
    // array.
    for (const ScriptExample& example : ScriptExamples())
        text += std::string("  - to ") + example.task + ":\n      " + example.script + "\n";
    return text;
}

}  // namespace hostsim
