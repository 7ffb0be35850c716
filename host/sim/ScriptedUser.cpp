/*
 * Keeps the scripted user's queue of actions and hands them out to the add-on's requests. Push and
 * PushScript run CheckScriptAction on every action before queueing it, so only actions that pass
 * are queued. Take serves a request that expects an answer: it drops optional answers of other
 * kinds, stops at a driver kind, and otherwise records a fault. Whenever Take finds no fitting
 * answer, it adds the request to the cancelled list. TakeIf takes without ever recording a fault,
 * and PassOver reports each skipped optional answer through the note sink.
 */
#include "ScriptedUser.hpp"

#include <stdexcept>

#include "JsonDocument.hpp"
#include "ScriptActions.hpp"

namespace sim {

std::string ScriptedUser::KindOf(const Action& action)
{
    if (!action.is_object())
        return {};
    auto found = action.find("do");
    // A missing or non-text "do" gives an empty kind, which CheckScriptAction reports as
    // malformed.
    return found != action.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool ScriptedUser::IsOptional(const Action& action)
{
    if (!action.is_object())
        return false;
    auto found = action.find("optional");
    // Only a boolean true counts; any other value leaves the action required.
    return found != action.end() && found->is_boolean() && found->get<bool>();
}

bool ScriptedUser::PassOver(const Action& action)
{
    if (!IsOptional(action))
        return false;
    if (noteSink)
        noteSink("[script] passed over, its request did not come: " + action.dump());
    return true;
}

bool ScriptedUser::PassOverOptional()
{
    if (queue.empty() || !PassOver(queue.front()))
        return false;
    queue.pop_front();
    return true;
}

void ScriptedUser::Push(Action action)
{
    if (std::string fault = CheckScriptAction(action); !fault.empty())
        throw std::invalid_argument(fault + ": " + action.dump());
    queue.push_back(std::move(action));
}

void ScriptedUser::PushScript(std::istream& text) { PushScript(ReadJsonDocument(text)); }

void ScriptedUser::PushScript(const nlohmann::json& script)
{
    const nlohmann::json* actions = &script;
    if (script.is_object()) {
        auto found = script.find("actions");
        if (found == script.end())
            throw std::invalid_argument("the script object has no \"actions\" array");
        actions = &*found;
    }
    if (!actions->is_array())
        throw std::invalid_argument("the script's actions are not an array");
    // Nothing of a script with a malformed action is queued.
    std::vector<Action> checked;
    for (const auto& action : *actions) {
        if (std::string fault = CheckScriptAction(action); !fault.empty())
            throw std::invalid_argument("action " + std::to_string(checked.size() + 1) + ": " + fault);
        checked.push_back(action);
    }
    for (Action& action : checked)
        queue.push_back(std::move(action));
}

std::optional<Action> ScriptedUser::PopFront()
{
    if (queue.empty())
        return std::nullopt;
    Action action = std::move(queue.front());
    queue.pop_front();
    return action;
}

std::optional<Action> ScriptedUser::Take(std::string_view kind, std::string_view request)
{
    // Drops optional actions of other kinds from the front until it meets the wanted kind, a
    // driver kind, a non-optional action or the end. With [optional alert, openFile] and kind
    // "openFile", the alert is dropped and the loop stops at openFile.
    while (!queue.empty() && KindOf(queue.front()) != kind && !IsDriverKind(KindOf(queue.front())) &&
           PassOverOptional()) {
    }
    if (queue.empty()) {
        cancelled.emplace_back(request);
        return std::nullopt;
    }
    std::string nextKind = KindOf(queue.front());
    // A driver kind next means the user went on to the next command: the request is cancelled
    // without a fault, and the action stays for the host to run.
    if (nextKind != kind && isDriver && isDriver(nextKind)) {
        cancelled.emplace_back(request);
        return std::nullopt;
    }
    if (nextKind != kind) {
        faults.push_back(std::string(request) + ": expected a \"" + std::string(kind) + "\" action, the script has " +
                         queue.front().dump());
        cancelled.emplace_back(request);
        return std::nullopt;
    }
    return PopFront();
}

std::optional<Action> ScriptedUser::TakeIf(std::string_view kind)
{
    if (queue.empty() || KindOf(queue.front()) != kind)
        return std::nullopt;
    return PopFront();
}

}  // namespace sim
