/*
 * Reads and builds the polyline part of an element memo, and measures and searches its sections.
 * Coordinates are indexed from 1: entry 0 of coords holds a placeholder, so n vertices need n + 1
 * entries, and pends[1] gives the last vertex of the contour. Load reads the memo through GetMemo
 * and counts the entries, while SetFromPolyInput builds the same shape from user polyline input.
 * SegmentLength and FindSection work on the section from vertex j to j + 1, treating it as an arc
 * when parcs has one starting at j.
 */
#include "ZR_ElementMemoPolyLineType.hpp"

#include <algorithm>
#include <cmath>

#include "HostAPI/Geometry.h"
#include "HostAPI/HostErrors.h"
#include "ZR_Report.hpp"

namespace {

template <typename T>
Int32 EntriesOf(T** handle)
{
    // Counts whole entries from the handle's byte size; a null handle has none.
    return handle == nullptr ? 0 : BMhGetSize(reinterpret_cast<GSConstHandle>(handle)) / static_cast<GSSize>(sizeof(T));
}

}  // namespace

GSErrCode ZR_ElementMemoPolyLineType::Load(const GS::Guid& guid, UInt64 mask)
{
    this->guid = guid;
    this->mask = mask;
    if (GetMemo() == NoError)
        CountEntries();
    return error;
}

void ZR_ElementMemoPolyLineType::CountEntries()
{
    if (error != NoError)
        return;
    // Entry 0 of coords and of pends is not a vertex or a part: a memo with 5 coord entries and
    // pends {0, 4} gives coordCount 4 and partCount 1.
    coordCount = memo.coords == nullptr ? 0 : EntriesOf(memo.coords) - 1;
    partCount = memo.pends == nullptr ? 0 : EntriesOf(memo.pends) - 1;
    arcCount = EntriesOf(memo.parcs);
}

bool ZR_ElementMemoPolyLineType::IsValid() const
{
    // Two coord entries means the placeholder plus one vertex. Arcs are required only when
    // arcCount says there are some.
    return error == NoError && memo.coords != nullptr && EntriesOf(memo.coords) >= 2 &&
           (arcCount == 0 || memo.parcs != nullptr) && memo.pends != nullptr;
}

bool ZR_ElementMemoPolyLineType::SetFromPolyInput(const HostGetPolyType& input)
{
    if (error != NoError)
        return false;
    const Int32 n = input.nCoords;
    // The input is read from index 1 to n, so it needs n + 1 coord entries and as many arc entries
    // as nArcs claims.
    if (n < 1 || EntriesOf(input.coords) < n + 1 || (input.nArcs > 0 && EntriesOf(input.parcs) < input.nArcs)) {
        error = APIERR_BADPOLY;
        ZR_ReportError("ZR_ElementMemoPolyLineType::SetFromPolyInput: the polyline input is incomplete.");
        return false;
    }
    // Every handle is allocated before any is filled; a failed allocation answers false with the
    // memo partly built.
    if (AllocateHandle(memo.coords, (n + 1) * static_cast<GSSize>(sizeof(HostCoord))) != NoError ||
        AllocateHandle(memo.vertexIDs, (n + 1) * static_cast<GSSize>(sizeof(UInt32))) != NoError ||
        AllocateHandle(memo.pends, 2 * static_cast<GSSize>(sizeof(Int32))) != NoError)
        return false;
    (*memo.pends)[0] = 0;
    (*memo.pends)[1] = n;
    (*memo.coords)[0] = HostCoord{-1.0, 0.0};
    (*memo.vertexIDs)[0] = static_cast<UInt32>(n);
    // The output has one contour, pends {0, n}. Entry 0 of vertexIDs holds n and each vertex k
    // gets id k, so n = 3 gives ids 3, 1, 2, 3.
    for (Int32 k = 1; k <= n; ++k) {
        (*memo.coords)[k] = (*input.coords)[k];
        (*memo.vertexIDs)[k] = static_cast<UInt32>(k);
    }
    if (input.nArcs > 0) {
        // Arcs are copied as given; their vertex indexes match because the coordinates keep their
        // input positions.
        if (AllocateHandle(memo.parcs, input.nArcs * static_cast<GSSize>(sizeof(HostPolyArc))) != NoError)
            return false;
        for (Int32 a = 0; a < input.nArcs; ++a)
            (*memo.parcs)[a] = (*input.parcs)[a];
    }
    // Recounted so that coordCount, partCount and arcCount match the new handles.
    CountEntries();
    return true;
}

ZR_Coord ZR_ElementMemoPolyLineType::Vertex(Int32 index) const
{
    // No bounds check here: SegmentLength and FindSection keep index and index + 1 inside coords
    // before calling.
    const HostCoord& c = (*memo.coords)[index];
    return {c.x, c.y};
}

const HostPolyArc* ZR_ElementMemoPolyLineType::ArcStartingAt(Int32 vertex) const
{
    // Takes the first arc whose begIndex is the vertex; none means a straight section.
    const Int32 arcs = EntriesOf(memo.parcs);
    for (Int32 a = 0; a < arcs; ++a)
        if ((*memo.parcs)[a].begIndex == vertex)
            return &(*memo.parcs)[a];
    return nullptr;
}

double ZR_ElementMemoPolyLineType::SegmentLength(Int32 vertex) const
{
    // Vertex 0 is the placeholder and the last vertex starts no section, so both answer 0.0, as
    // does a memo in error.
    if (error != NoError || memo.coords == nullptr || vertex < 1 || vertex + 1 >= EntriesOf(memo.coords))
        return 0.0;
    const ZR_Coord p = Vertex(vertex);
    const ZR_Coord q = Vertex(vertex + 1);
    if (const HostPolyArc* arc = ArcStartingAt(vertex)) {
        const Geometry::GenArc genArc = Geometry::SetGenArc(ZR_ToHost(p), ZR_ToHost(q), arc->arcAngle);
        // The arc length is radius times angle, made positive for a negative angle: radius 2 with
        // angle π/2 gives π.
        return std::fabs(genArc.r * arc->arcAngle);
    }
    // A straight section from (0, 0) to (3, 4) has length 5.
    return std::hypot(q.x - p.x, q.y - p.y);
}

// An arc section holds the point only when the point lies on the arc itself: on its circle
// (within the tolerance) and inside its angle range.
bool ZR_ElementMemoPolyLineType::OnSection(Int32 vertex, const ZR_Coord& point) const
{
    const ZR_Coord p = Vertex(vertex);
    const ZR_Coord q = Vertex(vertex + 1);
    if (const HostPolyArc* arc = ArcStartingAt(vertex)) {
        const Geometry::GenArc genArc = Geometry::SetGenArc(ZR_ToHost(p), ZR_ToHost(q), arc->arcAngle);
        return Geometry::IsGenArcPointOn(genArc, ZR_ToHost(point), SectionTolerance);
    }
    // Straight sections use the host's sector test with the same tolerance.
    return Geometry::IsSectorPointIntersect(ZR_ToHost(ZR_Sector(p, q)), ZR_ToHost(point), 1, 1,
                                            SectionTolerance);
}

bool ZR_ElementMemoPolyLineType::FindSection(const ZR_Coord& point, UInt32* firstId, UInt32* secondId) const
{
    if (error != NoError || memo.coords == nullptr || memo.pends == nullptr || EntriesOf(memo.pends) < 2)
        return false;
    // The search stops at the first contour's end and never runs past the coordinates held. With
    // pends[1] = 4 it tests sections 1-2, 2-3 and 3-4 and answers the first one that holds the
    // point.
    const Int32 lastVertex = std::min((*memo.pends)[1], EntriesOf(memo.coords) - 1);
    for (Int32 j = 1; j < lastVertex; ++j) {
        if (!OnSection(j, point))
            continue;
        // vertexIDs is used only when it holds entry j + 1; otherwise the coordinate indexes
        // themselves are returned.
        const bool haveIds = EntriesOf(memo.vertexIDs) > j + 1;
        if (firstId != nullptr)
            *firstId = haveIds ? (*memo.vertexIDs)[j] : static_cast<UInt32>(j);
        if (secondId != nullptr)
            *secondId = haveIds ? (*memo.vertexIDs)[j + 1] : static_cast<UInt32>(j + 1);
        return true;
    }
    return false;
}
