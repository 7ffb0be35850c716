// Dialog items that fill themselves: the value list of a library-part parameter, the project's
// fonts, and an item bound to one of the host's user controls (pen, layer, material pickers).
#pragma once
#include <vector>

#include "DG/DGControls.hpp"

// A pop-up of the value texts of a library part's parameter, in the host's order.
class ZR_PopUpParamValueStr : public DG::PopUp {
public:
    ZR_PopUpParamValueStr(const DG::Panel& panel, short item, Int32 libIndex, const char* paramName);
    GSErrCode Error() const { return error; }

private:
    GSErrCode error = NoError;
};

// A pop-up of the fonts that exist in the project (deleted indices leave no item). Items and
// font attribute indices are kept apart: what the add-on stores and uses is the font index.
class ZR_PopUpFont : public DG::PopUp {
public:
    ZR_PopUpFont(const DG::Panel& panel, short item);

    // The font index of a pop-up item (from 1), 0 for none.
    Int16 FontIndexOf(short item) const;
    // The pop-up item of a font index, 0 when the font is not listed.
    short ItemOfFont(Int16 fontIndex) const;
    // Selects the font's item; a font that is not listed selects the first item.
    void SelectFont(Int16 fontIndex);
    // The font index of the selected item, 0 when the pop-up is empty.
    Int16 GetSelectedFont() const;

private:
    std::vector<Int16> fontIndices;  // of items 1, 2, ...
};

// A user-control item, optionally bound to one of the host's controls ('SUCC').
class ZR_UserControl : public DG::UserControl {
public:
    ZR_UserControl(const DG::Panel& panel, short item);
    ZR_UserControl(const DG::Panel& panel, short item, short dialogId, Int32 controlType);
    GSErrCode Error() const { return error; }

private:
    GSErrCode error = NoError;
};
