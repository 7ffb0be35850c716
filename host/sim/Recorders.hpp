// What the simulated host records of an add-on's visible effects: report lines, the process
// window, undo steps, alerts, choosers and shell requests.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "GSRoot/GSRoot.hpp"

namespace sim {

struct ReportLine {
    std::string text;
    bool withAlert = false;
};

struct ReportWindow {
    std::vector<ReportLine> lines;
    std::vector<std::string> Texts() const;
};

// One event of the process window, in order: "open", "phase", "value", "cancelQuery", "close".
struct ProgressEvent {
    std::string kind;
    std::string text;
    Int32 value = 0;
};

struct ProcessWindow {
    bool open = false;
    bool stopRequested = false;
    std::string title;
    Int16 phaseCount = 0;
    std::string phaseText;
    Int32 maximum = 0;
    Int32 value = 0;
    std::vector<ProgressEvent> events;
};

struct UndoStep {
    std::string name;
    GSErrCode result = 0;
    std::string addOn;
};

struct AlertRecord {
    Int16 kind = 0;
    std::string title, largeText, smallText;
    std::vector<std::string> buttons;
    short answer = 0;
    bool scripted = false;
};

struct ChooserRecord {
    std::string kind;  // "openFile" or "chooseFolder"
    std::string title;
    std::vector<std::string> filters;  // "text|extensions|code"
    std::string chosen;                 // empty when cancelled
};

struct ShellLog {
    std::vector<UInt32> sleeps;  // milliseconds asked for
    int beeps = 0;
    std::vector<std::string> opened;
};

// Everything shown to the user, in the order it happened, as text lines (for the terminal).
// What happened in the run, a line at a time: kept in `lines` for tests to read, or, where a sink
// is set, handed to it as it comes and not kept (hostsim prints it as the run goes).
class Transcript {
public:
    void Add(std::string line)
    {
        if (sink)
            sink(line);
        else
            lines.push_back(std::move(line));
    }
    void SetSink(std::function<void(const std::string&)> lineSink) { sink = std::move(lineSink); }

    std::vector<std::string> lines;

private:
    std::function<void(const std::string&)> sink;
};

}  // namespace sim
