// Host user controls: a dialog's user-control item becomes one of the host's pickers (pen,
// layer, material, line type), whose value is the picked attribute index.
#pragma once
#include <cstddef>

#include "GSRoot/GSRoot.hpp"
#include "HostAPI/HostErrors.h"

enum HostUserControlType : Int32 {
    HostUserControl_Pen = 0,
    HostUserControl_Material = 16,
    HostUserControl_Layer = 18,
    HostUserControl_LineType = 21,
};

// What 'SUCC' binds: the control type, and the dialog (its id, or the resource id of a dialog of
// the add-on that exists) and item.
struct HostUserControlBinding {
    Int32 controlType;
    Int16 dialogId;
    Int16 itemId;
};
static_assert(offsetof(HostUserControlBinding, dialogId) == 4);
static_assert(offsetof(HostUserControlBinding, itemId) == 6);
static_assert(sizeof(HostUserControlBinding) == 8);

// The named form of HostInterfaceRequest 'SUCC'.
GSErrCode HostSetUserControlCallback(const HostUserControlBinding* binding);
