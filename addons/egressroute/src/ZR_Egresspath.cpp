/*
 * Reads a route polyline with its memo, route data and linked text, measures it, and writes the
 * new route data and length text back. Every step first checks the shared error member and does
 * nothing once it is set. Because of this, Refresh and the other operations can call LoadLine,
 * ComputeLength, WriteData and ShowLength in that order without checking each result. The route
 * data holds one entry per section, keyed by vertex ids, between a start entry holding the
 * connected length and a closing entry.
 */
#include "ZR_Egresspath.hpp"

#include <algorithm>
#include <cmath>

#include "HostAPI/ElementData.h"
#include "HostAPI/Notifications.h"
#include "ZR_Report.hpp"

namespace {

// A height difference up to this counts as none.
constexpr double HeightTolerance = 1e-5;
// The anchors of the length text: below the last vertex when the route ends going down in y,
// else above it.
constexpr Int32 AnchorWhenDescending = 1;
constexpr Int32 AnchorOtherwise = 7;

}  // namespace

Int32 ZR_Egresspath::VertexCount() const
{
    const HostElementMemo& m = lineMemo.Memo();
    const Int32 coords = lineMemo.CoordCount();
    // Without part ends, or with no part, every coordinate counts. Otherwise the first part's end,
    // clamped to the coordinate count, is the vertex count.
    if (m.pends == nullptr || lineMemo.PartCount() < 1)
        return coords;
    return std::clamp((*m.pends)[1], 0, coords);
}

bool ZR_Egresspath::WithinSectionBound(Int32 sections, Int32 entries)
{
    // Route data holds the start entry, one per section and the closing entry.
    if (sections <= ZR_MaximumRouteSections && entries <= ZR_MaximumRouteSections + 2)
        return true;
    ZR_ReportAlert("An egresspath line may have at most %d sections; this one is left as it is.",
                   static_cast<int>(ZR_MaximumRouteSections));
    return false;
}

GSErrCode ZR_Egresspath::LoadLine(const GS::Guid& polyline)
{
    if (error != NoError)
        return error;
    error = GetElement(polyline, &element);
    if (error == NoError)
        error = lineMemo.Load(polyline, HostMemoMask_Polygon);
    if (error == NoError && !lineMemo.IsValid())
        error = APIERR_BADPOLY;
    // A route of n vertices has n - 1 sections.
    if (error == NoError && !WithinSectionBound(VertexCount() - 1))
        error = APIERR_BADPOLY;
    // Makes room for n + 1 entries: the start entry, n - 1 sections and the closing entry. For 4
    // vertices that is 5 entries, at indices 0 to 4.
    if (error == NoError)
        error = newData.Allocate(VertexCount() + 1);
    // Only a polyline that already carries route data has its entry count checked and its data
    // converted.
    if (error == NoError && storedData.GetUserData(element) == NoError) {
        if (!WithinSectionBound(0, storedData.EntryCount()))
            error = APIERR_BADPOLY;
        else
            storedData.ConvertPlatform();
    }
    if (error == NoError)
        error = storedData.Error();
    if (error == NoError)
        error = label.FindLinked(polyline);
    return error;
}

GSErrCode ZR_Egresspath::ComputeLength(double extra)
{
    if (error != NoError || !lineMemo.IsValid())
        return error;
    const Int32 n = VertexCount();
    const HostElementMemo& m = lineMemo.Memo();
    auto vertexId = [&m](Int32 i) {
        // Without vertex ids, the vertex index stands in for the id.
        return m.vertexIDs != nullptr ? (*m.vertexIDs)[i] : static_cast<UInt32>(i);
    };

    // The start entry carries the connected length, so the total starts from it.
    const double start = storedData.GetValue(0, 0) + extra;
    totalLength = start;
    newData.SetEntry(0, 0, start, 0);
    for (Int32 i = 1; i < n; ++i) {
        const UInt32 a = vertexId(i);
        const UInt32 b = vertexId(i + 1);
        const double length = lineMemo.SegmentLength(i);
        // Heights are looked up by the pair of vertex ids, not by section position.
        const double height = storedData.GetValue(a, b);
        newData.SetEntry(a, b, height, i);
        // A section with a height counts its slope: length 3 with height 4 gives 5, while a height
        // within HeightTolerance counts the plain length 3.
        totalLength += std::fabs(height) > HeightTolerance ? std::sqrt(length * length + height * height) : length;
    }
    newData.SetEntry(0, 0, 0.0, n);

    // Vertices are indexed from 1 to n here, so coords[n] is the last one and the text sits at the
    // route's end.
    const HostCoord& last = (*m.coords)[n];
    labelPoint = ZR_Coord(last.x, last.y);
    // For example, a last vertex at y 2 after one at y 5 gives AnchorWhenDescending, while a
    // single-vertex route always gets AnchorOtherwise.
    anchorCode = n >= 2 && last.y < (*m.coords)[n - 1].y ? AnchorWhenDescending : AnchorOtherwise;
    return error;
}

GSErrCode ZR_Egresspath::WriteData()
{
    if (error == NoError)
        error = newData.SetUserData(element);
    return error;
}

GSErrCode ZR_Egresspath::ShowLength()
{
    if (error != NoError)
        return error;
    // Read before CreateOrUpdate, which may make a new text; only a new text needs linking.
    const bool wasLinked = label.FoundLinked();
    error = label.CreateOrUpdate(totalLength, labelPoint, anchorCode);
    if (error == NoError && !wasLinked)
        LinkText();
    return error;
}

GSErrCode ZR_Egresspath::Refresh(const GS::Guid& polyline)
{
    // Results are not checked here: a failure is kept in error, and the later steps skip
    // themselves.
    LoadLine(polyline);
    ComputeLength(0.0);
    WriteData();
    return ShowLength();
}

GSErrCode ZR_Egresspath::LinkText()
{
    if (error == NoError)
        error = HostLinkElements(element.header.guid, label.Element().header.guid, ZR_EgresspathLinkFlag);
    return error;
}

GSErrCode ZR_Egresspath::LinkLabel()
{
    // The polyline is observed only once it is linked to its text.
    if (LinkText() == NoError)
        error = HostAttachElementObserver(&element.header, 0);
    return error;
}
