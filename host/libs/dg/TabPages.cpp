// Tab controls and the tab pages on them. A page is a panel of its own (its own dialog id) that
// belongs to the dialog of its tab control: it opens and closes with that dialog.
#include <algorithm>

#include "DG/DGPanel.hpp"
#include "Flows.hpp"
#include "Registry.hpp"

namespace DG {

TabControl::TabControl(const Panel& owner, short item) : ownerId(owner.GetId()), itemId(item)
{
    // An item of 0 skips the check. Otherwise ItemFor only reports a fault for a missing item or a
    // wrong kind, and the control is built either way.
    if (item != 0)
        detail::ItemFor("DG::TabControl", ownerId, item, detail::Kinds({HostItemKind::TabControl}));
}

TabControl::~TabControl()
{
    // Each page's back pointer is cleared, so a page that outlives its control does not call
    // Remove on it.
    for (Tab& tab : tabs)
        if (tab.page != nullptr)
            tab.page->control = nullptr;
}

Int32 TabControl::AddTab(const GS::UniString& title)
{
    tabs.push_back({title, nullptr});
    return Int32(tabs.size()) - 1;
}

GS::UniString TabControl::GetTabTitle(Int32 index) const
{
    return index < 0 || index >= GetTabCount() ? GS::UniString() : tabs[size_t(index)].title;
}

TabPage* TabControl::GetTabPage(Int32 index) const
{
    return index < 0 || index >= GetTabCount() ? nullptr : tabs[size_t(index)].page;
}

// The page takes the first tab without a page, and *title is overwritten with that tab's title;
// with no free tab, a new tab is appended using *title.
void TabControl::Place(TabPage* page, GS::UniString* title)
{
    for (Tab& tab : tabs)
        if (tab.page == nullptr) {
            tab.page = page;
            *title = tab.title;
            return;
        }
    tabs.push_back({*title, page});
}

// The tab stays with an empty slot, so the next page placed fills it.
void TabControl::Remove(const TabPage* page)
{
    for (Tab& tab : tabs)
        if (tab.page == page)
            tab.page = nullptr;
}

TabPage::TabPage(const TabControl& tabControl, const HostResourceModule& module, short resId)
    : control(const_cast<TabControl*>(&tabControl))
{
    const HostResDialog* description = detail::FindResource("DG::TabPage", &module, resId);
    detail::LiveDialog* owner = detail::DialogFor("DG::TabPage", control->GetOwnerId());
    // If the resource or the owner dialog is missing, the page adopts no dialog and IsValid
    // reports false.
    if (description == nullptr || owner == nullptr)
        return;
    short ownerId = owner->state.id;
    DialogState& state = detail::Create(*description, &module, ownerId).state;
    GS::UniString title = state.title;
    control->Place(this, &title);
    state.tabTitle = title;
    // The page copies phase and visibility from the root dialog, so a page added to an open dialog
    // starts open with it.
    if (const DialogState* root = FindDialog(RootDialogOf(ownerId))) {
        state.phase = root->phase;
        state.visible = root->visible;
    }
    Adopt(state.id);
}

TabPage::~TabPage()
{
    if (control != nullptr)
        control->Remove(this);
}

GS::UniString TabPage::GetTabTitle() const
{
    const DialogState* state = FindDialog(GetId());
    return state == nullptr ? GS::UniString() : state->tabTitle;
}

}  // namespace DG
