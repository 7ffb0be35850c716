/*
 * Shows the host's process window for one pass of planes, but only when the pass has Threshold
 * planes or more, so Open, Step and Close must all see the same maximum.
 */
#include "ZR_PlaneProgress.hpp"

#include "HostAPI/HostAPI.h"

void ZR_PlaneProgress::Open(Int32 planeCount)
{
    maximum = planeCount;
    if (maximum < Threshold)
        return;
    // Starts at 1, and Step raises the value before showing it, so the first Step shows 2.
    value = 1;
    HostOpenProgressWindow(GS::UniString(title), 1);
    HostSetProgressPhase(GS::UniString(title), maximum);
}

bool ZR_PlaneProgress::Step()
{
    if (maximum < Threshold)
        return true;
    ++value;
    HostSetProgressValue(value);
    return HostProgressCancelled() != APIERR_CANCEL;
}

void ZR_PlaneProgress::Close()
{
    if (maximum >= Threshold)
        HostCloseProgressWindow();
}
