/*
 * Defines a test add-on for the toolkit frame: one identity with two commands and a start hook,
 * and a resource module of strings and three dialogs. ZR_ThisAddOn and AddOnResources give the
 * frame either these built-in tables or whatever UseIdentity last set, so tests can swap them per
 * case. The preference record TestPrefs loads itself in its constructor through GetData. The first
 * command and the start hook both depend on that load.
 */
#include "ToolkitTestAddOn.hpp"

#include <cstring>
#include <string>

#include "ZR_Report.hpp"

namespace toolkittest {

// Stacks items in rows 25 units apart, each 20 tall and running from 10 to 200 across; number 3
// gives {10, 85, 200, 105}.
HostResDialogItem Item(Int16 number, HostItemKind kind, const char* text)
{
    HostResDialogItem item;
    item.number = number;
    item.kind = kind;
    item.rect = {10, 10 + 25 * number, 200, 30 + 25 * number};
    item.text = text;
    return item;
}

namespace {

// Set only by UseIdentity. While null, the two lookups at the end of the file fall back to the
// built-in tables.
const ZR_AddOnIdentity* chosenIdentity = nullptr;
const HostResourceModule* chosenResources = nullptr;

// Command 1: the preference record life cycle inside an undoable step, as a settings command
// does it: build (and so load) the record, change it, store it.
void CountRuns()
{
    // Constructing the record loads it, so the count starts from the stored value. SaveData then
    // stores the incremented value, and the report shows the new count.
    TestPrefs prefs;
    prefs.block.count += 1;
    prefs.SaveData();
    ZR_ReportError("runs: %d", static_cast<int>(prefs.block.count));
}

GSErrCode StartBuildsPreferences()
{
    // The record is built only for its constructor, which calls GetData, so the load happens when
    // the add-on starts.
    TestPrefs prefs;
    return NoError;
}

HostResDialog SettingsDialog()
{
    return {32540,
            HostDialogKind::Modal,
            "Toolkit Settings",
            300,
            200,
            false,
            {Item(1, HostItemKind::Button, "OK"), Item(2, HostItemKind::Button, "Cancel"),
             Item(3, HostItemKind::Button, "Object Settings..."), Item(4, HostItemKind::PopUp),
             Item(5, HostItemKind::UserControl), Item(6, HostItemKind::PopUp), Item(7, HostItemKind::RealEdit, "0")}};
}

HostResDialog PaletteResource()
{
    return {32505, HostDialogKind::Palette, "Toolkit Palette", 160, 150, false, {Item(1, HostItemKind::Button, "Refresh")}};
}

const ZR_AddOnIdentity OwnIdentity{
    .addOnType = HostAddOn_Command,
    .menuPositionCode = 13,
    .commands = {{1, "Count Runs", CountRuns}, {2, nullptr, WriteCommand2}},
    .start = StartBuildsPreferences,
};

const HostResourceModule OwnResources{
    {0x51424B31, 0x00000101},
    {
        {32000, {"Toolkit Test", "Quillbrook: Exercises the add-on toolkit."}},
        {32500, {"Toolkit Test", "Count Runs^32100", "Write^32101"}},
        {32520, {"Toolkit Test", "Counts its runs.", "Writes a line."}},
        {32522,
         {"100% sure: %s %d", "plain message", "", "", "", "", "", "", "", "", "", "",
          "%s object of ArchiCAD is not found. Maybe is not loaded. Try to locate them by using the Find Objects menu.",
          "GUTTER"}},
    },
    {InfoDialog(ZR_NotifyLayout::OkOnly), SettingsDialog(), PaletteResource()},
};

}  // namespace

HostResDialog InfoDialog(ZR_NotifyLayout layout)
{
    HostResDialog dialog{ZR_DlgNotify::ResourceId, HostDialogKind::Modal, "Info...", 330, 130, false, {}};
    dialog.items.push_back(Item(1, HostItemKind::Button, "OK"));
    if (layout == ZR_NotifyLayout::OkCancel)
        dialog.items.push_back(Item(2, HostItemKind::Button, "Cancel"));
    // Static text follows the buttons. OkOnly puts it at 2, the checkbox at 3 and the separator at
    // 4; OkCancel shifts each of them by one.
    const Int16 text = static_cast<Int16>(dialog.items.size() + 1);
    dialog.items.push_back(Item(text, HostItemKind::StaticText));
    dialog.items.push_back(Item(text + 1, HostItemKind::CheckBox, "Do not show this message again."));
    dialog.items.push_back(Item(text + 2, HostItemKind::Separator));
    return dialog;
}

void UseIdentity(const ZR_AddOnIdentity* identity, const HostResourceModule* resources)
{
    // Each pointer is kept separately, so a null for one restores only that table.
    chosenIdentity = identity;
    chosenResources = resources;
}

void WriteCommand1() { ZR_ReportError("command 1"); }
void WriteCommand2() { ZR_ReportError("command 2"); }
void WriteCommand3() { ZR_ReportError("command 3"); }

TestPrefs::TestPrefs() : ZR_AddOnData(&block, sizeof block, ZR_AddOnDataVersion) { GetData(); }

void TestPrefs::SetDefaults()
{
    // Resetting the whole block first zeroes the head and the padding bytes before the three
    // fields get their defaults.
    block = TestPrefsBlock{};
    block.count = 0;
    block.flag = 1;
    block.length = 2.5;
}

}  // namespace toolkittest

const ZR_AddOnIdentity& ZR_ThisAddOn()
{
    // Answers the identity set by UseIdentity if there is one, otherwise the add-on's own.
    return toolkittest::chosenIdentity != nullptr ? *toolkittest::chosenIdentity : toolkittest::OwnIdentity;
}

const HostResourceModule& AddOnResources()
{
    return toolkittest::chosenResources != nullptr ? *toolkittest::chosenResources : toolkittest::OwnResources;
}
