// Creating a route: the user's points, the polyline with the preferences' look, its route data,
// its length text, the link and the observation.
#include <cinttypes>

#include "HostAPI/Input.h"
#include "ZR_Egresspath.hpp"
#include "ZR_Report.hpp"
#include "ZR_Text.hpp"
#include "ZR_mAddOnData.hpp"

namespace {

// The polyline input's method and the request for an open line.
constexpr Int32 PolylineInputMethod = 3;

// Takes the handle by reference so that the input record's own field is set to nullptr after the
// memory is freed.
template <typename T>
void FreeInputHandle(T**& handle)
{
    GSHandle h = reinterpret_cast<GSHandle>(handle);
    BMhKill(&h);
    handle = nullptr;
}

// The polyline record of a new route: the default polyline with the preferences' look and the
// counts of the memo.
void SetLineLook(HostElementRecord& element, const ZR_EgresspathPrefs& p, const ZR_ElementMemoPolyLineType& memo)
{
    HostPolyLineRecord& line = element.polyLine;
    line.poly = HostPolygon{};
    // The counts come from the memo that CreateElement receives, so the record and the memo agree.
    line.poly.nCoords = memo.CoordCount();
    line.poly.nSubPolys = memo.PartCount();
    line.poly.nArcs = memo.ArcCount();
    line.pen = p.linePen;
    // The line and its contour both use the preferences' line pen.
    line.contPen = p.linePen;
    line.ltypeInd = p.lineType;
    line.drawMode = 0;
    line.penWeight = p.penWeight;
    line.arrowData.arrowType = p.arrowType;
    line.arrowData.begArrow = p.arrowAtStart != 0;
    line.arrowData.endArrow = p.arrowAtEnd != 0;
    line.arrowData.arrowPen = p.arrowPen;
    line.arrowData.arrowSize = p.arrowSize;
    line.lineScale = p.lineScale;
    line.header.layer = p.layer;
}

}  // namespace

GSErrCode ZR_Egresspath::GetPoly(ZR_ElementMemoPolyLineType& target)
{
    if (error != NoError)
        return error;
    // The first click starts the polyline input, which continues from that point.
    HostGetPointType point{};
    ZR_CopyText(point.prompt, sizeof point.prompt, "Click for the first point of the egresspath line...");
    GSErrCode err = HostGetPoint(&point);
    if (err == NoError) {
        HostGetPolyType poly{};
        ZR_CopyText(poly.prompt, sizeof poly.prompt, "Click for the next egresspath points...");
        poly.startCoord = point.pos;
        poly.method = PolylineInputMethod;
        poly.getPolyline = true;
        err = HostGetPolygonInput(&poly);
        // A polyline the memo cannot take fails with the memo's own error, or with APIERR_BADPOLY
        // when the memo has none.
        if (err == NoError && !target.SetFromPolyInput(poly))
            err = target.Error() != NoError ? target.Error() : APIERR_BADPOLY;
        // The input's handles are freed whether or not the polygon input succeeded.
        FreeInputHandle(poly.coords);
        FreeInputHandle(poly.parcs);
        FreeInputHandle(poly.zCoords);
    }
    // A cancel only raises an alert, and any other error is reported with its code. Either way the
    // error is kept, so Create skips its later steps.
    if (err == APIERR_CANCEL)
        ZR_ReportAlert("Input was interrupted!");
    else if (err != NoError)
        ZR_ReportError("ZR_Egresspath::GetPoly Error: %" PRId32, static_cast<int32_t>(err));
    error = err;
    return error;
}

GSErrCode ZR_Egresspath::Create(const ZR_mAddOnData& prefs)
{
    const ZR_EgresspathPrefs& p = prefs.block;
    GetPoly(lineMemo);
    // Checked before the polyline is made, so an oversized input creates nothing.
    if (error == NoError && !WithinSectionBound(lineMemo.CoordCount() - 1))
        return error = APIERR_BADPOLY;
    if (error == NoError) {
        ZR_Element line(HostElementRecord(), nullptr);
        if (line.GetDefault(HostPolyLineID) == NoError) {
            SetLineLook(line.Element(), p, lineMemo);
            line.CreateElement(&lineMemo.Memo());
        }
        error = line.Error();
        if (error == NoError)
            LoadLine(line.Element().header.guid);
    }
    // The dialog's connected length is added to the stored start value.
    ComputeLength(prefs.connectedLength);
    WriteData();
    if (error == NoError) {
        // The look is set before CreateOrUpdate because the text's width is measured with this
        // font and size.
        label.SetLook(p.layer, p.labelPen, p.labelStyle, p.labelFont, p.labelAlignment, p.labelSize);
        error = label.CreateOrUpdate(totalLength, labelPoint, anchorCode);
    }
    LinkLabel();
    // GetPoly has already reported a cancel, so it gets no second alert.
    if (error != NoError && error != APIERR_CANCEL)
        ZR_ReportAlert("An error occured during the egresspath creating process!");
    return error;
}
