// The user of the simulated host is a script: a queue of actions. A request of the add-on takes
// the next action when it is of the kind the request expects; a request with no such action is
// the user cancelling, so a run never waits. An answer marked "optional": true answers its request
// only if that request comes while the answer is next: where the add-on asks something else
// first, or nothing more, the answer is passed over without a fault.
#pragma once
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace sim {

using Action = nlohmann::json;  // an object with "do": the action's kind, and its own fields

class ScriptedUser {
public:
    void Push(Action action);
    // Accepts an array of actions or an object with an "actions" array.
    void PushScript(const nlohmann::json& script);
    // The same, read from JSON text; throws on text that is no JSON or nests too deep
    // (JsonDocument.hpp).
    void PushScript(std::istream& text);
    void Clear() { queue.clear(); }
    bool IsEmpty() const { return queue.empty(); }
    const Action* Peek() const { return queue.empty() ? nullptr : &queue.front(); }
    std::optional<Action> PopFront();

    // The next action when it is of this kind (optional answers of other kinds before it are
    // passed over). When the next action is of another kind, that is a fault of the script
    // (recorded) and the request counts as cancelled; the action stays.
    std::optional<Action> Take(std::string_view kind, std::string_view request);
    // The next action when it is of this kind; anything else is left alone without a fault.
    std::optional<Action> TakeIf(std::string_view kind);

    // Script faults: answers that came in the wrong order, actions on disabled items, and the like.
    void RecordFault(std::string fault) { faults.push_back(std::move(fault)); }
    const std::vector<std::string>& Faults() const { return faults; }
    // Requests that found no answer and were cancelled.
    const std::vector<std::string>& Cancelled() const { return cancelled; }

    static std::string KindOf(const Action& action);
    static bool IsOptional(const Action& action);
    // Drops the next action when it is optional, noting it; false when it is not.
    bool PassOverOptional();
    // Passes the action over when it is optional, noting it; false when it is not.
    bool PassOver(const Action& action);
    // Where the notes of passed-over answers go (the host's transcript).
    void SetNoteSink(std::function<void(std::string)> sink) { noteSink = std::move(sink); }

    // Kinds of action that drive the host (start a command) rather than answer a request. A request
    // that meets one of them is cancelled without a fault: the user went on to the next command.
    void SetDriverKinds(std::function<bool(const std::string&)> isDriverKind) { isDriver = std::move(isDriverKind); }
    bool IsDriverKind(const std::string& kind) const { return isDriver && isDriver(kind); }

private:
    std::deque<Action> queue;
    std::vector<std::string> faults;
    std::vector<std::string> cancelled;
    std::function<bool(const std::string&)> isDriver;
    std::function<void(std::string)> noteSink;
};

}  // namespace sim
