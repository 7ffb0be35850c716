// The host dialog library's unit record, kept whole while the import dialog is open: the Scene
// Settings page raises its precision to show sizes, and the host gets its own record back.
#pragma once
#include "DG/DGFunctions.h"

class savedDialogUnits {
public:
    savedDialogUnits() { DGGetUnit(&saved); }
    ~savedDialogUnits() { DGSetUnit(&saved); }
    savedDialogUnits(const savedDialogUnits&) = delete;
    savedDialogUnits& operator=(const savedDialogUnits&) = delete;

private:
    DGUnitData saved;
};
