/*
 * Finds the gutter and downspout library parts and builds the object classes and settings dialogs
 * of the matching edition. The US part is tried first and accepted only on an exact id match, with
 * the international part as the fallback. The downspout lookup needs a gutter part of the same
 * edition, through an embedded gutter lookup.
 */
#include "ZR_EavesParts.hpp"

#include "ZR_EavesMessages.hpp"

namespace {

// Searches the US part and accepts it only when the host says the found part is that revision.
bool FoundExactly(ZR_GetObjectsPtr& finder, const char* uniqueId)
{
    // Both the search and the host's exact id comparison must succeed.
    return finder.searchLibPart(uniqueId) == NoError &&
           HostCompareLibPartIds(uniqueId, finder.LibPart().ownUniqueId) == NoError;
}

}  // namespace

ZR_GetGutterPtrs::ZR_GetGutterPtrs(ZR_mAddOnData& record) : ZR_GetObjectsPtr(&record), record(record) {}

bool ZR_GetGutterPtrs::FindGutterUS()
{
    if (!FoundExactly(*this, ZR_EavesPartIds::GutterUS))
        return false;
    gutter = std::make_unique<ZR_GutterACUS>(libPart.index, libPart.ownUniqueId, record);
    return true;
}

bool ZR_GetGutterPtrs::FindGutterInt()
{
    if (searchLibPart(ZR_EavesPartIds::GutterInt) != NoError)
        return false;
    gutter = std::make_unique<ZR_GutterACInt>(libPart.index, libPart.ownUniqueId, record);
    return true;
}

bool ZR_GetGutterPtrs::Find()
{
    // The dialog's edition always follows the gutter part that was found.
    if (FindGutterUS()) {
        dialog = std::make_unique<ZR_DlgGutterSettingACUS>(record, *gutter);
    } else if (FindGutterInt()) {
        dialog = std::make_unique<ZR_DlgGutterSettingACInt>(record, *gutter);
    } else {
        ReportNotFound(ZR_EavesMessage::GutterPartName);
        return false;
    }
    // When the object reports an error, both the object and its dialog are dropped, so callers
    // never see a half-built pair.
    if (gutter->Error() != NoError) {
        dialog.reset();
        gutter.reset();
        return false;
    }
    roofs = std::make_unique<ZR_Roofs>(record);
    return roofs != nullptr;
}

void ZR_GetGutterPtrs::Release()
{
    roofs.reset();
    dialog.reset();
    gutter.reset();
}

ZR_GetDSPtrs::ZR_GetDSPtrs(ZR_mAddOnData& record) : ZR_GetObjectsPtr(&record), record(record), gutters(record) {}

bool ZR_GetDSPtrs::FindDrainUS()
{
    if (!FoundExactly(*this, ZR_EavesPartIds::DrainUS))
        return false;
    drain = std::make_unique<ZR_DrainACUS>(libPart.index, libPart.ownUniqueId, record);
    return true;
}

bool ZR_GetDSPtrs::FindDrainInt()
{
    if (searchLibPart(ZR_EavesPartIds::DrainInt) != NoError)
        return false;
    drain = std::make_unique<ZR_DrainACInt>(libPart.index, libPart.ownUniqueId, record);
    return true;
}

bool ZR_GetDSPtrs::Find()
{
    // The gutter is looked for only after its edition's downspout was found. A US downspout
    // without a US gutter falls through to the international search, which replaces the downspout
    // object.
    if (FindDrainUS() && gutters.FindGutterUS()) {
        dialog = std::make_unique<ZR_DlgDSSettingACUS>(record, *drain);
    } else if (FindDrainInt() && gutters.FindGutterInt()) {
        dialog = std::make_unique<ZR_DlgDSSettingACInt>(record, *drain);
    } else {
        ReportNotFound(ZR_EavesMessage::GutterPartName);
        return false;
    }
    // On failure only the downspout and the dialog are dropped here; the gutter lookup keeps its
    // objects until Release or destruction.
    if (drain->Error() != NoError || gutters.Gutter()->Error() != NoError) {
        dialog.reset();
        drain.reset();
        return false;
    }
    return true;
}

void ZR_GetDSPtrs::Release()
{
    // The dialog goes before the drain it refers to.
    dialog.reset();
    drain.reset();
    gutters.Release();
}
