// The dialog library's backend in the simulated host: the scripted user answers alerts,
// choosers, modal dialogs and palettes.
//
// Script actions (each an object with "do"):
//   {"do": "alert", "button": 2}                         the alert's button (1 to 3)
//   {"do": "openFile", "path": "scene.obj"}              the open-file dialog's choice
//   {"do": "chooseFolder", "path": "/some/folder"}       the folder chooser's choice
// Actions on a dialog's items, addressed by "dialog": resource id (a modal dialog, tab page or
// palette) or "tab": tab title; without an address, the innermost running modal dialog:
//   {"do": "clickItem", "dialog": 3505, "item": 4}       button, check box (toggles), radio item;
//                                                         on a spin edit "step" (default 1)
//   {"do": "setItem", "dialog": 32540, "item": 9, "value": 2.5}
//                                                         check/radio (true/false), pop-up entry,
//                                                         numeric edit (kept in its limits), spin,
//                                                         date and user controls
//   {"do": "typeText", "dialog": 3505, "item": 7, "text": "Chair"}   text edit (numeric edits: a number)
//   {"do": "chooseEntry", "tab": "Basic Settings", "item": 25, "entry": 3}   or "text": "Debug"
//   {"do": "selectList", "dialog": 32505, "item": 1, "row": 2}       or "rows": [2]
//   {"do": "clickList", "dialog": 32505, "item": 1, "row": 2, "column": 1}   or "x": 15 ("y")
//   {"do": "selectTree", "dialog": 3502, "item": 3, "rows": [2, 3]}  rows in display order from 1,
//                                                         or "texts": ["Mesh: Chair"] (text begins with)
//   {"do": "clickTree", "dialog": 3502, "item": 3, "row": 2}         or "text": "Mesh: Chair"
//   {"do": "resizeDialog", "dialog": 3502, "dh": 40, "dv": 20}
//   {"do": "ok", "dialog": 32540}                        the default button (item 1)
//   {"do": "cancel", "dialog": 32540}                    the close box (a palette: its close box)
// A palette takes these actions between commands; the host's messages to palettes:
//   {"do": "paletteMessage", "message": "hideBegin", "palette": 32505}   "close", "hideBegin",
//                                                         "hideEnd"; without "palette": every palette
// A modal dialog takes the actions addressed to it (or its tab pages) in order; it closes with
// Cancel when the script's next action is not for it. With the host option
// acceptUnansweredRollDowns, a roll-down dialog that the script does not address (no more
// actions, a command next, or an action for a dialog not open yet) closes with OK instead.
// Otherwise an optional action ("optional": true) for another dialog is passed over, and the
// dialog looks at the action after it. An action on a hidden or disabled item, or one the item
// does not take, is refused and recorded as a script fault.
#include "../AddOn.hpp"
#include "../Backends.hpp"
#include "../Host.hpp"
#include "DialogRecords.hpp"
#include "PaletteWindows.hpp"
#include "ScriptedGestures.hpp"

namespace sim {
namespace {

class DialogBackend final : public DG::Backend {
public:
    explicit DialogBackend(Host& host) : host(host)
    {
        DG::ResetUnits();
        host.Get<DialogRecords>();
        host.Get<PaletteWindows>();
        for (const std::string& kind : PaletteGestureKinds())
            host.AddDriver(kind, [](Host& h, const Action& action) { ActOnPalette(h, action); });
    }

    short Alert(const DG::AlertRequest& request) override
    {
        AlertRecord record;
        record.kind = request.kind;
        record.title = request.title.ToUtf8();
        record.largeText = request.largeText.ToUtf8();
        record.smallText = request.smallText.ToUtf8();
        for (const GS::UniString* button : {&request.button1, &request.button2, &request.button3})
            if (!button->IsEmpty())
                record.buttons.push_back(button->ToUtf8());
        short buttonCount = static_cast<short>(record.buttons.size() == 0 ? 1 : record.buttons.size());
        record.answer = buttonCount;  // an unanswered alert is dismissed with its last button
        if (auto action = host.User().Take("alert", "alert \"" + record.title + "\"")) {
            int button = action->value("button", 1);
            if (button < 1 || button > buttonCount)
                host.User().RecordFault("alert \"" + record.title + "\": no button " + std::to_string(button));
            else
                record.answer = static_cast<short>(button);
            record.scripted = true;
        }
        host.Log().Add("[alert] " + record.title + ": " + record.largeText +
                                   (record.smallText.empty() ? "" : " / " + record.smallText));
        host.Alerts().push_back(record);
        return record.answer;
    }

    bool GetOpenFile(const DG::OpenFileRequest& request, IO::Location* chosen) override
    {
        ChooserRecord record{"openFile", request.title.ToUtf8(), {}, {}};
        for (const DGTypePopupItem& filter : request.filters) {
            char code[5] = {char(filter.macType >> 24), char(filter.macType >> 16), char(filter.macType >> 8),
                            char(filter.macType), 0};
            record.filters.push_back(filter.text.ToUtf8() + "|" + filter.extensions.ToUtf8() + "|" + code);
        }
        bool confirmed = false;
        if (auto action = host.User().Take("openFile", "open-file dialog \"" + record.title + "\"")) {
            record.chosen = action->value("path", std::string());
            confirmed = !record.chosen.empty();
            if (confirmed)
                *chosen = IO::Location(record.chosen.c_str());
        }
        host.Choosers().push_back(record);
        return confirmed;
    }

    bool BrowseForFolder(const GS::UniString& title, IO::Location* chosen) override
    {
        ChooserRecord record{"chooseFolder", title.ToUtf8(), {}, {}};
        bool confirmed = false;
        if (auto action = host.User().Take("chooseFolder", "folder chooser \"" + record.title + "\"")) {
            record.chosen = action->value("path", std::string());
            confirmed = !record.chosen.empty();
            if (confirmed)
                *chosen = IO::Location(record.chosen.c_str());
        }
        host.Choosers().push_back(record);
        return confirmed;
    }

    void RunModal(short dialId) override
    {
        while (const DG::DialogState* dialog = DG::FindDialog(dialId)) {
            if (!dialog->visible || DG::IsCloseRequested(dialId))
                return;
            const Action* next = host.User().Peek();
            GestureTarget target;
            if (next != nullptr && IsDialogGesture(ScriptedUser::KindOf(*next)))
                target = ResolveGestureTarget(*next);
            if (next == nullptr || target.dialId == 0 || DG::RootDialogOf(target.dialId) != dialId) {
                if (AcceptsUnanswered(*dialog, next, target) && DG::User::Accept(dialId).empty())
                    continue;
                if (host.User().PassOverOptional())
                    continue;
                // Not for this dialog: the user leaves it (a fault unless the user went on to a command).
                host.User().Take("dialog answer", "dialog " + DialogName(*dialog));
                return;
            }
            Action action = *host.User().PopFront();
            if (std::string refused = ApplyGesture(action, target.dialId); !refused.empty())
                host.User().RecordFault(action.dump() + ": " + refused);
        }
    }

    void DialogOpened(const DG::DialogState& dialog) override { host.Get<DialogRecords>().Opened(dialog); }
    void DialogClosed(const DG::DialogState& dialog) override { host.Get<DialogRecords>().Record(dialog); }
    void Fault(const std::string& text) override { host.User().RecordFault("dialog library: " + text); }

    const HostResourceModule* CallerResources() override
    {
        AddOn* active = host.ActiveAddOn();
        return active == nullptr ? nullptr : active->resources;
    }

private:
    // The user leaves the dialog with OK: the option asks for it, the dialog is a roll-down (a
    // modal dialog that the host's libraries describe themselves) and the script does not address
    // it: it has no more actions, goes on to a command, or acts on a dialog that is not open yet.
    bool AcceptsUnanswered(const DG::DialogState& dialog, const Action* next, const GestureTarget& target) const
    {
        if (!host.Options().acceptUnansweredRollDowns || dialog.kind != HostDialogKind::Modal ||
            dialog.runByCallback || DG::DialogModule(dialog.id) != nullptr)
            return false;
        if (next == nullptr)
            return true;
        const std::string kind = ScriptedUser::KindOf(*next);
        return host.User().IsDriverKind(kind) || (IsDialogGesture(kind) && target.dialId == 0);
    }

    // A palette action between commands, run as the palette's add-on.
    static void ActOnPalette(Host& host, const Action& action)
    {
        GestureTarget target = ResolveGestureTarget(action);
        if (target.dialId == 0) {
            if (!host.User().PassOver(action))
                host.User().RecordFault(action.dump() + ": " + target.error);
            return;
        }
        std::string refused;
        RunAsOwnerOf(host, target.dialId, "a palette action", [&] { refused = ApplyGesture(action, target.dialId); });
        if (!refused.empty())
            host.User().RecordFault(action.dump() + ": " + refused);
    }

    Host& host;
};

}  // namespace

std::unique_ptr<DG::Backend> MakeDialogBackend(Host& host) { return std::make_unique<DialogBackend>(host); }

}  // namespace sim
