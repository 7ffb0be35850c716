#include "RunOutcome.hpp"

#include "DG/DG.h"
#include "Host.hpp"
#include "dialogs/DialogRecords.hpp"
#include "library/Libraries.hpp"

namespace hostsim {
namespace {

// "dialog 3505 "Title" was left unanswered and cancelled (it asked: "...")" for each modal dialog
// that closed for want of an answer, joined by "; ".
std::string UnansweredDialogs(sim::Host& host)
{
    std::string text;
    const sim::DialogRecords& records = host.Get<sim::DialogRecords>();
    for (size_t index = 0; index < records.Closed().size(); ++index) {
        const DG::DialogState& dialog = records.Closed()[index];
        if (dialog.kind != HostDialogKind::Modal || dialog.closedByUserAnswer)
            continue;
        text += (text.empty() ? "" : "; ") + std::string("dialog ") + records.NameOfClosed(index) +
                " was left unanswered and cancelled";
        if (const std::string question = sim::DialogQuestion(dialog); !question.empty())
            text += " (it asked: \"" + question + "\")";
    }
    return text;
}

// Empty when the import saved a library part and showed no error alert; else why not.
std::string ImportFailure(sim::Host& host)
{
    for (const sim::AlertRecord& alert : host.Alerts())
        if (alert.kind == DG_ERROR)
            return "the import ended with the error \"" + alert.largeText + "\"";
    if (host.Get<sim::Libraries>().SavedPartCount() != 0)
        return {};
    const std::string unanswered = UnansweredDialogs(host);
    return "the import saved no library part" + (unanswered.empty() ? "" : ": " + unanswered);
}

}  // namespace

RunOutcome OutcomeOf(sim::Host& host, bool import)
{
    RunOutcome outcome;
    // The script's faults come last: what they made go wrong (a dialog left unanswered) before.
    if (import)
        if (std::string failure = ImportFailure(host); !failure.empty())
            outcome.reasons.push_back(failure);
    for (const std::string& fault : host.User().Faults())
        outcome.reasons.push_back("script fault: " + fault);
    outcome.exitCode = outcome.reasons.empty() ? 0 : 1;
    return outcome;
}

}  // namespace hostsim
