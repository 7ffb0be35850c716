/*
 * Fills a popup with the project's fonts and maps between popup items and font attribute indices.
 * `fontIndices` runs parallel to the items: item i (from 1) shows the font whose index is
 * `fontIndices[i-1]`.
 */
#include "HostAPI/Attributes.h"
#include "ZR_PopUps.hpp"
#include "ZR_Report.hpp"

namespace {

// Font names are cut to this many characters.
constexpr USize FontNameLength = 255;

}  // namespace

ZR_PopUpFont::ZR_PopUpFont(const DG::Panel& panel, short item) : DG::PopUp(panel, item)
{
    Int32 count = 0;
    GSErrCode err = ACAPI_Attribute_GetNum(HostFontID, &count);
    // If the count cannot be read, the popup stays empty.
    if (err != NoError) {
        ZR_ReportAlert("Error in ACAPI_Attribute_GetNum : %d", static_cast<int>(err));
        return;
    }
    // Font indices start at 1. Deleted fonts are skipped, so with font 2 deleted, items 1 and 2
    // map to fonts 1 and 3.
    for (Int32 index = 1; index <= count; ++index) {
        GS::UniString name;
        HostAttribute font{};
        font.header.typeID = HostFontID;
        font.header.index = static_cast<Int16>(index);
        font.header.uniStringNamePtr = &name;
        err = ACAPI_Attribute_Get(&font);
        if (err == APIERR_DELETED)
            continue;
        if (err != NoError) {
            ZR_ReportError("ACAPI_Attribute_Get : %d", static_cast<int>(err));
            continue;
        }
        AppendItem();
        // Names longer than `FontNameLength` are cut to that many characters before they are
        // shown.
        SetItemText(GetItemCount(), name.GetLength() > FontNameLength ? name.GetSubstring(0, FontNameLength) : name);
        fontIndices.push_back(static_cast<Int16>(index));
    }
}

Int16 ZR_PopUpFont::FontIndexOf(short item) const
{
    // An item outside the list, including 0 when nothing is selected, maps to font 0.
    return item >= 1 && static_cast<USize>(item) <= fontIndices.size() ? fontIndices[item - 1] : 0;
}

short ZR_PopUpFont::ItemOfFont(Int16 fontIndex) const
{
    for (USize i = 0; i < fontIndices.size(); ++i)
        if (fontIndices[i] == fontIndex)
            return static_cast<short>(i + 1);
    // 0 means the font has no item.
    return 0;
}

void ZR_PopUpFont::SelectFont(Int16 fontIndex)
{
    const short item = ItemOfFont(fontIndex);
    if (item != 0)
        SelectItem(item);
    else if (GetItemCount() > 0)
        SelectItem(1);
}

Int16 ZR_PopUpFont::GetSelectedFont() const { return FontIndexOf(GetSelectedItem()); }
