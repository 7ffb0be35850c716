/*
 * Connects the Scene Settings page's controls to the session's two preference stores and keeps the
 * scene size and scale rows consistent with each other. Every check, text or popup change goes to
 * sceneImportItemChanged, which lets both stores read the item, then does follow-up work for
 * units, scale or size, and finally calls syncSceneImportPage. That call writes both stores back
 * into the page, reapplies the enable and visibility rules, and refreshes the statistics.
 * scaleCopies holds the scales the page last wrote, and changeRowScale measures each new scale or
 * size against it.
 */
#include "ui/TabPageSceneImport.hpp"

#include <algorithm>
#include <string>

#include "ImportDialogs.hpp"
#include "ScenePlatform.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/SceneItems.hpp"
#include "scene/SceneReading.hpp"

namespace ui {
namespace {

// Lower and upper limits that DG enforces on the three size edits; the constructor sets them on
// each size item.
constexpr double sizeMinimum = 1e-21;
constexpr double sizeMaximum = 1e20;
// The smallest decimal count shown for lengths and reals while the sizes are written. For example,
// a unit setting of 2 decimals is raised to 4.
constexpr Int32 sizeDecimalsAtLeast = 4;

// scaleKeys and sizeItems are indexed by the same row (0 is X, 1 is Y, 2 is Z), and scaleRow,
// sizeRow and changeRowScale all depend on that pairing.
constexpr Int16 scaleKeys[3] = {prefKey::scaleSceneX, prefKey::scaleSceneY, prefKey::scaleSceneZ};
constexpr short sizeItems[3] = {sceneSettingsItem::size1, sceneSettingsItem::size2, sceneSettingsItem::size3};

}  // namespace

TabPageSceneImport::TabPageSceneImport(const DG::TabControl& control, importSession& session,
                                       const HostResourceModule& resources)
    : DG::TabPage(control, resources, sceneSettingsPageId),
      ui_simplifyClass(dialogHolder(sceneSettingsPageId)),
      session(session)
{
    // If the page resource could not be made, nothing is attached or built.
    if (!IsValid())
        return;
    Attach(static_cast<DG::PanelObserver&>(*this));
    // The holder takes the page's id before the store items are built against it.
    holder->dialogId = GetId();
    for (int row = 0; row < 3; ++row) {
        sizeEdits[row] = std::make_unique<DG::TextEdit>(*this, sizeItems[row]);
        // Each row's copy starts from the scale already in the per-import store.
        scaleCopies[size_t(row)] = session.libPrefs->getDouble(scaleKeys[row]);
    }
    buildPrefsItemObjects(*session.libPrefs, holder, *this, libPrefsObjects);
    buildPrefsItemObjects(*session.prefs, holder, *this, prefsObjects);
    AttachToAllItems(*this);
    for (short item : sizeItems) {
        DGSetItemMinDouble(GetId(), item, sizeMinimum);
        DGSetItemMaxDouble(GetId(), item, sizeMaximum);
    }
    // Fills the page from both stores and shows the statistics once construction is done.
    syncSceneImportPage();
}

TabPageSceneImport::~TabPageSceneImport()
{
    DetachFromAllItems(*this);
    Detach(static_cast<DG::PanelObserver&>(*this));
    releasePrefsItemObjects(libPrefsObjects);
    releasePrefsItemObjects(prefsObjects);
    for (auto& edit : sizeEdits)
        edit.reset();
}

void TabPageSceneImport::syncSceneImportPage()
{
    plugin::prefsClass& prefs = *session.prefs;
    setPrefsDialog(*session.libPrefs, holder);
    setPrefsDialog(prefs, holder);

    // The enable and hide rules below are collected between captureItemStates and applyItemStates,
    // so they are applied to the page together.
    captureItemStates();
    if (prefs.getInt(prefKey::enableSmoothing) == 0)
        markDisabled(prefs.findPrefsItem(prefKey::smoothingAngle, "syncSceneImportPage"),
                     prefs.findPrefsItem(prefKey::planarEdgesAre, "syncSceneImportPage"));
    // With fileType 0 the OBJ units stay and the 3DS units are hidden. With 1 the OBJ group is
    // hidden and the 3DS group moves into its place. Any other value hides both groups.
    if (session.fileType != 0)
        markHiddenRange(sceneSettingsItem::objGroup, sceneSettingsItem::objUnits);
    if (session.fileType == 1)
        moveItems(sceneSettingsItem::tdsGroup, sceneSettingsItem::objGroup, sceneSettingsItem::tdsGroup,
                  sceneSettingsItem::tdsUnits);
    else
        markHiddenRange(sceneSettingsItem::tdsGroup, sceneSettingsItem::tdsUnits);
    applyItemStates();

    DGSetItemImage(GetId(), sceneSettingsItem::proportional,
                   prefs.getInt(prefKey::scaleAllAxis) != 0 ? importDialogIcon::proportionalOn
                                                            : importDialogIcon::proportionalOff);
    updateSceneStatistics();
}

void TabPageSceneImport::updateSceneStatistics()
{
    DGUnitData units;
    DGGetUnit(&units);
    // The raised decimal counts are kept in a local copy and handed back with DGSetUnit only after
    // the values are written.
    units.lengthDecimals = std::max(units.lengthDecimals, sizeDecimalsAtLeast);
    units.realDecimals = std::max(units.realDecimals, sizeDecimalsAtLeast);

    setItemText(sceneSettingsItem::meshItemCount, std::to_string(session.meshItemCount));
    setItemText(sceneSettingsItem::vertexCount, std::to_string(session.vertexTotal));
    setItemText(sceneSettingsItem::polygonCount, std::to_string(session.polygonTotal));

    // Each size is the extent times the unit factor times the row's scale. For example, an extent
    // of 100 in inches (factor 0.0254) at scale 2 shows 5.08.
    const double factor = unitFactor();
    const std::array<double, 3> extents = sceneExtents(session);
    for (int row = 0; row < 3; ++row)
        DGSetItemValDouble(GetId(), sizeItems[row], extents[size_t(row)] * factor * session.libPrefs->getDouble(scaleKeys[row]));

    DGSetUnit(&units);
}

void TabPageSceneImport::sceneImportItemChanged(short item)
{
    plugin::prefsClass& prefs = *session.prefs;
    prefsItemChanged(*session.libPrefs, holder, item);
    prefsItemChanged(prefs, holder, item);

    // A units change converts the session and recomputes the bounding box, so the sync below shows
    // sizes in the new unit.
    if (item == prefs.getResId(prefKey::objImportUnits) || item == prefs.getResId(prefKey::_3dsImportUnits)) {
        applyImportUnits(session, true);
        sceneBoundingBox(session);
    } else if (int row = scaleRow(item); row >= 0) {
        changeRowScale(row, false);
    } else if (int row = sizeRow(item); row >= 0) {
        changeRowScale(row, true);
    }
    syncSceneImportPage();
}

void TabPageSceneImport::changeRowScale(int row, bool fromSize)
{
    plugin::prefsClass& libPrefs = *session.libPrefs;
    // The scale the page last wrote is the reference for the change, not the value the store has
    // just read from the edit.
    const double current = scaleCopies[size_t(row)];
    std::optional<double> ratio;
    // From a size, the ratio compares the typed size with extent × factor × current scale. From a
    // scale, it compares the new scale with the old one.
    if (fromSize)
        ratio = ratioFromSize(sceneExtents(session)[size_t(row)], unitFactor(), current,
                              DGGetItemValDouble(GetId(), sizeItems[row]));
    else
        ratio = ratioFromScale(current, libPrefs.getDouble(scaleKeys[row]));

    // With proportional scaling on, dividedScales couples all three rows to the ratio; otherwise
    // only the changed row moves.
    const bool allAxes = session.prefs->getInt(prefKey::scaleAllAxis) != 0;
    std::optional<sceneScales> scales;
    if (ratio)
        scales = dividedScales(scaleCopies, row, *ratio, allAxes);
    if (!scales) {
        // The scales stay; a typed scale gives way to the row's own, which the page shows again.
        if (!fromSize)
            libPrefs.set(scaleKeys[row], current);
        return;
    }
    // The copies take all three values, but the store is written only for the rows the coupling
    // switch allows.
    scaleCopies = *scales;
    for (int r = 0; r < 3; ++r)
        if (allAxes || r == row)
            libPrefs.set(scaleKeys[r], scaleCopies[size_t(r)]);
}

double TabPageSceneImport::unitFactor() const
{
    // Uses the FBX SDK to convert the session's import unit (a centimetre-based scale factor times
    // a multiplier) to metres. For example, 2.54 × 1 gives 0.0254.
    return FbxSystemUnit(session.importUnit.scaleFactor, session.importUnit.multiplier)
        .GetConversionFactorTo(FbxSystemUnit::m);
}

int TabPageSceneImport::scaleRow(short item) const
{
    // Scale items are looked up through the per-import store's resource ids, while size items use
    // the fixed sizeItems numbers.
    for (int row = 0; row < 3; ++row)
        if (item == session.libPrefs->getResId(scaleKeys[row]))
            return row;
    return -1;
}

int TabPageSceneImport::sizeRow(short item)
{
    for (int row = 0; row < 3; ++row)
        if (item == sizeItems[row])
            return row;
    return -1;
}

void TabPageSceneImport::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    // Each of the three observers sends the source item's id to the common handler.
    sceneImportItemChanged(ev.GetSource()->GetId());
}

void TabPageSceneImport::TextEditChanged(const DG::TextEditChangeEvent& ev)
{
    sceneImportItemChanged(ev.GetSource()->GetId());
}

void TabPageSceneImport::PopUpChanged(const DG::PopUpChangeEvent& ev) { sceneImportItemChanged(ev.GetSource()->GetId()); }

}  // namespace ui
