// The host's process window, open while the object lives unless it is closed before: a step that
// an exception ends early (memory that ran out) closes it on the way out, before anything tells
// the user.
#pragma once
#include "HostAPI/HostAPI.h"

class processWindow {
public:
    processWindow(const char* title, Int16 phaseCount) { HostOpenProgressWindow(title, phaseCount); }
    ~processWindow() { close(); }
    processWindow(const processWindow&) = delete;
    processWindow& operator=(const processWindow&) = delete;

    void close()
    {
        if (open)
            HostCloseProgressWindow();
        open = false;
    }

private:
    bool open = true;
};
