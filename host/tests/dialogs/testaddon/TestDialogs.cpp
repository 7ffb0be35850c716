// The test deliverable's modal dialogs: a class-based settings dialog with a host user control, a
// dialog run through a callback, and a roll-down dialog with tab pages and a tree.
#include <cstdio>
#include <memory>
#include <vector>

#include "DG/DG.h"
#include "HostAPI/UserControls.h"
#include "TestAddOn.hpp"
#include "UD/RollDownDialog.hpp"

namespace dialogaddon {
namespace {

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// ---- settings ---------------------------------------------------------------------------------
class SettingsDialog : public DG::ModalDialog,
                       public DG::PanelObserver,
                       public DG::CompoundItemObserver,
                       public DG::ButtonItemObserver,
                       public DG::CheckItemObserver,
                       public DG::IntEditObserver,
                       public DG::UserControlObserver {
public:
    // The dialog observes itself and every item. The items are members, so they are already built
    // when the constructor body runs.
    SettingsDialog() : DG::ModalDialog(SettingsDialogId)
    {
        Attach(*this);
        AttachToAllItems(*this);
    }

    // Detaches in the reverse of the constructor's order.
    ~SettingsDialog() override
    {
        DetachFromAllItems(*this);
        Detach(*this);
    }

    void PanelOpened(const DG::PanelOpenEvent&) override
    {
        // Binds the host's pen user control to item 6. A failure is only reported, and the dialog
        // opens anyway.
        HostUserControlBinding binding{HostUserControl_Pen, SettingsDialogId, 6};
        if (GSErrCode err = HostSetUserControlCallback(&binding); err != NoError)
            Report("settings: binding the pen control failed: " + std::to_string(err));
        penControl.SetValue(1);
        // Each font is appended and then named through BottomItem, the entry just added.
        for (const char* font : {"Arial", "Courier", "Times"}) {
            fonts.AppendItem();
            fonts.SetItemText(DG::PopUp::BottomItem, font);
        }
        fonts.SelectItem(2);
        size.SetValue(2.5);
        showSize.Check();
        // The edit and the user control are both set to 3 so they agree before the user changes
        // either one.
        pen.SetValue(3);
        penControl.SetValue(3);
    }

    void ButtonClicked(const DG::ButtonClickEvent& ev) override
    {
        // Any button closes the dialog; only ok accepts, and every other button cancels.
        PostCloseRequest(ev.GetSource() == &ok ? Accept : Cancel);
    }

    // size's status follows the check box each time the box changes.
    void CheckItemChanged(const DG::CheckItemChangeEvent&) override { size.SetStatus(showSize.IsChecked()); }
    // The pen edit and the user control mirror each other, so a change in one is copied into the
    // other.
    void IntEditChanged(const DG::IntEditChangeEvent&) override { penControl.SetValue(pen.GetValue()); }
    void UserControlChanged(const DG::UserControlChangeEvent&) override { pen.SetValue(penControl.GetValue()); }

    // Reads the items as they are now. Left untouched after opening, it gives size 2.5, then the
    // selected font, then pen 3, show size 1.
    std::string Summary() const
    {
        return "size " + Number(size.GetValue()) + ", font " + fonts.GetSelectedText().ToUtf8() + ", pen " +
               std::to_string(pen.GetValue()) + ", show size " + std::to_string(int(showSize.IsChecked()));
    }

private:
    DG::Button ok{*this, 1};
    DG::Button cancel{*this, 2};
    DG::CheckBox showSize{*this, 3};
    DG::LengthEdit size{*this, 4};
    DG::PopUp fonts{*this, 5};
    DG::UserControl penControl{*this, 6};
    DG::PosIntEdit pen{*this, 7};
};

// ---- a dialog run through a callback ----------------------------------------------------------
struct NameData {
    // These defaults are shown when the dialog opens. stored turns true only when OK is clicked
    // with non-empty text.
    std::string name = "Chair";
    bool overwrite = true;
    bool stored = false;
};

// Item 4 reading non-zero means overwrite, which disables items 6 to 8; when it reads 0 they are
// enabled.
void RadioRule(short dialId, NameData& data)
{
    data.overwrite = DGGetItemValLong(dialId, 4) != 0;
    for (short item = 6; item <= 8; ++item)
        DGSetItemEnable(dialId, item, !data.overwrite);
}

// A click that returns 0, as item 8 does, keeps the dialog open. Item 1 returns 1, which
// RunNameDialog reports as the result.
short NameCallback(short message, short dialId, short item, void* userData, std::intptr_t)
{
    auto& data = *static_cast<NameData*>(userData);
    switch (message) {
        case DG_MSG_INIT:
            // Item 7 starts with the stored name and radio 4 starts selected, so items 6 to 8 open
            // disabled.
            DGSetItemText(dialId, 7, GS::UniString(data.name));
            DGSelectRadio(dialId, 4);
            RadioRule(dialId, data);
            return 0;
        case DG_MSG_CHANGE:
            if (item == 4 || item == 5)
                RadioRule(dialId, data);
            return 0;
        case DG_MSG_CLICK:
            if (item == 1) {
                std::string typed = DGGetItemText(dialId, 7).ToUtf8();
                // Empty text keeps the old name and leaves stored false, but OK still closes with
                // 1.
                if (!typed.empty()) {
                    data.name = typed;
                    data.stored = true;
                }
                return 1;
            }
            if (item == 8) {
                // The text is built from the stored name, not the typed text: with Chair stored,
                // every click sets Chair0.
                DGSetItemText(dialId, 7, GS::UniString(data.name + "0"));
                return 0;
            }
            return item;  // item 2 and the close box close the dialog
        default:
            return 0;
    }
}

// ---- the roll-down dialog ---------------------------------------------------------------------
class OptionsPage : public DG::TabPage, public DG::CompoundItemObserver, public DG::RealEditObserver {
public:
    // Counts every change event of the tolerance edit; the count goes into the roll-down report.
    explicit OptionsPage(const DG::TabControl& control) : DG::TabPage(control, OptionsPageId) { AttachToAllItems(*this); }
    void RealEditChanged(const DG::RealEditChangeEvent&) override { ++toleranceChanges; }
    DG::CheckBox weld{*this, 1};
    DG::RealEdit tolerance{*this, 2};
    int toleranceChanges = 0;
};

class AboutPage : public DG::TabPage, public DG::ButtonItemObserver {
public:
    explicit AboutPage(const DG::TabControl& control) : DG::TabPage(control, AboutPageId)
    {
        web.Attach(*this);
        // Item 1 is set through the C call using the page's own id.
        DGSetItemText(GetId(), 1, "A dialog made for the host's tests.");
    }
    void ButtonClicked(const DG::ButtonClickEvent&) override { Report("roll-down: the web page button"); }
    DG::Button web{*this, 2};
};

// A tree of a group and two meshes; a click on a mesh switches its import flag (icon 520/521).
class ItemsPage : public DG::TabPage,
                  public DG::PanelObserver,
                  public DG::TreeViewObserver,
                  public DG::CheckItemObserver {
public:
    // Both meshes start imported with icon 520, and the check box stays hidden until something is
    // selected.
    explicit ItemsPage(const DG::TabControl& control) : DG::TabPage(control, ItemsPageId)
    {
        Attach(*this);
        tree.Attach(*this);
        import.Attach(*this);
        Int32 group = tree.AppendItem(DG::TreeView::RootItem);
        tree.SetItemText(group, "Group: Root");
        tree.SetItemStatus(group, DG_TVIS_GRAYED);
        for (const char* name : {"Chair", "Table"}) {
            Int32 mesh = tree.AppendItem(group);
            tree.SetItemText(mesh, GS::UniString("Mesh: ") + name);
            meshes.push_back({mesh, name, true});
            ShowIcon(meshes.back());
        }
        tree.ExpandItem(group);
        import.Hide();
    }

    // The check box is visible exactly while the selection is non-empty.
    void TreeViewSelectionChanged(const DG::TreeViewSelectionEvent&) override { import.SetVisibility(tree.GetSelectedCount() > 0); }

    // The click is marked handled, so this method manages the selection itself. A click on an
    // unselected item makes it the only selection, while a click on a selected item keeps a
    // multi-selection. The clicked mesh's flag flips; a click on Group flips nothing but still
    // shows the check box.
    void TreeViewItemClicked(const DG::TreeViewItemClickEvent& ev, bool* handled) override
    {
        *handled = true;
        if (!tree.IsItemSelected(ev.GetTreeItem())) {
            tree.DeselectAllItems();
            tree.SelectItem(ev.GetTreeItem());
        }
        for (Mesh& mesh : meshes)
            if (mesh.treeItem == ev.GetTreeItem()) {
                mesh.import = !mesh.import;
                ShowIcon(mesh);
            }
        import.SetVisibility(true);
    }

    // The check box state is copied to every selected mesh, so several meshes can be switched at
    // once.
    void CheckItemChanged(const DG::CheckItemChangeEvent&) override
    {
        for (Mesh& mesh : meshes)
            if (tree.IsItemSelected(mesh.treeItem)) {
                mesh.import = import.IsChecked();
                ShowIcon(mesh);
            }
    }

    void PanelResized(const DG::PanelResizeEvent& ev) override
    {
        // Resize events of other pages are ignored.
        if (ev.GetSource() != this)
            return;
        // The tree takes the whole size change and the check box moves down by the vertical
        // change, which keeps it under the tree. The moves are bracketed by the begin and end
        // calls.
        DGBeginMoveGrowItems(GetId());
        tree.Resize(ev.GetHorizontalChange(), ev.GetVerticalChange());
        import.Move(0, ev.GetVerticalChange());
        DGEndMoveGrowItems(GetId());
    }

    // Lists the imported meshes by name in tree order, joined by commas: Chair,Table as opened, or
    // none when both are off.
    std::string Imported() const
    {
        std::string list;
        for (const Mesh& mesh : meshes)
            if (mesh.import)
                list += (list.empty() ? "" : ",") + mesh.name;
        return list.empty() ? "none" : list;
    }

private:
    struct Mesh {
        Int32 treeItem;
        std::string name;
        bool import;
    };
    // Uses icon 520 for an imported mesh and 521 otherwise.
    void ShowIcon(const Mesh& mesh) { tree.SetItemIcon(mesh.treeItem, DG_TVIT_STATE, mesh.import ? 520 : 521); }

    DG::MultiSelTreeView tree{*this, 1};
    DG::CheckBox import{*this, 2};
    // Holds one entry per mesh, in the order the meshes were added to the tree.
    std::vector<Mesh> meshes;
};

class RollDownDialog : public UD::RollDownModalDialog {
public:
    RollDownDialog() : UD::RollDownModalDialog("OK", 60, "Cancel", 60, nullptr, 0, 0, GS::NULLGuid)
    {
        // Each page is made right after its AddTabPage call, which binds it to that tab.
        // AddPanel(first) adds the second panel, which holds the items page.
        UD::RollDownSurface* surface = GetRollDownSurface();
        UD::RollDownPanel* first = surface->GetPanel(0);
        first->AddTabPage("Options");
        options = std::make_unique<OptionsPage>(first->GetTabControl());
        first->AddTabPage("About");
        about = std::make_unique<AboutPage>(first->GetTabControl());
        surface->AddPanel(first);
        items = std::make_unique<ItemsPage>(surface->GetPanel(1)->GetTabControl());
        SetTitle("Dialog Test -> Roll-down");
    }

    // These are public so RunRollDownDialog can read the page state after Invoke. As members, they
    // are destroyed before the base dialog.
    std::unique_ptr<OptionsPage> options;
    std::unique_ptr<AboutPage> about;
    std::unique_ptr<ItemsPage> items;
};

}  // namespace

GSErrCode RunSettingsDialog()
{
    SettingsDialog dialog;
    bool accepted = dialog.Invoke();
    // Summary is read only on OK, and the function returns NoError either way.
    Report(std::string("settings: ") + (accepted ? "OK, " + dialog.Summary() : "Cancel"));
    return NoError;
}

GSErrCode RunNameDialog()
{
    NameData data;
    // The result is the callback's closing value, for example 1 for OK. With the name left as
    // Chair, the report reads name Chair, overwrite, stored.
    short result = DGModalDialog(&AddOnResources(), NameDialogId, NameCallback, &data);
    Report("name check: closed by " + std::to_string(result) + ", name " + data.name + ", " +
           (data.overwrite ? "overwrite" : "rename") + (data.stored ? ", stored" : ""));
    return NoError;
}

GSErrCode RunRollDownDialog()
{
    RollDownDialog dialog;
    bool accepted = dialog.Invoke();
    // Page state is reported on Cancel as well as on OK.
    Report(std::string("roll-down: ") + (accepted ? "OK" : "Cancel") + ", weld " +
           std::to_string(int(dialog.options->weld.IsChecked())) + ", tolerance " +
           Number(dialog.options->tolerance.GetValue()) + " (" + std::to_string(dialog.options->toleranceChanges) +
           " changes), import " + dialog.items->Imported());
    return NoError;
}

}  // namespace dialogaddon
