#include "BraceframeCommand.hpp"

#include "ZR_CreateBrace.hpp"
#include "ZR_DlgBraceData.hpp"

namespace {

// Shows the settings dialog on the record; true when the user confirmed it.
bool EditSettings(ZR_mAddOnData& prefs)
{
    ZR_DlgBraceData dialog(&prefs.block);
    dialog.Invoke();
    return dialog.Result() == DG::ModalDialog::Accept;
}

}  // namespace

void DoBraceframeCommand()
{
    ZR_mAddOnData prefs;
    ZR_CreateBrace brace(&prefs);
    if (brace.AllObjectsFailed())
        return;
    if (!EditSettings(prefs))
        return;
    prefs.SaveData();
    if (!brace.GetPoly())
        return;
    brace.Build();
}
