/*
 * Holds the entry points of Eavesline's two commands. Each finds the fitting parts, runs their
 * settings dialog, and saves the record and carries on only when that dialog is accepted.
 */
#include "ZR_EavesCommands.hpp"

#include "ZR_DownspoutPick.hpp"
#include "ZR_EavesNotify.hpp"
#include "ZR_EavesParts.hpp"
#include "ZR_GutterRun.hpp"

void DoPlaceGutter()
{
    ZR_mAddOnData record;
    ZR_GetGutterPtrs lookup(record);
    if (!lookup.Find())
        return;
    ZR_GutterRun run(*lookup.Gutter(), *lookup.Roofs(), record);
    // The click run is built before the dialog; cancelling the dialog returns without saving the
    // record or running anything.
    lookup.Dialog()->Invoke();
    if (lookup.Dialog()->Result() != DG::ModalDialog::Accept)
        return;
    record.SaveData();
    run.Run();
}

void DoPlaceDownspout()
{
    ZR_mAddOnData record;
    ZR_GetDSPtrs lookup(record);
    if (!lookup.Find())
        return;
    ZR_DownspoutPick pick(*lookup.Drain(), *lookup.Gutter());
    lookup.Dialog()->Invoke();
    if (lookup.Dialog()->Result() != DG::ModalDialog::Accept)
        return;
    record.SaveData();
    // The info message comes after saving, just before the gutter and point clicks start.
    ZR_DlgNotifySelectGuttersPoints info(record);
    info.Show();
    pick.Run();
}
