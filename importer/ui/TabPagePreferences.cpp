/*
 * Binds the Basic Settings entries of the preferences store to the page's dialog items and keeps
 * their enable and visibility rules. A check, text or pop-up change is written to the store and
 * re-synced. The browse button instead lets the user pick a custom folder, writes it to the store
 * and re-syncs. Each sync rewrites every value and then marks items disabled or hidden between
 * capturing and applying the item states.
 */
#include "ui/TabPagePreferences.hpp"

#include "base/TextConversion.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace ui {

TabPagePreferences::TabPagePreferences(const DG::TabControl& control, importSession& session,
                                       const HostResourceModule& resources)
    : DG::TabPage(control, resources, basicSettingsPageId),
      ui_simplifyClass(dialogHolder(basicSettingsPageId)),
      session(session)
{
    if (!IsValid())
        return;
    Attach(static_cast<DG::PanelObserver&>(*this));
    holder->dialogId = GetId();
    buildPrefsItemObjects(*session.prefs, holder, *this, prefsObjects);
    AttachToAllItems(*this);
    syncPreferencesPage();
}

TabPagePreferences::~TabPagePreferences()
{
    DetachFromAllItems(*this);
    Detach(static_cast<DG::PanelObserver&>(*this));
    releasePrefsItemObjects(prefsObjects);
}

void TabPagePreferences::syncPreferencesPage()
{
    plugin::prefsClass& prefs = *session.prefs;
    // Every lookup is tagged with this method's name.
    auto key = [&](Int16 id) { return prefs.findPrefsItem(id, "syncPreferencesPage"); };
    setPrefsDialog(prefs, holder);

    captureItemStates();
    // Either the embedded library folder or the custom folder and its browse button are disabled,
    // never both.
    if (prefs.getInt(prefKey::libUseEmbedded) == 1)
        markDisabled(key(prefKey::libBrowseButton), key(prefKey::libCustomFolder));
    else
        markDisabled(key(prefKey::libFolder));
    // Example: with matCreateAC at 0 and the prefix type set to custom, the custom prefix field is
    // shown but disabled.
    if (prefs.getInt(prefKey::matCreateAC) == 0)
        markDisabled(key(prefKey::matPrefixType), key(prefKey::matPrefixCustom));
    if (prefs.getInt(prefKey::matPrefixType) != prefValue::matPrefixCustom)
        markHidden(key(prefKey::matPrefixCustom));
    applyItemStates();
}

void TabPagePreferences::browseCustomFolder()
{
    plugin::prefsClass& prefs = *session.prefs;
    const char16_t* current = prefs.getString(prefKey::libCustomFolder);
    // A missing stored folder starts the browser from an empty location.
    IO::Location start(GS::UniString(current != nullptr ? current : u""));
    IO::Location chosen;
    // Cancelling the folder browser leaves the store and the page unchanged.
    if (!DGBrowseForFolder(&chosen, &start, "Select the Custom Import folder", 0, nullptr))
        return;
    // The page is re-synced so that the chosen folder appears in the page at once.
    prefs.set(prefKey::libCustomFolder, locationToPath(chosen));
    syncPreferencesPage();
}

void TabPagePreferences::preferenceChanged(const DG::ItemEvent& ev)
{
    prefsItemChanged(*session.prefs, holder, ev.GetSource()->GetId());
    syncPreferencesPage();
}

void TabPagePreferences::CheckItemChanged(const DG::CheckItemChangeEvent& ev) { preferenceChanged(ev); }
void TabPagePreferences::TextEditChanged(const DG::TextEditChangeEvent& ev) { preferenceChanged(ev); }
void TabPagePreferences::PopUpChanged(const DG::PopUpChangeEvent& ev) { preferenceChanged(ev); }

void TabPagePreferences::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    // Only the item bound to libBrowseButton opens the browser; other buttons are ignored.
    if (ev.GetSource()->GetId() == session.prefs->getResId(prefKey::libBrowseButton))
        browseCustomFolder();
}

}  // namespace ui
