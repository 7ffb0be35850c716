// Roomtag's settings dialog: which texts are shown with their pens, sizes and styles, the font,
// the alignment and layer of the texts, and automatic update. Closing it (with either button)
// puts the items into the record: the styles and the alignment always, the other fields only
// when the user changed their items.
#pragma once
#include <memory>
#include <set>

#include "ZR_DlgBase.hpp"
#include "ZR_PopUps.hpp"
#include "ZR_mAddOnData.hpp"

class ZR_DlgRoomtag final : public ZR_DlgBase,
                            public DG::CheckItemObserver,
                            public DG::IntEditObserver,
                            public DG::RealEditObserver,
                            public DG::PopUpObserver,
                            public DG::UserControlObserver {
public:
    explicit ZR_DlgRoomtag(RoomtagSettings* settings);
    ~ZR_DlgRoomtag() override;

    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;

private:
    // The items of one text (numbers or names): show check box, pen edit and control, size, styles.
    struct TextItems {
        TextItems(const DG::Panel& panel, short showItem);
        DG::CheckBox show;
        DG::PosIntEdit penEdit;
        std::unique_ptr<ZR_UserControl> penControl;  // bound when the dialog opens
        DG::LengthEdit size;
        DG::IconPushCheck bold;
        DG::IconPushCheck italic;
        DG::IconPushCheck underline;

        void Write(bool shown, Int16 pen, double textSize, Int16 style);
        Int16 Style() const;
    };

    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void IntEditChanged(const DG::IntEditChangeEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;

    // Makes the host control of that type on the item, attached to this dialog, showing 1.
    std::unique_ptr<ZR_UserControl> BindControl(short item, Int32 controlType);
    void SetRowEnabled(short first, short last, bool enable);
    void MarkChanged(short item) { changed.insert(item); }
    bool Changed(short item) const { return changed.count(item) != 0; }
    void ReadItems();

    RoomtagSettings* settings;  // not owned
    TextItems numbers;
    TextItems names;
    ZR_PopUpFont font;
    DG::IconPushRadio alignLeft;
    DG::IconPushRadio alignMiddle;
    DG::IconPushRadio alignRight;
    std::unique_ptr<ZR_UserControl> layer;  // bound when the dialog opens
    DG::CheckBox autoUpdate;
    std::set<short> changed;  // items whose value the user changed (a pen: its edit)
};
