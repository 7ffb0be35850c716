/*
 * Collects roof planes for an accessory, either from the current selection or from a single
 * roof-edge click, and hands each plane to the sink methods that the derived roof list implements.
 * GetRoofs drives one round: it takes the selection once, or else shows the roof info once and
 * asks for a click. Multi-plane roofs go through the host's decomposition with a
 * ZR_PolyRoofConverter, which calls back into this object for each plane. The flags roofClicked,
 * selectionTaken and infoPending carry state between rounds.
 */
#include "ZR_RoofPicking.hpp"

#include "HostAPI/Input.h"
#include "HostAPI/Resources.h"
#include "ZR_GetObjectsPtr.hpp"
#include "ZR_PolyRoofConverter.hpp"
#include "ZR_Report.hpp"
#include "ZR_Text.hpp"

namespace {

constexpr Int32 NotProperRoofEdgeItem = 8;

// The point input record of a roof-edge click: roof edges only, with the cursor forms of the pick.
void PrepareEdgeInput(HostGetPointType* input, const char* prompt)
{
    *input = HostGetPointType{};
    ZR_CopyText(input->prompt, sizeof input->prompt, prompt);
    input->changeFilter = true;
    input->enableQuickSelection = true;
    input->reserved0 = false;
    HostInitNeigFilter(&input->filter, HostNeigFilter_None);
    HostSetNeigFilter(&input->filter, HostNeig_RoofEdge);
    input->cursorSet[0] = 20;
    for (Int32 i = 1; i < 8; ++i)
        input->cursorSet[i] = 16;
}

}  // namespace

bool ZR_RoofPicker::AddClickedRoof(const GS::Guid& guid, const ZR_Coord& picked)
{
    ZR_Roof roof(guid);
    if (roof.Error() != NoError)
        return false;
    if (roof.IsMultiPlane()) {
        ZR_PolyRoofConverter converter(*this, picked);
        // The converter adds planes through this object's AddRoofPlaneAt; the answer is true only
        // when the decomposition returns NoError.
        return HostDecomposeElement(guid, &converter) == NoError;
    }
    return AddRoofPlaneAt(roof, picked);
}

bool ZR_RoofPicker::AddSelectedRoofs(const ZR_SelectionGet& selection)
{
    // Stays false when the selection holds no roof, so a selection of other elements alone gives
    // false.
    bool result = false;
    for (Int32 i = 0; i < selection.Count(); ++i) {
        const HostNeig& neig = selection.Neig(i);
        if (ZR_NeigToElemType(neig.neigID) != HostRoofID)
            continue;
        ZR_Roof roof(neig.guid);
        // An unreadable roof ends the whole selection, and the planes already added stay in the
        // list.
        if (roof.Error() != NoError)
            return false;
        if (roof.IsMultiPlane()) {
            ZR_PolyRoofConverter converter(*this);
            result = HostDecomposeElement(neig.guid, &converter) == NoError;
        } else {
            result = AddRoofPlane(roof);
        }
        if (!result)
            return false;
    }
    // Every failure returns early, so reaching here with true means at least one roof was added.
    return result;
}

bool ZR_RoofPicker::GetRoofLine()
{
    char prompt[256];
    RSGetIndStringUtf8(prompt, sizeof prompt, ZR_MessageStringList, PromptItem());
    HostGetPointType input;
    PrepareEdgeInput(&input, prompt);
    const GSErrCode err = HostGetPoint(&input);
    // ESC ends the picking without an alert.
    if (err == APIERR_CANCEL)
        return false;
    if (err != NoError) {
        ZR_ReportAlert("Error in APIIo_GetPointID /ZR_Roofs::GetRoofLine/: %d", static_cast<int>(err));
        return false;
    }
    // A click on anything but a roof adds nothing and keeps the picking going.
    if (ZR_NeigToElemType(input.neig.neigID) != HostRoofID)
        return true;
    roofClicked = true;
    // An inIndex below 1 means the click named no edge; the derived class decides whether that
    // stops the picking.
    if (input.neig.inIndex < 1 && RefusesClickWithoutEdge()) {
        AlertNotProperEdge();
        return false;
    }
    // The result is ignored, so a click on a roof that adds no plane still continues.
    AddClickedRoof(input.neig.guid, ZR_Coord(input.pos.x, input.pos.y));
    return true;
}

void ZR_RoofPicker::AlertNotProperEdge() { ZR_ReportResString(ZR_MessageStringList, NotProperRoofEdgeItem, true); }

bool ZR_RoofPicker::GetRoofs()
{
    // Destroyed on every return path below, which deselects everything.
    ZR_SelectionGet selection;  // dropping it deselects everything
    roofClicked = false;
    if (selection.Get() != NoError)
        return false;
    // Once the selection has been used, a later call ends the command instead of asking for
    // clicks.
    if (selectionTaken)
        return false;
    if (selection.Count() > 0) {
        selectionTaken = true;
        return AddSelectedRoofs(selection);
    }
    // The info dialog is shown at most once per picker, before the first click prompt.
    if (infoPending && !RoofInfoSuppressed()) {
        infoPending = false;
        ShowRoofInfo();
    }
    return GetRoofLine();
}
