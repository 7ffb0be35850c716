// Values and records that the dialog library's functions and classes share.
#pragma once
#include <cstdint>
#include <limits>

#include "GSRoot/GSRoot.hpp"
#include "HostAPI/DialogResources.h"

// An item's rectangle in dialog coordinates.
using DGRect = HostRect;

// The unbounded limits of a numeric edit.
constexpr double DG_DBL_MAX = std::numeric_limits<double>::max();
constexpr double DG_DBL_MIN = -std::numeric_limits<double>::max();

// Results of a dialog run through DGModalDialog besides the item numbers that closed it.
constexpr short DG_CLOSEBOX = -1;  // the window's close box, or the user gave no answer

// Messages of a DGModalDialog callback.
enum DGMessage : short {
    DG_MSG_INIT = 1,    // the dialog opened; dialId is the id it runs under
    DG_MSG_CLOSE = 2,   // the dialog is closing; msgData: the item that closed it, or DG_CLOSEBOX
    DG_MSG_CLICK = 3,   // a button was clicked (item; DG_CLOSEBOX for the close box): answer the item
                        // to close the dialog with, 0 to keep it open
    DG_MSG_CHANGE = 4,  // the user changed the item's value (check, radio, pop-up, edit, list, tree)
    DG_MSG_GROW = 5,    // the user resized the dialog; msgData points to a DGGrowData
};

struct DGGrowData {
    Int32 horizontalChange = 0;
    Int32 verticalChange = 0;
};

using DGDialCallBack = short (*)(short message, short dialId, short item, void* userData, std::intptr_t msgData);

// The dialog library's unit and precision settings (56 bytes): how lengths, angles and plain
// numbers are shown and converted to text.
enum DGLengthUnit : Int32 { DG_UNIT_METER = 0, DG_UNIT_CENTIMETER = 1, DG_UNIT_MILLIMETER = 2, DG_UNIT_FOOT = 3, DG_UNIT_INCH = 4 };
enum DGAngleUnit : Int32 { DG_ANGLE_DEGREE = 0, DG_ANGLE_RADIAN = 1 };

struct DGUnitData {
    Int32 lengthUnit = DG_UNIT_METER;
    Int32 areaUnit = 0;
    Int32 volumeUnit = 0;
    Int32 lengthDecimals = 2;
    Int32 angleUnit = DG_ANGLE_DEGREE;
    Int32 realDecimals = 2;  // plain numbers (real edits)
    Int32 angleDecimals = 2;
    Int32 areaDecimals = 2;
    Int32 volumeDecimals = 2;
    Int32 reserved[5] = {};
};
static_assert(sizeof(DGUnitData) == 56);
static_assert(offsetof(DGUnitData, lengthDecimals) == 12);
static_assert(offsetof(DGUnitData, realDecimals) == 20);

// Number formats of DGDoubleToString.
enum DGNumberFormat : Int32 {
    DG_FORMAT_REAL = 1,     // a plain number with the real decimals
    DG_FORMAT_ANGLE = 2,    // radians shown in the angle unit with the angle decimals
    DG_FORMAT_AREA = 3,     // square metres with the area decimals
    DG_FORMAT_VOLUME = 4,   // cubic metres with the volume decimals
    DG_FORMAT_INTEGER = 5,  // rounded to a whole number
    DG_FORMAT_LENGTH = 6,   // metres shown in the length unit with the length decimals
};

// Tree views: item 0 is the root (and, for deletion, every item); positions of a new item.
constexpr Int32 DG_TVI_ROOT = 0;
constexpr Int32 DG_TVI_BOTTOM = -65534;  // after the parent's last child
constexpr Int32 DG_TVI_TOP = -65535;     // before the parent's first child
// Icon kinds of a tree item and its status.
enum DGTreeViewIconKind : short { DG_TVIT_NORMAL = 0, DG_TVIT_STATE = 1 };
enum DGTreeViewStatus : short { DG_TVIS_NORMAL = 0, DG_TVIS_GRAYED = 2 };

// List boxes and pop-ups: positions of rows and entries (counted from 1).
constexpr short DG_LIST_TOP = -1;
constexpr short DG_LIST_BOTTOM = -2;
constexpr short DG_LIST_ALL = 0;  // for deletion: every row
// List-box column justification.
enum DGJustification : Int32 { DG_IS_LEFT = 0, DG_IS_CENTER = 0x0100, DG_IS_RIGHT = 0x0200 };
