// An escape route: a polyline with its route data and its linked length text. Built on the stack
// for one operation: creating a route from clicked points, setting its connected start length or
// the height difference of one section, and refreshing it after the user edited the polyline.
#pragma once
#include "API_Common.hpp"
#include "ZR_ElementMemoPolyLineType.hpp"
#include "ZR_LengthLabel.hpp"
#include "ZR_UserDataEP.hpp"

class ZR_mAddOnData;

// The most sections a route may have; a longer one is refused with an alert and left as it is.
constexpr Int32 ZR_MaximumRouteSections = 10000;

class ZR_Egresspath : public API_Common {
public:
    ZR_Egresspath() = default;

    // Asks the user for the route's points: the first click, then the polyline input.
    GSErrCode GetPoly(ZR_ElementMemoPolyLineType& lineMemo);
    // Reads the polyline, its memo, its route data and its linked text. A polyline whose memo
    // cannot be measured, or that has more sections (or route data entries) than a route may have,
    // is not loaded (APIERR_BADPOLY), so nothing of it is rewritten.
    GSErrCode LoadLine(const GS::Guid& polyline);
    // Measures the route, starting from the stored start length plus `extra`, and builds the new
    // route data from the current vertex ids.
    GSErrCode ComputeLength(double extra);
    // The route after the user edited its polyline.
    GSErrCode Refresh(const GS::Guid& polyline);
    // A new route from clicked points, with the look and connected length of the preferences.
    GSErrCode Create(const ZR_mAddOnData& prefs);
    // The connected start length of a picked route.
    GSErrCode SetConnectedLength();
    // The height difference of a picked section of a route.
    GSErrCode SetSectionHeight();
    // Links the polyline to its text and puts the polyline under observation.
    GSErrCode LinkLabel();

    double TotalLength() const { return totalLength; }
    const ZR_Coord& LabelPoint() const { return labelPoint; }
    Int32 AnchorCode() const { return anchorCode; }

private:
    // The number of vertices of the polyline's first part.
    Int32 VertexCount() const;
    // False, with the alert, when a route of that many sections (or route data of that many
    // entries) is beyond ZR_MaximumRouteSections.
    static bool WithinSectionBound(Int32 sections, Int32 entries = 0);
    GSErrCode WriteData();
    // Shows the length in the route's text; a text made anew for a route whose text was deleted
    // is linked again, so that later refreshes find it.
    GSErrCode ShowLength();
    GSErrCode LinkText();
    // The picked polyline for one of the set operations: true when it is a route, else the alert.
    bool PickRoute(const char* prompt, const char* refusal, ZR_Coord* point);

    ZR_UserDataEP storedData;
    ZR_UserDataEP newData;
    ZR_LengthLabel label;
    ZR_ElementMemoPolyLineType lineMemo;
    double totalLength = 0.0;
    ZR_Coord labelPoint{0.0, 0.0};
    Int32 anchorCode = 4;
};
