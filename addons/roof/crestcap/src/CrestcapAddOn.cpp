// Crestcap on the small add-ons' frame: one menu command that places ridge tiles, inside the
// undoable step "Quillbrook: Crestcap".
#include "ZR_AddOnFrame.hpp"
#include "ZR_GetRidgeTilePtrs.hpp"
#include "ZR_RidgeTileRun.hpp"

namespace {

void DoRidgeTileCommand()
{
    ZR_mAddOnData record;
    ZR_GetRidgeTilePtrs lookup(record);
    if (!lookup.Find())
        return;
    ZR_RidgeTileRun run(*lookup.Tile(), *lookup.Roofs(), record);
    lookup.Dialog()->Invoke();
    if (lookup.Dialog()->Result() == DG::ModalDialog::Accept) {
        record.SaveData();
        run.Run();
    }
    lookup.Release();
}

}  // namespace

const ZR_AddOnIdentity& ZR_ThisAddOn()
{
    static const ZR_AddOnIdentity identity{
        .addOnType = HostAddOn_Command,
        .menuPositionCode = 13,
        .commands = {{ZR_AnyMenuItem, "Crestcap", DoRidgeTileCommand}},
    };
    return identity;
}
