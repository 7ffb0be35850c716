/*
 * Runs the downspout command's click loop. Each pass asks for a gutter, loads the clicked element
 * into the shared gutter object, then asks for a point and has the drain place a downspout there.
 * The loop ends as soon as either prompt is cancelled or fails.
 */
#include "ZR_DownspoutPick.hpp"

#include "API_Common.hpp"
#include "HostAPI/Databases.h"
#include "HostAPI/Resources.h"
#include "HostAPI/Selection.h"
#include "ZR_EavesMessages.hpp"
#include "ZR_Report.hpp"

namespace {

std::string Message(Int32 item)
{
    // The message is read into a fixed 256-byte buffer and then copied into the returned string.
    char text[256];
    RSGetIndStringUtf8(text, sizeof text, ZR_MessageStringList, item);
    return text;
}

}  // namespace

void ZR_DownspoutPick::Run()
{
    // The model is redrawn after each gutter and point pair, so each new downspout shows before
    // the next prompt.
    while (ClickGutter() && ClickPoint())
        HostRedrawDatabase();
}

bool ZR_DownspoutPick::ClickGutter()
{
    const std::string prompt = Message(ZR_EavesMessage::SelectGutter);
    for (;;) {
        // Clears the selection before every prompt.
        HostSelectElements(nullptr, 0, false);
        GS::Guid clicked;
        if (!API_Common::GetPoint(prompt.c_str(), HostObjectID, &clicked))
            return false;
        HostElementRecord element;
        // A click counts only on an element of the same library part as the gutter object; any
        // other element raises an alert and the prompt repeats.
        if (API_Common::GetElement(clicked, &element) == NoError &&
            element.object.libInd == gutter.Element().object.libInd) {
            // Later steps read this element: CreateDrain takes the gutter's position, angle and
            // parameters from it.
            gutter.Element() = element;
            return true;
        }
        ZR_ReportAlert("Please click on a gutter!");
    }
}

bool ZR_DownspoutPick::ClickPoint()
{
    ZR_Coord point;
    if (!API_Common::GetPointD(Message(ZR_EavesMessage::SelectGutterAndPoints).c_str(), &point))
        return false;
    // A failed downspout is reported but the loop goes on; a gutter whose parameters could not be
    // read was already alerted during CreateDrain.
    if (drain.CreateDrain(point, gutter) == ZR_Drain::Result::NotCreated)
        ZR_ReportResString(ZR_MessageStringList, ZR_EavesMessage::DownspoutNotCreated, true);
    return true;
}
