/*
 * Builds the palette that drives the mover. The radios set the mover's mode and switch automatic
 * placing, the length edit feeds the distance, and the check button starts a pick loop over
 * existing openings. Items are attached as observers in the constructor and detached in the
 * destructor. The palette opens in default mode with the distance edit and the check button
 * disabled.
 */
#include "ZR_mPalette.hpp"

#include "HostAPI/Input.h"
#include "HostAPI/Resources.h"
#include "OpeningshiftResourceIds.hpp"
#include "ZR_AddOnFrame.hpp"
#include "ZR_Report.hpp"

namespace {

const GS::Guid& PaletteGuid()
{
    static const GS::Guid guid("{9597C98D-95BD-48d9-9999-C2297834806B}");
    return guid;
}

HostGetPointType PickRecord()
{
    HostGetPointType point{};
    RSGetIndStringUtf8(point.prompt, sizeof(point.prompt), openingshift::PromptStringList, 1);
    point.enableQuickSelection = true;
    const Int32 cursors[8] = {1, 45, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 8; ++i)
        point.cursorSet[i] = cursors[i];
    return point;
}

}  // namespace

ZR_mPalette::ZR_mPalette(ZR_Openingshift* theMover)
    : ZR_Palette(openingshift::PaletteId, PaletteGuid()), mover(theMover)
{
    distanceEdit.Attach(*this);
    defaultRadio.Attach(*this);
    middleRadio.Attach(*this);
    cornerRadio.Attach(*this);
    moveExisting.Attach(*this);
    defaultRadio.Select();
    distanceEdit.Disable();
    moveExisting.Disable();
}

ZR_mPalette::~ZR_mPalette()
{
    distanceEdit.Detach(*this);
    defaultRadio.Detach(*this);
    middleRadio.Detach(*this);
    cornerRadio.Detach(*this);
    moveExisting.Detach(*this);
}

void ZR_mPalette::RadioItemChanged(const DG::RadioItemChangeEvent& ev)
{
    const DG::Item* chosen = ev.GetSource();
    // The default radio disables the check button. Any other radio enables it, unless a running
    // pick loop has it checked.
    if (chosen == &defaultRadio)
        moveExisting.Disable();
    else if (!moveExisting.IsChecked())
        moveExisting.Enable();
    // Only the corner radio selects nearer-end mode and uses the distance. Middle and corner both
    // switch automatic placing on, and default switches it off.
    mover->SetMode(chosen == &cornerRadio ? ZR_ModeNearerEnd : ZR_ModeMiddle);
    mover->SetAutoPlace(chosen == &middleRadio || chosen == &cornerRadio);
    if (chosen == &cornerRadio)
        distanceEdit.Enable();
    else
        distanceEdit.Disable();
}

void ZR_mPalette::RealEditChanged(const DG::RealEditChangeEvent&) { mover->SetDistance(distanceEdit.GetValue()); }

void ZR_mPalette::CheckItemChanged(const DG::CheckItemChangeEvent&) { Do_InputAPoint(); }

void ZR_mPalette::PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted)
{
    ZR_Palette::PanelCloseRequested(ev, accepted);
    // Closing the palette switches automatic placing off, but the selected radio stays selected.
    mover->SetAutoPlace(false);
}

void ZR_mPalette::Do_InputAPoint()
{
    defaultRadio.Disable();
    moveExisting.Disable();
    HostGetPointType point = PickRecord();
    GSErrCode err = NoError;
    // The loop ends when HostGetPoint fails; ESC fails with APIERR_CANCEL, which is not alerted.
    // Clicks that Prepare refuses are skipped. A failing MoveWD does not end the loop, because the
    // step always returns NoError; only a failure of the undoable command itself does.
    while ((err = HostGetPoint(&point)) == NoError) {
        mover->SetOpening(point.neig.guid);
        if (!mover->Prepare())
            continue;
        err = ZR_RunUndoableCommand(openingshift::MoveStepTitle, [this] {
            mover->MoveWD();
            return static_cast<GSErrCode>(NoError);
        });
        if (err != NoError)
            break;
    }
    if (err != NoError && err != APIERR_CANCEL)
        ZR_ReportAlert("Do_InputAPoint; err = %d", static_cast<int>(err));
    moveExisting.Uncheck();
    defaultRadio.Enable();
    moveExisting.Enable();
}
