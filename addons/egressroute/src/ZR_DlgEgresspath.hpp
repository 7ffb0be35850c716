// The settings dialog "Create Egresspath line..." (GSDG 32540): the look of the length text, the
// polyline, its arrows and layer, and the connected length of the route being created. It edits
// the preference record it is given; nothing is written with Cancel.
#pragma once
#include "EgresspathResourceIds.hpp"
#include "ZR_DlgBase.hpp"
#include "ZR_PopUps.hpp"
#include "ZR_mAddOnData.hpp"

class ZR_DlgEgresspath : public ZR_DlgBase, public DG::IntEditObserver, public DG::UserControlObserver {
public:
    static constexpr short ResourceId = egresspath::SettingsDialogId;

    explicit ZR_DlgEgresspath(ZR_mAddOnData* prefs);
    ~ZR_DlgEgresspath() override;

    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;
    void IntEditChanged(const DG::IntEditChangeEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;

private:
    // The arrow items (picture, size, pen) are enabled while the route has arrows.
    void EnableArrowItems(bool enable);

    ZR_mAddOnData* prefs;  // not owned

    ZR_PopUpFont fontPopUp;
    DG::PushCheck boldCheck;
    DG::PushCheck italicCheck;
    DG::PushCheck underlineCheck;
    DG::PosIntEdit labelPenEdit;
    ZR_UserControl labelPenControl;
    DG::LengthEdit labelSizeEdit;
    DG::IconPushRadio alignLeft;
    DG::IconPushRadio alignMiddle;
    DG::IconPushRadio alignRight;
    ZR_UserControl lineTypeControl;
    DG::PosIntEdit linePenEdit;
    ZR_UserControl linePenControl;
    ZR_UserControl arrowPlaces;
    ZR_UserControl arrowChoice;
    DG::LengthEdit arrowSizeEdit;
    DG::PosIntEdit arrowPenEdit;
    ZR_UserControl arrowPenControl;
    ZR_UserControl layerControl;
    DG::LengthEdit connectedLengthEdit;
};
