// What the simulated host keeps of the dialogs the add-ons showed: the final state of each modal
// dialog (and each of its tab pages) when it closed and of each palette when it was hidden, and
// their description as transcript lines.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "../Host.hpp"
#include "DG/DGModel.hpp"

namespace sim {

class DialogRecords : public HostArea {
public:
    explicit DialogRecords(Host& host);

    // Every closing, in order; a host that keeps no more than it needs (HostOptions) keeps those
    // of modal dialogs only.
    const std::vector<DG::DialogState>& Closed() const { return closed; }
    // The name of Closed()[index] as a script names it (DialogName), taken as it closed.
    const std::string& NameOfClosed(size_t index) const { return closedNames.at(index); }
    // The last closing of that resource (a dialog, tab page or palette), or null.
    const DG::DialogState* LastClosed(short resourceId) const;
    // The last closing of the tab page with that title, or null.
    const DG::DialogState* LastClosedTab(const std::string& title) const;

    void Opened(const DG::DialogState& dialog);
    void Record(const DG::DialogState& dialog);

private:
    Host& host;
    std::vector<DG::DialogState> closed;
    std::vector<std::string> closedNames;
};

// A dialog's title, items and their states as lines (the first line names the dialog), handed
// to the sink one after the other or gathered.
using DescriptionSink = std::function<void(std::string)>;
void DescribeDialog(const DG::DialogState& dialog, const DescriptionSink& add);
std::vector<std::string> DescribeDialog(const DG::DialogState& dialog);
// The dialog as a script names it: the resource id a script writes and its title. Of a dialog that
// exists: a dialog of tab pages is named by its first page's resource id, which only a dialog
// that exists still has (one that closed: DialogRecords::NameOfClosed).
std::string DialogName(const DG::DialogState& dialog);
// What the dialog asks: its visible and enabled static texts, in one line.
std::string DialogQuestion(const DG::DialogState& dialog);

}  // namespace sim
