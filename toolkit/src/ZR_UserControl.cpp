/*
 * Wraps a dialog user control, and can bind the control's type, dialog and item to the host's
 * user-control callback.
 */
#include "HostAPI/UserControls.h"
#include "ZR_PopUps.hpp"

ZR_UserControl::ZR_UserControl(const DG::Panel& panel, short item) : DG::UserControl(panel, item) {}

ZR_UserControl::ZR_UserControl(const DG::Panel& panel, short item, short dialogId, Int32 controlType)
    : DG::UserControl(panel, item)
{
    HostUserControlBinding binding{controlType, dialogId, item};
    // The binding's result is kept in `error`.
    error = HostSetUserControlCallback(&binding);
}
