// The settings dialog of Braceframe: which members are built, their sizes, the truss height,
// base elevation and post spacing, and the attribute and layer of the members. OK reads back the
// items the user changed, and every edit that shows a stored value clamped to its range.
#pragma once
#include <memory>
#include <set>
#include <vector>

#include "ZR_DlgBase.hpp"
#include "ZR_mAddOnData.hpp"

class ZR_DlgBraceData final : public ZR_DlgBase,
                              public DG::CheckItemObserver,
                              public DG::RealEditObserver,
                              public DG::UserControlObserver {
public:
    explicit ZR_DlgBraceData(BraceframeSettings* settings);
    ~ZR_DlgBraceData() override;

    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;
    void HandleButton(const DG::ButtonClickEvent& ev) override;

private:
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;
    void MarkModified(const DG::ItemEvent& ev);
    bool IsModified(short item) const { return modified.count(item) != 0; }
    void ReadModifiedItems();

    BraceframeSettings* settings;  // not owned
    std::vector<std::unique_ptr<DG::CheckBox>> checkBoxes;
    std::vector<std::unique_ptr<DG::RealEdit>> edits;
    std::vector<std::unique_ptr<DG::UserControl>> controls;
    std::set<short> modified;
};
