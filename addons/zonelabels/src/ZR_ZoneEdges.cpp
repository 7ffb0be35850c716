#include "ZR_ZoneEdges.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "HostAPI/Elements.h"
#include "HostAPI/Geometry.h"
#include "ZRData.hpp"
#include "ZR_Report.hpp"
#include "ZR_ScopedMemo.hpp"

namespace {

template <USize N>
std::u16string_view FieldText(const char16_t (&field)[N])
{
    USize length = 0;
    while (length < N && field[length] != u'\0')
        ++length;
    return {field, length};
}

bool OutsideRange(const ZR_HeightRange& range, double base, double height)
{
    return range.flag == 1 && (base > range.upper || range.lower > base + height);
}

// The widest sweep an arc of an outline may have: one turn, with room for rounding.
constexpr double MaximumSweep = 2.0 * Geometry::PI + 1e-9;

template <typename Entry>
Int32 EntriesOf(Entry** handle)
{
    return static_cast<Int32>(BMhGetSize(reinterpret_cast<GSConstHandle>(handle)) / static_cast<GSSize>(sizeof(Entry)));
}

// The outline as the memo holds it, with every count checked against what its handles hold.
class Outline {
public:
    Outline(const HostPolygon& counts, const HostElementMemo& memo) : memo(memo)
    {
        usable = counts.nCoords >= 2 && memo.coords != nullptr && memo.pends != nullptr &&
                 (counts.nArcs <= 0 || memo.parcs != nullptr);
        if (!usable)
            return;
        lastCoord = EntriesOf(memo.coords) - 1;
        parts = std::min(counts.nSubPolys, EntriesOf(memo.pends) - 1);
        arcs = memo.parcs != nullptr ? std::min(counts.nArcs, EntriesOf(memo.parcs)) : 0;
        for (Int32 i = 1; i <= parts && usable; ++i)
            usable = End(i - 1) >= 0 && End(i - 1) < End(i) && End(i) <= lastCoord;
        for (Int32 k = 0; k < arcs && usable; ++k)
            arcsWithinOneTurn = usable = std::fabs((*memo.parcs)[k].arcAngle) <= MaximumSweep;
    }

    bool Usable() const { return usable; }
    // False when an arc of the outline sweeps more than one turn (or by no finite angle).
    bool ArcsWithinOneTurn() const { return arcsWithinOneTurn; }
    Int32 Parts() const { return parts; }
    Int32 End(Int32 part) const { return (*memo.pends)[part]; }
    const HostCoord& Coord(Int32 index) const { return (*memo.coords)[index]; }

    // The edge from vertex j to j + 1: the arc of the first arc entry that begins at j, else straight.
    ZR_Section Edge(Int32 j) const
    {
        for (Int32 k = 0; k < arcs; ++k) {
            const HostPolyArc& entry = (*memo.parcs)[k];
            if (entry.begIndex != j)
                continue;
            const Geometry::GenArc arc = Geometry::SetGenArc(Coord(j), Coord(j + 1), entry.arcAngle);
            // An arc without a radius (no angle) is the straight side between its vertices.
            if (arc.r >= Geometry::Eps)
                return ZR_Section(arc);
            break;
        }
        return ZR_Section(Geometry::Sector{Coord(j), Coord(j + 1)});
    }

private:
    const HostElementMemo& memo;
    bool usable = false;
    bool arcsWithinOneTurn = true;
    Int32 lastCoord = 0;
    Int32 parts = 0;
    Int32 arcs = 0;
};

bool ReportZoneFailure(GSErrCode err)
{
    ZR_ReportAlert("ACAPI_Element_Get/Memo (zone) : %d", static_cast<int>(err));
    return false;
}

}  // namespace

bool GetZoneEdges(const GS::Guid& zone, const ZR_HeightRange& range, GS::Array<ZR_Section>& edges,
                     ZR_ZoneLabel& label)
{
    HostElementRecord element;
    element.header.guid = zone;
    GSErrCode err = ACAPI_Element_Get(&element, 0);
    if (err != NoError)
        return ReportZoneFailure(err);
    const HostZoneRecord& record = element.zone;
    const double base = ZRData::GetStoryLevel(record.header.floorInd) + record.roomBaseLev;
    if (OutsideRange(range, base, record.roomHeight))
        return false;
    ZR_ScopedMemo memo;
    err = ACAPI_Element_GetMemo(zone, memo.Get(), HostMemoMask_All);
    if (err != NoError)
        return ReportZoneFailure(err);
    label.SetTexts(FieldText(record.roomName), FieldText(record.roomNo), base);

    const Outline outline(record.poly, *memo.Get());
    if (!outline.ArcsWithinOneTurn()) {
        ZR_ReportAlert("Zone %s: an arc of its outline sweeps more than one turn; the zone gets no label.",
                       label.number);
        return false;
    }
    if (!outline.Usable())
        return false;
    for (Int32 i = 1; i <= outline.Parts(); ++i) {
        for (Int32 j = outline.End(i - 1) + 1; j < outline.End(i); ++j) {
            err = ZR_AppendSection(edges, outline.Edge(j));
            if (err != NoError) {
                ZR_ReportAlert("Unable to dump polygon : /%d", static_cast<int>(err));
                return false;
            }
        }
    }
    return true;
}
