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
    // The last closing of that resource (a dialog, tab page or palette), or null.
    const DG::DialogState* LastClosed(short resourceId) const;
    // The last closing of the tab page with that title, or null.
    const DG::DialogState* LastClosedTab(const std::string& title) const;

    void Opened(const DG::DialogState& dialog);
    void Record(const DG::DialogState& dialog);

private:
    Host& host;
    std::vector<DG::DialogState> closed;
};

// A dialog's title, items and their states as lines (the first line names the dialog), handed
// to the sink one after the other or gathered.
using DescriptionSink = std::function<void(std::string)>;
void DescribeDialog(const DG::DialogState& dialog, const DescriptionSink& add);
std::vector<std::string> DescribeDialog(const DG::DialogState& dialog);
// The dialog as a script names it: its resource id and title.
std::string DialogName(const DG::DialogState& dialog);
// What the dialog asks: its visible and enabled static texts, in one line.
std::string DialogQuestion(const DG::DialogState& dialog);

}  // namespace sim
