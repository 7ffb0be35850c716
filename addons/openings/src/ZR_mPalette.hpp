// Openingshift's palette: the mode radios (default, middle, nearer corner), the distance edit and
// the check button that starts the pick loop over existing windows and doors.
#pragma once
#include "DG/DGControls.hpp"
#include "ZR_Openingshift.hpp"
#include "ZR_Palette.hpp"

class ZR_mPalette : public ZR_Palette,
                    public DG::RadioItemObserver,
                    public DG::RealEditObserver,
                    public DG::CheckItemObserver {
public:
    explicit ZR_mPalette(ZR_Openingshift* mover);
    ~ZR_mPalette() override;

    void RadioItemChanged(const DG::RadioItemChangeEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override;

    // The pick loop: moves each clicked window or door as one undoable step until ESC.
    void Do_InputAPoint();

private:
    ZR_Openingshift* mover;
    DG::LengthEdit distanceEdit{*this, 1};
    DG::IconPushRadio defaultRadio{*this, 2};
    DG::IconPushRadio middleRadio{*this, 3};
    DG::IconPushRadio cornerRadio{*this, 4};
    DG::IconPushCheck moveExisting{*this, 5};
};
