/*
 * Turns dialog states into readable log lines and keeps a record of closed dialogs. DescribeDialog
 * writes a header with the dialog's scripted name and how it closed. It then writes one line per
 * item with its value and flags, followed by any list rows or tree items, sending each line to a
 * sink that either the log or a vector collects. DialogRecords logs openings, describes every
 * closing and keeps the state with its name when the host keeps every record or the dialog is
 * modal. LastClosed and LastClosedTab then look these states up, newest first.
 */
#include "DialogRecords.hpp"

#include <cstdio>
#include <unordered_map>

#include "DG/DGPanel.hpp"

namespace sim {
namespace {

std::string Quoted(const GS::UniString& text) { return "\"" + text.ToUtf8() + "\""; }

// Up to ten significant digits without trailing zeros: 2.5 gives 2.5, 3.0 gives 3 and 1e-12 gives
// 1e-12.
std::string Number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// Palettes and tab pages get fixed words. A callback-run dialog reports the close box or the item
// number held in result, and any other dialog reports OK only when result is Accept. Example: a
// callback dialog closed by item 4 without a scripted answer gives "closed with item 4 (no
// scripted answer)".
std::string Closing(const DG::DialogState& dialog)
{
    if (dialog.kind == HostDialogKind::Palette)
        return "hidden";
    if (dialog.kind == HostDialogKind::TabPage)
        return "closed";
    std::string how;
    if (dialog.runByCallback)
        how = dialog.result == DG_CLOSEBOX ? "the close box" : "item " + std::to_string(dialog.result);
    else
        how = dialog.result == DG::ModalDialog::Accept ? "OK" : "Cancel";
    return "closed with " + how + (dialog.closedByUserAnswer ? "" : " (no scripted answer)");
}

std::string ItemValue(const DG::ItemState& item)
{
    switch (item.kind) {
        case HostItemKind::CheckBox:
        case HostItemKind::IconPushCheck:
        case HostItemKind::RadioButton:
        case HostItemKind::IconPushRadio:
            // Check and radio kinds count as on for any non-zero value.
            return Quoted(item.text) + (item.value != 0.0 ? " on" : " off");
        case HostItemKind::PopUp:
            // Example: a pop-up showing Debug as entry 3 of 5 gives "Debug" (3 of 5).
            return Quoted(DG::ShownText(item)) + " (" + Number(item.value) + " of " +
                   std::to_string(item.entries.size()) + ")";
        case HostItemKind::IntEdit:
        case HostItemKind::RealEdit:
        case HostItemKind::LengthEdit:
        case HostItemKind::AngleEdit:
        case HostItemKind::SpinEdit:
        case HostItemKind::DateControl:
        case HostItemKind::UserControl:
            return "= " + Number(item.value);
        case HostItemKind::Icon:
        case HostItemKind::Picture:
            return "image " + std::to_string(item.imageId);
        case HostItemKind::UserItem:
            return item.hasBackground ? "colour " + std::to_string(item.background[0]) + "," +
                                            std::to_string(item.background[1]) + "," + std::to_string(item.background[2])
                                      : std::string();
        case HostItemKind::ListBox:
            return std::to_string(item.list.rows.size()) + " rows";
        case HostItemKind::TreeView:
        case HostItemKind::MultiSelTreeView:
            return std::to_string(item.tree.items.size()) + " items";
        // An empty result makes DescribeDialog leave the value out of the item's line.
        case HostItemKind::Separator:
        case HostItemKind::TabControl:
            return std::string();
        default:
            return Quoted(item.text);
    }
}

void DescribeRows(const DG::ItemState& item, const DescriptionSink& add)
{
    for (size_t r = 0; r < item.list.rows.size(); ++r) {
        const DG::ListBoxRow& row = item.list.rows[r];
        // Rows are numbered from 1, and a cell with an icon shows its icon id in place of its
        // text.
        std::string line = "      row " + std::to_string(r + 1) + ":";
        for (const DG::ListBoxCell& cell : row.cells)
            line += cell.iconId != 0 ? " [icon " + std::to_string(cell.iconId) + "]" : " " + Quoted(cell.text);
        line += " (value " + std::to_string(row.value) + ")";
        if (row.selected)
            line += " selected";
        add(std::move(line));
    }
}

// Items are indented two blanks per level down to indentedLevels; deeper ones keep that indent and
// say their depth, so that the lines of a deep tree take room in proportion to its items.
constexpr size_t indentedLevels = 16;

// The six leading blanks set tree lines below their item line, which starts with four. Example:
// depth 2 gives ten blanks and then "- ", while depth 20 gives thirty-eight blanks and then "-
// [depth 20] ".
std::string TreeItemLead(size_t depth)
{
    if (depth <= indentedLevels)
        return "      " + std::string(depth * 2, ' ') + "- ";
    return "      " + std::string(indentedLevels * 2, ' ') + "- [depth " + std::to_string(depth) + "] ";
}

void DescribeTree(const DG::ItemState& item, const DescriptionSink& add)
{
    // Parents come before their children: each item's depth is its parent's and one.
    std::unordered_map<Int32, size_t> depths;
    for (Int32 id : item.tree.DisplayOrder()) {
        const DG::TreeItemState& node = *item.tree.Find(id);
        // An item whose parent was not met before, such as a root, gets depth 0. If an id repeats,
        // emplace keeps its first depth.
        const auto parent = depths.find(node.parent);
        const size_t depth = parent == depths.end() ? 0 : parent->second + 1;
        depths.emplace(id, depth);
        std::string line = TreeItemLead(depth) + Quoted(node.text);
        // Icons are shown when either of the two is set.
        if (node.icons[0] != 0 || node.icons[1] != 0)
            line += " [icons " + std::to_string(node.icons[0]) + "," + std::to_string(node.icons[1]) + "]";
        if (node.status == DG_TVIS_GRAYED)
            line += " greyed";
        if (node.expanded)
            line += " expanded";
        if (node.selected)
            line += " selected";
        add(std::move(line));
    }
}

}  // namespace

// The resource id a script names the dialog by: its own; for one made without a resource (a
// dialog of tab pages), that of its first tab page, by which a script's actions reach it.
short ScriptedResourceId(const DG::DialogState& dialog)
{
    // Example: a dialog with resource id 0 whose tab pages have ids 0 and 3505 is named 3505. With
    // no such page the result is 0.
    if (dialog.resourceId != 0)
        return dialog.resourceId;
    for (short page : DG::TabPagesOf(dialog.id))
        if (const DG::DialogState* state = DG::FindDialog(page); state != nullptr && state->resourceId != 0)
            return state->resourceId;
    return 0;
}

std::string DialogName(const DG::DialogState& dialog)
{
    // Tab pages are named by their tab title and other dialogs by their dialog title, as in 3505
    // "Chair".
    return std::to_string(ScriptedResourceId(dialog)) + " " + Quoted(dialog.kind == HostDialogKind::TabPage ? dialog.tabTitle
                                                                                                  : dialog.title);
}

std::string DialogQuestion(const DG::DialogState& dialog)
{
    std::string question;
    for (const DG::ItemState& item : dialog.items) {
        // Only visible, enabled static texts count.
        if (item.kind != HostItemKind::StaticText || !item.visible || !item.enabled)
            continue;
        // Each run of blanks, tabs and line breaks becomes one space, and leading ones are
        // dropped. Example: "Save\n  changes?" and "Yes" give "Save changes? Yes".
        for (char c : item.text.ToUtf8()) {
            const bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t';
            if (!space)
                question += c;
            else if (!question.empty() && question.back() != ' ')
                question += ' ';
        }
        if (!question.empty() && question.back() != ' ')
            question += ' ';
    }
    // Drops the space left after the last item.
    while (!question.empty() && question.back() == ' ')
        question.pop_back();
    return question;
}

void DescribeDialog(const DG::DialogState& dialog, const DescriptionSink& add)
{
    const char* what = dialog.kind == HostDialogKind::Palette   ? "[palette] "
                       : dialog.kind == HostDialogKind::TabPage ? "[tab page] "
                                                                : "[dialog] ";
    add(what + DialogName(dialog) + " " + Closing(dialog));
    for (const DG::ItemState& item : dialog.items) {
        std::string line = "    " + std::to_string(item.number) + " " + DG::KindName(item.kind);
        if (std::string value = ItemValue(item); !value.empty())
            line += " " + value;
        // Icons and pictures already show their image in the value, so only other kinds get the
        // tag.
        if (item.imageId != 0 && item.kind != HostItemKind::Icon && item.kind != HostItemKind::Picture)
            line += " [image " + std::to_string(item.imageId) + "]";
        if (!item.enabled)
            line += " [disabled]";
        if (!item.visible)
            line += " [hidden]";
        add(std::move(line));
        if (item.kind == HostItemKind::ListBox)
            DescribeRows(item, add);
        else if (item.kind == HostItemKind::TreeView || item.kind == HostItemKind::MultiSelTreeView)
            DescribeTree(item, add);
    }
}

std::vector<std::string> DescribeDialog(const DG::DialogState& dialog)
{
    std::vector<std::string> lines;
    DescribeDialog(dialog, [&lines](std::string line) { lines.push_back(std::move(line)); });
    return lines;
}

DialogRecords::DialogRecords(Host& host) : host(host) {}

void DialogRecords::Opened(const DG::DialogState& dialog)
{
    // Tab pages are not logged when they open, and palettes are logged as shown.
    if (dialog.kind == HostDialogKind::TabPage)
        return;
    const char* what = dialog.kind == HostDialogKind::Palette ? "[palette] " : "[dialog] ";
    host.Log().Add(what + DialogName(dialog) + (dialog.kind == HostDialogKind::Palette ? " shown" : " opened"));
}

void DialogRecords::Record(const DG::DialogState& dialog)
{
    // closed and closedNames grow together, so entry i of one matches entry i of the other.
    // Without keepsEveryRecord only modal dialogs are kept, but every closing is still described
    // in the log.
    if (host.Options().keepsEveryRecord || dialog.kind == HostDialogKind::Modal) {
        closed.push_back(dialog);
        closedNames.push_back(DialogName(dialog));
    }
    DescribeDialog(dialog, [this](std::string line) { host.Log().Add(std::move(line)); });
}

const DG::DialogState* DialogRecords::LastClosed(short resourceId) const
{
    // Searching from the back returns the latest closing when a dialog was closed more than once.
    for (auto it = closed.rbegin(); it != closed.rend(); ++it)
        if (it->resourceId == resourceId)
            return &*it;
    return nullptr;
}

const DG::DialogState* DialogRecords::LastClosedTab(const std::string& title) const
{
    // Only tab pages match, and they are kept only when the host keeps every record.
    for (auto it = closed.rbegin(); it != closed.rend(); ++it)
        if (it->kind == HostDialogKind::TabPage && it->tabTitle.ToUtf8() == title)
            return &*it;
    return nullptr;
}

}  // namespace sim
