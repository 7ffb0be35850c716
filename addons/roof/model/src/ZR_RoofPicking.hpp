// Choosing roofs for a roof accessory: the roofs selected before the command (every plane of each),
// or, with nothing selected, roof edges clicked one after the other (the clicked plane, or the
// planes of a multi-plane roof with a side through the clicked point). The planes go to the
// accessory's roof list (the ZR_RoofPlaneSink part of a derived class).
#pragma once
#include "ZR_RoofPlaneSink.hpp"
#include "ZR_SelectionGet.hpp"

class ZR_RoofPicker : public ZR_RoofPlaneSink {
public:
    // Adds the clicked roof (the planes of a multi-plane roof that contain the point); nothing when
    // it cannot be read. True when a plane was added.
    bool AddClickedRoof(const GS::Guid& guid, const ZR_Coord& picked);
    // Adds every plane of every selected roof (other elements are skipped). False at the first roof
    // that cannot be read or added, and for a selection without any roof.
    bool AddSelectedRoofs(const ZR_SelectionGet& selection);
    // Asks for one click on a roof edge. False to stop: ESC (silently), an input error (alerted with
    // its code), or a click on a roof without an edge index when the accessory refuses those. True
    // otherwise, whether or not the click added a plane; a click on anything but a roof adds nothing.
    bool GetRoofLine();
    // The next roofs: the selection once, else one click. False ends the command. Every call ends
    // with nothing selected.
    bool GetRoofs();

    // Whether the last call of GetRoofs had a click on a roof (not a selection, ESC or a miss).
    bool RoofClicked() const { return roofClicked; }
    bool SelectionTaken() const { return selectionTaken; }
    bool InfoPending() const { return infoPending; }

    // The alert of a click on a roof that gives no usable edge: "Not proper roof edge!".
    static void AlertNotProperEdge();

protected:
    ~ZR_RoofPicker() = default;

    // The item of string list 32522 that prompts for a roof edge.
    virtual Int32 PromptItem() const = 0;
    // Whether a click that names no edge of the roof ends the picking with "Not proper roof edge!".
    virtual bool RefusesClickWithoutEdge() const = 0;
    // Whether the user asked not to see the roof info again.
    virtual bool RoofInfoSuppressed() const = 0;
    // Shows the info dialog about choosing roofs.
    virtual void ShowRoofInfo() = 0;

private:
    bool roofClicked = false;
    bool selectionTaken = false;
    bool infoPending = true;
};
