// The small information dialog "Info..." (GSDG 32547) with "Do not show this message again.".
// Its subclasses set the message when it opens and take the check box into the add-on's record
// (and `suppressed`) when it closes.
#pragma once
#include "ZR_AddOnData.hpp"
#include "ZR_DlgBase.hpp"

// The two item layouts of the info dialog.
enum class ZR_NotifyLayout {
    OkOnly,   // 1 OK, 2 the message, 3 the check box (Eavesline, Crestcap)
    OkCancel  // 1 OK, 2 Cancel, 3 the message, 4 the check box (Egresspath)
};

class ZR_DlgNotify : public ZR_DlgBase {
public:
    static constexpr short ResourceId = 32547;

    explicit ZR_DlgNotify(ZR_AddOnData* record, ZR_NotifyLayout layout = ZR_NotifyLayout::OkOnly);
    ~ZR_DlgNotify() override;

    // Runs the dialog unless suppressed; stores the record when the user ticked the check box.
    void Show();

    bool Suppressed() const { return suppressed; }

protected:
    ZR_AddOnData* record;  // not owned
    DG::LeftText text;
    DG::CheckBox checkBox;
    bool suppressed = false;
};
