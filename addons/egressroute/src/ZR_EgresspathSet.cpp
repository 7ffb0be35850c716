// Setting the connected start length of a route and the height difference of one of its
// sections, on a route the user picks.
#include "ZR_DlgInput.hpp"
#include "ZR_Egresspath.hpp"
#include "ZR_Report.hpp"

bool ZR_Egresspath::PickRoute(const char* prompt, const char* refusal, ZR_Coord* point)
{
    GS::Guid picked;
    if (!GetNeigElement(prompt, HostPolyLineID, &picked, point)) {
        ZR_ReportAlert("%s", refusal);
        return false;
    }
    if (LoadLine(picked) != NoError)
        return false;
    // Only a route carries the start length; values are never written onto another polyline.
    if (storedData.FindEntry(0, 0) < 0) {
        ZR_ReportAlert("%s", refusal);
        return false;
    }
    return true;
}

GSErrCode ZR_Egresspath::SetConnectedLength()
{
    ZR_Coord point;
    if (!PickRoute("Select a polyline to set the lenght of connetced Egresspath line!",
                   "Select a polyline to set connected EP length!", &point))
        return error;
    ZR_DlgInputLength dialog(storedData.GetValue(0, 0));
    if (!dialog.Invoke())
        return error;
    storedData.SetValue(0, 0, dialog.Value());
    ComputeLength(0.0);
    WriteData();
    return ShowLength();
}

GSErrCode ZR_Egresspath::SetSectionHeight()
{
    ZR_Coord point;
    if (!PickRoute("Select a section of EP polyline to set the height of it!",
                   "Select a polyline to set EP section height!", &point))
        return error;
    UInt32 first = 0;
    UInt32 second = 0;
    if (!lineMemo.FindSection(point, &first, &second))
        return error;
    ZR_DlgInputHeight dialog(storedData.GetValue(first, second));
    if (!dialog.Invoke())
        return error;
    storedData.SetValue(first, second, dialog.Value());
    ComputeLength(0.0);
    WriteData();
    return ShowLength();
}
