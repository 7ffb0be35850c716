// The process window over the planes of one pass of a roof accessory's command, shown only for
// passes of many planes.
#pragma once
#include "GSRoot/GSTypes.hpp"

class ZR_PlaneProgress {
public:
    // With this many planes or more in a pass the process window is shown.
    static constexpr Int32 Threshold = 16;

    explicit ZR_PlaneProgress(const char* title) : title(title) {}

    // Opens the window at 1 of `planeCount` (nothing below the threshold).
    void Open(Int32 planeCount);
    // Counts one plane done; false when the user asked to stop.
    bool Step();
    void Close();

private:
    const char* title;
    Int32 value = 0;
    Int32 maximum = 0;
};
