/*
 * Binds the debug entries of the preferences store to the page's dialog items. Every check, text
 * or pop-up change is written back to the store, and then the whole page is re-synced from it. A
 * sync writes all stored values into the page, then disables the key range of each check group
 * whose enabled key holds 0. It places those marks between capturing and applying the item states.
 */
#include "ui/TabPageDebug.hpp"

#include "prefs/ImporterPrefs.hpp"

namespace ui {
namespace {

// Each check group: its "Enabled" key and the first and last key it enables.
struct debugCheckGroup {
    Int16 enabledKey;
    Int16 firstKey;
    Int16 lastKey;
};

// Example: with checkEdges at 0, the items from checkEdgeRangeMin to checkEdgeColorNormChange are
// disabled while checkVertices and checkPolygons keep their own groups enabled.
constexpr debugCheckGroup debugCheckGroups[] = {
    {prefKey::checkVertices, prefKey::checkVertRangeMin, prefKey::checkVertAmount},
    {prefKey::checkEdges, prefKey::checkEdgeRangeMin, prefKey::checkEdgeColorNormChange},
    {prefKey::checkPolygons, prefKey::checkPolyRangeMin, prefKey::checkPolyNormScale},
};

}  // namespace

TabPageDebug::TabPageDebug(const DG::TabControl& control, importSession& session, const HostResourceModule& resources)
    : DG::TabPage(control, resources, debugPageId), ui_simplifyClass(dialogHolder(debugPageId)), session(session)
{
    if (!IsValid())
        return;
    Attach(static_cast<DG::PanelObserver&>(*this));
    holder->dialogId = GetId();
    // The item objects are built before AttachToAllItems so that the observer reaches them. The
    // first sync then shows the stored values.
    buildPrefsItemObjects(*session.prefs, holder, *this, prefsObjects);
    AttachToAllItems(*this);
    syncDebugPage();
}

TabPageDebug::~TabPageDebug()
{
    // The observers are detached before the item objects are released, the reverse of the
    // constructor's order.
    DetachFromAllItems(*this);
    Detach(static_cast<DG::PanelObserver&>(*this));
    releasePrefsItemObjects(prefsObjects);
}

void TabPageDebug::syncDebugPage()
{
    plugin::prefsClass& prefs = *session.prefs;
    setPrefsDialog(prefs, holder);
    // The disabling marks are made after the states are captured and before they are applied, the
    // same order the Basic Settings page uses.
    captureItemStates();
    for (const debugCheckGroup& group : debugCheckGroups)
        if (prefs.getInt(group.enabledKey) == 0)
            markDisabled(prefs.findPrefsItem(group.firstKey, "syncDebugPage"),
                         prefs.findPrefsItem(group.lastKey, "syncDebugPage"));
    applyItemStates();
}

void TabPageDebug::debugItemChanged(const DG::ItemEvent& ev)
{
    // The store is updated first, so the following sync applies the enable rules to the new value.
    prefsItemChanged(*session.prefs, holder, ev.GetSource()->GetId());
    syncDebugPage();
}

void TabPageDebug::CheckItemChanged(const DG::CheckItemChangeEvent& ev) { debugItemChanged(ev); }
void TabPageDebug::TextEditChanged(const DG::TextEditChangeEvent& ev) { debugItemChanged(ev); }
void TabPageDebug::PopUpChanged(const DG::PopUpChangeEvent& ev) { debugItemChanged(ev); }

}  // namespace ui
