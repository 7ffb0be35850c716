/*
 * Finds the eaves in a roof plane's outline and supplies the hooks ZR_RoofPlaneList uses to
 * prepare each plane of a pass. Without a pick, an eave is a run of vertices at the plane's lowest
 * height. With a pick, it is the horizontal run whose side contains the picked point. Each eave
 * found adds four outline vertices in the order CreateGutter expects.
 */
#include "ZR_Roofs.hpp"

#include <algorithm>
#include <cmath>

#include "ZR_EavesMessages.hpp"
#include "ZR_EavesNotify.hpp"
#include "ZR_Report.hpp"

namespace {

// Heights closer than this are the same.
constexpr double HeightTolerance = 0.001;

}  // namespace

bool ZR_RoofGutter::SearchEaves(GS::Array<ZR_3DPoint>& eaves)
{
    const Int32 n = static_cast<Int32>(outline.GetSize());
    if (n < 3)
        return false;
    auto z = [this](Int32 i) { return outline[static_cast<USize>(i)].z; };
    // prev(0) is n - 2, so the last outline vertex is treated as a repeat of the first.
    auto prev = [n](Int32 i) { return i == 0 ? n - 2 : i - 1; };
    auto next = [n](Int32 i) { return i + 1 == n ? 0 : i + 1; };

    lowestZ = z(0);
    for (Int32 i = 1; i < n; ++i)
        lowestZ = std::min(lowestZ, z(i));
    // A vertex is low when it lies within the tolerance above the lowest height.
    const double low = lowestZ + HeightTolerance;
    auto level = [&](Int32 a, Int32 b) { return std::fabs(z(a) - z(b)) < HeightTolerance; };
    auto sidePicked = [this](Int32 a, Int32 b) { return SideContainsPick(static_cast<USize>(a), static_cast<USize>(b)); };

    // Without a pick, a run starts at a low vertex reached from a higher one and followed by
    // another low one. With a pick, it starts where a level side begins, and that side must
    // contain the pick.
    auto startsRun = [&](Int32 i) {
        if (picked == 0)
            return z(i) < low && z(prev(i)) >= low && z(next(i)) < low;
        return !level(i, prev(i)) && level(i, next(i)) && sidePicked(i, next(i));
    };
    auto endsRun = [&](Int32 i) {
        if (picked == 0)
            return z(i) < low && z(prev(i)) < low && z(next(i)) >= low;
        return level(i, prev(i)) && !level(i, next(i)) && sidePicked(i, prev(i));
    };

    bool found = false;
    bool open = false;
    Int32 first = -1;
    // After the first run start, the loop goes on to n + first so that a run crossing vertex 0 can
    // still close. For n = 6 and first = 4, i runs to 9, and d revisits vertices 0 to 3.
    for (Int32 i = 0; i < (first < 0 ? n - 1 : n + first); ++i) {
        const Int32 d = i <= n - 1 ? i : i - n;
        if (startsRun(d)) {
            if (first < 0)
                first = i;
            open = true;
            previousVertex = prev(d);
            runBegin = d;
        }
        if (open && endsRun(d)) {
            runEnd = d;
            nextVertex = next(d);
            // With a pick, a run is kept only if the span from its begin to its end contains the
            // picked point.
            if (picked == 0 || sidePicked(runBegin, runEnd)) {
                for (Int32 vertex : {previousVertex, runBegin, runEnd, nextVertex})
                    eaves.Push(outline[static_cast<USize>(vertex)]);
                found = true;
            }
            open = false;
        }
    }
    return found;
}

void ZR_RoofGutter::FindEaves(GS::Array<ZR_3DPoint>& eaves)
{
    // The alert is raised only when the search finds no eave at all.
    if (!SearchEaves(eaves))
        ZR_ReportResString(ZR_MessageStringList, ZR_EavesMessage::EdgeNotHorizontal, true);
}

void ZR_Roofs::Prepare(ZR_Roof& roof, ZR_RoofGutter& plane) const
{
    plane.slopeAngle = roof.SlopeAngle();
    plane.verticalThickness = roof.VerticalThickness();
    plane.pivotLine = roof.PivotLine();
    plane.sideFlag = roof.SideFlag();
}

Int32 ZR_Roofs::PromptItem() const { return ZR_EavesMessage::SelectRoofEdges; }

void ZR_Roofs::ShowRoofInfo()
{
    ZR_DlgNotifySelectRoofs info(record);
    info.Show();
}
