/*
 * Plane list of one pass for the ridge tile command. Each plane stores its roof's normal, and
 * FindPickedEdge returns the first outline side through the pick. The prompt item and the info
 * dialog are Crestcap's.
 */
#include "ZR_Roofs.hpp"

#include "ZR_CrestcapMessages.hpp"
#include "ZR_CrestcapNotify.hpp"

bool ZR_RoofRidgeTile::FindPickedEdge(ZR_3DPoint& p1, ZR_3DPoint& p2) const
{
    // Sides are consecutive outline points; false when no side holds the pick.
    for (USize i = 0; i + 1 < outline.GetSize(); ++i) {
        if (SideContainsPick(i, i + 1)) {
            p1 = outline[i];
            p2 = outline[i + 1];
            return true;
        }
    }
    return false;
}

Int32 ZR_Roofs::PromptItem() const { return ZR_CrestcapMessage::SelectRoofEdges; }

void ZR_Roofs::ShowRoofInfo()
{
    ZR_DlgNotifySelectRoofsRT info(record);
    info.Show();
}
