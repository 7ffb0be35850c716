// The roll-down modal dialog of the host's UD library: a modal dialog with its own OK and Cancel
// buttons (items 1 and 2) whose surface holds two panels, each with a tab control; the add-on
// adds titled tabs to a panel and makes a DG::TabPage on the panel's tab control for each.
#pragma once
#include <memory>
#include <vector>

#include "DG/DG.h"

namespace UD {

class GS_EXPORT RollDownPanel {
public:
    ~RollDownPanel();
    RollDownPanel(const RollDownPanel&) = delete;
    RollDownPanel& operator=(const RollDownPanel&) = delete;

    // Adds a titled tab; the next DG::TabPage made on GetTabControl() fills it. Answers its index
    // (from 0), -1 when the panel holds no more tabs.
    Int32 AddTabPage(const GS::UniString& title);
    DG::TabControl& GetTabControl() { return control; }
    Int32 GetTabPageCount() const { return control.GetTabCount(); }
    DG::TabPage* GetTabPage(Int32 index) const { return control.GetTabPage(index); }
    GS::UniString GetTabPageTitle(Int32 index) const { return control.GetTabTitle(index); }
    // Settings of a tab and of the panel, kept as given.
    void SetTabPageFlag(Int32 index, Int32 flag);
    Int32 GetTabPageFlag(Int32 index) const;
    void SetFlag(Int32 value) { flag = value; }
    Int32 GetFlag() const { return flag; }

    static constexpr Int32 MaxTabs = 16;

private:
    friend class RollDownSurface;
    explicit RollDownPanel(const DG::Panel& owner);

    DG::TabControl control;
    std::vector<Int32> tabFlags;
    Int32 flag = 0;
};

class GS_EXPORT RollDownSurface {
public:
    ~RollDownSurface();
    RollDownSurface(const RollDownSurface&) = delete;
    RollDownSurface& operator=(const RollDownSurface&) = delete;

    Int32 GetPanelCount() const { return static_cast<Int32>(panels.size()); }
    // Panel 0 or 1; null for any other index.
    RollDownPanel* GetPanel(Int32 index) const;
    // Hands a prepared panel to the surface, which then shows it.
    void AddPanel(RollDownPanel* panel);
    bool IsPanelAdded(const RollDownPanel* panel) const;

private:
    friend class RollDownModalDialog;
    explicit RollDownSurface(const DG::Panel& owner);

    std::vector<std::unique_ptr<RollDownPanel>> panels;
    std::vector<const RollDownPanel*> added;
};

class GS_EXPORT RollDownModalDialog : public DG::ModalDialog {
public:
    // `position` null: centred. Caption and frame types and the guid are kept as given.
    RollDownModalDialog(const GS::UniString& okText, short okWidth, const GS::UniString& cancelText, short cancelWidth,
                        const DG::NativePoint* position = nullptr, short captionType = 0, short frameType = 0,
                        const GS::Guid& guid = GS::NULLGuid);
    ~RollDownModalDialog() override;

    RollDownSurface* GetRollDownSurface() { return surface.get(); }

private:
    class Buttons;
    std::unique_ptr<RollDownSurface> surface;
    std::unique_ptr<Buttons> buttons;
};

}  // namespace UD
