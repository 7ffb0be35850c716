// Every kind of script action the host knows, with the fields each reads and their types (and
// ranges, where they are known before the run: an alert's button, a palette message), in one
// table. A script is checked against it when it is read, so that a mistyped field is a malformed
// script (named by the action's place and kind) before anything runs, and the code that carries
// out an action can read its fields without guarding each one.
#pragma once
#include <string>
#include <vector>

#include "ScriptedUser.hpp"

namespace sim {

// Empty when the action is an object of a known kind whose fields have the types that kind
// reads; else why not (without the action's place).
std::string CheckScriptAction(const Action& action);

// Every kind of action a script may hold, in alphabetical order.
std::vector<std::string> ScriptActionKinds();

}  // namespace sim
