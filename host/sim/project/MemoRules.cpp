/*
 * Validates and completes an element's stored memo by type before the element is kept. Polygon
 * types get their part ends and vertex ids filled in and their counts written to the record; texts
 * get a default paragraph, and their paragraph, run, line-end and tab layout is checked; cut
 * planes get their section line count. CompleteElement picks one of these by type, then sets
 * hasMemo and a wall's isArc.
 */
#include "MemoRules.hpp"

#include <cmath>
#include <cstring>

namespace sim::project {
namespace {

// Only roofs, zones and polylines keep polygon counts in their record; slabs, hatches and meshes
// have a polygon memo but no counts here to update.
HostPolygon* PolygonCounts(HostElementRecord& record)
{
    switch (record.header.typeID) {
        case HostRoofID: return &record.roof.poly;
        case HostZoneID: return &record.zone.poly;
        case HostPolyLineID: return &record.polyLine.poly;
        default: return nullptr;
    }
}

bool HasPolygonMemo(Int32 typeID)
{
    return typeID == HostRoofID || typeID == HostZoneID || typeID == HostPolyLineID || typeID == HostSlabID ||
           typeID == HostHatchID || typeID == HostMeshID;
}

GSErrCode CompletePolygon(HostElementRecord& record, StoredMemo& memo, MemoCounts check)
{
    Int32 n = memo.VertexCount();
    if (n < 2)
        return APIERR_BADPOLY;
    // With no part ends given, the whole vertex list becomes one part: 5 vertices give ends {0,
    // 5}.
    if (memo.pends.empty())
        memo.pends = {0, n};
    if (memo.pends.size() < 2 || memo.pends.front() != 0 || memo.pends.back() != n)
        return APIERR_BADPOLY;
    // A closed contour needs at least three points (its last repeats its first); a polyline two.
    const Int32 fewest = record.header.typeID == HostPolyLineID ? 2 : 3;
    // Each part must span at least fewest vertices: ends {0, 4, 6} fail for a zone because the
    // second part spans only 2.
    for (size_t i = 1; i < memo.pends.size(); ++i)
        if (memo.pends[i] - memo.pends[i - 1] < fewest)
            return APIERR_BADPOLY;
    for (const HostPolyArc& arc : memo.arcs)
        if (arc.begIndex < 1 || arc.endIndex <= arc.begIndex || arc.endIndex > n)
            return APIERR_BADPOLY;
    // Default ids put the vertex count in slot 0 and then 1 to n: n = 3 gives {3, 1, 2, 3}.
    if (memo.vertexIds.empty()) {
        memo.vertexIds.push_back(static_cast<UInt32>(n));
        for (Int32 i = 1; i <= n; ++i)
            memo.vertexIds.push_back(static_cast<UInt32>(i));
    }
    // Ids given by the caller must also have this n + 1 length.
    if (static_cast<Int32>(memo.vertexIds.size()) != n + 1)
        return APIERR_BADPOLY;
    if (HostPolygon* counts = PolygonCounts(record)) {
        // Under Check, a nonzero count in the record that disagrees with the memo is an error;
        // under Recount, or when the count is zero, the memo's counts overwrite the record.
        if (check == MemoCounts::Check && counts->nCoords != 0 && counts->nCoords != n)
            return APIERR_BADPOLY;
        counts->nCoords = n;
        counts->nSubPolys = static_cast<Int32>(memo.pends.size()) - 1;
        counts->nArcs = static_cast<Int32>(memo.arcs.size());
    }
    return NoError;
}

// The default paragraph covers the whole text with one run that carries the text record's
// justification, spacing, pen, face bits, font and size.
StoredParagraph SingleParagraph(const HostElementRecord& record, Int32 length)
{
    StoredParagraph paragraph;
    paragraph.record.from = 0;
    paragraph.record.range = length;
    paragraph.record.just = record.text.just;
    paragraph.record.spacing = record.text.spacing;
    HostRun run{};
    run.range = length;
    run.pen = record.text.pen;
    run.faceBits = record.text.faceBits;
    run.font = record.text.font;
    run.size = record.text.size;
    paragraph.runs.push_back(run);
    return paragraph;
}

GSErrCode CheckParagraph(const StoredParagraph& paragraph)
{
    const Int32 range = paragraph.record.range;
    if (paragraph.runs.empty())
        return APIERR_RUNMISSING;
    // Runs must tile the paragraph in order from 0: with range 5, runs {0,3},{3,2} pass,
    // {0,3},{2,3} overlap, {0,3},{4,1} leave a gap, and {0,3} alone leaves the end uncovered.
    Int32 runEnd = 0;
    for (const HostRun& run : paragraph.runs) {
        if (run.from < runEnd || run.range < 0)
            return APIERR_RUNOVERLAP;
        if (run.from > runEnd)
            return APIERR_RUNMISSING;
        runEnd = run.from + run.range;
        if (runEnd > range)
            return APIERR_RUNOVERFLOW;
    }
    if (runEnd < range)
        return APIERR_RUNMISSING;
    // Line ends must rise strictly and lie inside the paragraph: range 5 allows {1, 4} but not {4,
    // 4} or {5}.
    Int32 previousEol = -1;
    for (Int32 eol : paragraph.eols) {
        if (eol <= previousEol || eol >= range)
            return APIERR_EOLOVERLAP;
        previousEol = eol;
    }
    // Tab positions must strictly increase from one tab to the next.
    for (size_t i = 1; i < paragraph.tabs.size(); ++i)
        if (paragraph.tabs[i].pos <= paragraph.tabs[i - 1].pos)
            return APIERR_TABOVERLAP;
    return NoError;
}

GSErrCode CompleteText(HostElementRecord& record, StoredMemo& memo)
{
    if (!memo.text)
        return APIERR_BADPARS;
    const Int32 length = static_cast<Int32>(memo.text->size());
    if (memo.paragraphs.empty())
        memo.paragraphs.push_back(SingleParagraph(record, length));
    // Paragraphs may leave gaps between them but must not overlap or run past the text length;
    // unlike runs, they need not cover the whole text.
    Int32 end = 0;
    for (const StoredParagraph& paragraph : memo.paragraphs) {
        if (paragraph.record.from < end || paragraph.record.range < 0)
            return APIERR_PAROVERLAP;
        end = paragraph.record.from + paragraph.record.range;
        if (end > length)
            return APIERR_PAROVERFLOW;
        if (GSErrCode err = CheckParagraph(paragraph); err != NoError)
            return err;
    }
    return NoError;
}

GSErrCode CompleteSectionLine(HostElementRecord& record, StoredMemo& memo, MemoCounts check)
{
    const Int32 count = static_cast<Int32>(memo.sectionCoords.size());
    // The count is stored in the record's Int16 nLineCoords, so it is capped at 0x7FFF.
    if (count < 2 || count > 0x7FFF)
        return APIERR_BADPOLY;
    if (check == MemoCounts::Check && record.cutPlane.nLineCoords != 0 && record.cutPlane.nLineCoords != count)
        return APIERR_BADPOLY;
    record.cutPlane.nLineCoords = static_cast<Int16>(count);
    return NoError;
}

}  // namespace

bool NeedsMemo(Int32 typeID) { return HasPolygonMemo(typeID) || typeID == HostTextID || typeID == HostCutPlaneID; }

GSErrCode CompleteElement(HostElementRecord& record, StoredMemo& memo, MemoCounts counts)
{
    const Int32 type = record.header.typeID;
    GSErrCode err = NoError;
    // A roof of class HostRoofClass_Poly skips the polygon checks; its memo still counts towards
    // hasMemo below.
    if (HasPolygonMemo(type) && !(type == HostRoofID && record.roof.roofClass == HostRoofClass_Poly))
        err = CompletePolygon(record, memo, counts);
    else if (type == HostTextID)
        err = CompleteText(record, memo);
    else if (type == HostCutPlaneID)
        err = CompleteSectionLine(record, memo, counts);
    if (err != NoError)
        return err;
    // Set after completion, so a filled-in default paragraph or id list also counts as memo
    // content.
    record.header.hasMemo = !memo.IsEmpty();
    if (type == HostWallID)
        record.wall.isArc = std::fabs(record.wall.arcAngle) > 1e-9 ? 1 : 0;
    return NoError;
}

}  // namespace sim::project
