// The click loop of the downspout command: a gutter, then the point beside it where the downspout
// goes, again and again until ESC.
#pragma once
#include "ZR_Drain.hpp"

class ZR_DownspoutPick {
public:
    ZR_DownspoutPick(ZR_Drain& drain, ZR_Gutter& gutter) : drain(drain), gutter(gutter) {}

    // Runs click pairs until one of them ends the command.
    void Run();
    // Asks for a gutter until one is clicked; false to end (ESC, an input error, a click on
    // something that is no object).
    bool ClickGutter();
    // Asks for the downspout's point and places it; false to end (ESC, an input error).
    bool ClickPoint();

private:
    ZR_Drain& drain;
    ZR_Gutter& gutter;  // carries the last clicked gutter
};
