// The scripted user's actions on dialogs and palettes (the action shapes are listed at the top of
// DialogBackend.cpp): which dialog an action addresses, and doing it through DG::User.
#pragma once
#include <string>

#include "../ScriptedUser.hpp"

namespace sim {

// True for the kinds of action that act on a dialog's items or on the dialog.
bool IsDialogGesture(const std::string& kind);
// The kinds that may also act on a palette while no command runs.
const std::vector<std::string>& PaletteGestureKinds();

struct GestureTarget {
    short dialId = 0;   // the dialog, tab page or palette addressed
    std::string error;  // why none was found
};

// The open dialog the action addresses: "dialog" (a resource id) or "tab" (a tab title); without
// either, the innermost running modal dialog.
GestureTarget ResolveGestureTarget(const Action& action);

// Does the action on the dialog; answers an empty text, or why it was refused or malformed.
std::string ApplyGesture(const Action& action, short dialId);

}  // namespace sim
