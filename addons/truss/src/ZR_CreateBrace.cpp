/*
 * Builds a braceframe truss along a clicked line from four truss objects (post, midPurlin,
 * basePurlin, strut) that share the settings block. The calls go in this order: construction,
 * which reports missing parts; AllObjectsFailed; GetPoly, which asks for the first point and then
 * the rest of the polygon; and Build. Build checks the spacing and the bay count, sets each
 * member's heights through SetHeights, and calls PlaceEdge for each edge with end cuts derived
 * from the corner half angles. The destructor frees the polygon handles that the input filled.
 */
#include "ZR_CreateBrace.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "BraceframeResourceIds.hpp"
#include "GSRoot/Memory.hpp"
#include "HostAPI/Geometry.h"
#include "HostAPI/Resources.h"
#include "TrussPolygon.hpp"
#include "ZRData.hpp"
#include "ZR_Report.hpp"

namespace {

constexpr double Pi = 3.141592653589793;
// The input method of the polygon input that the truss asks for.
constexpr Int32 TrussPolygonMethod = 3;
// A story index no project has: the story settings were not read.
constexpr Int16 NoStory = std::numeric_limits<Int16>::min();
// The most post bays one truss may have; a line that needs more is refused as a whole, so that no
// line and spacing keep the command placing members without end.
constexpr double MaximumBays = 10000.0;

double DirectionOf(const ZR_Coord& from, const ZR_Coord& to)
{
    return Geometry::ComputeFi(Geometry::Coord{from.x, from.y}, Geometry::Coord{to.x, to.y});
}

ZR_Coord Scaled(const ZR_Coord& v, double factor) { return {v.x * factor, v.y * factor}; }

// The number of post bays of an edge of length f: the nearest whole number of spacings.
double BaysOf(double f, double spacing) { return std::floor(f / spacing + 0.5); }

double LengthOf(const ZR_Coord& from, const ZR_Coord& to) { return std::hypot(to.x - from.x, to.y - from.y); }

// The bays of the whole line; NaN when a coordinate is not a number.
double BaysAlong(const std::vector<ZR_Coord>& vertices, double spacing)
{
    double bays = 0.0;
    // Counts the bays per edge the same way PlaceEdge does, so the limit matches what would be
    // placed.
    for (size_t i = 1; i < vertices.size(); ++i)
        bays += BaysOf(LengthOf(vertices[i - 1], vertices[i]), spacing);
    return bays;
}

// The half angle at a vertex between its incoming and outgoing edges, in (0, pi].
double CornerValue(const ZR_Coord& previous, const ZR_Coord& vertex, const ZR_Coord& next)
{
    // For a straight run, the direction to next is 0 and to previous is pi, so the value is -pi/2
    // + pi = pi/2.
    double value = (DirectionOf(vertex, next) - DirectionOf(vertex, previous)) * 0.5 + Pi;
    if (value > Pi)
        value -= Pi;
    return value;
}

template <typename T>
void KillHandle(T**& handle)
{
    // The typed pointer is cleared afterwards, so the input struct keeps no freed handle.
    GSHandle raw = reinterpret_cast<GSHandle>(handle);
    BMhKill(&raw);
    handle = nullptr;
}

}  // namespace

ZR_CreateBrace::ZR_CreateBrace(ZR_mAddOnData* prefs)
    : prefs(prefs), post(&prefs->block), midPurlin(&prefs->block), basePurlin(&prefs->block), strut(&prefs->block)
{
    // Each missing part is reported here once, at construction.
    for (ZR_TrussObject* object : Objects())
        if (object->PartMissing())
            object->ReportNotFound();
}

ZR_CreateBrace::~ZR_CreateBrace()
{
    KillHandle(polyInput.coords);
    KillHandle(polyInput.parcs);
    KillHandle(polyInput.zCoords);
}

bool ZR_CreateBrace::AllObjectsFailed() const
{
    const std::array<const ZR_TrussObject*, 4> objects = Objects();
    // True only when every object has an error; one usable object lets the command go on.
    return std::all_of(objects.begin(), objects.end(),
                       [](const ZR_TrussObject* object) { return object->Error() != NoError; });
}

bool ZR_CreateBrace::GetPoly()
{
    RSGetIndStringUtf8(pointInput.prompt, sizeof pointInput.prompt, braceframe::MessageStringList,
                       braceframe::FirstPointPromptItem);
    // The first point is asked for on its own and then passed in as the polygon's start.
    GSErrCode err = HostGetPoint(&pointInput);
    if (err == NoError) {
        RSGetIndStringUtf8(polyInput.prompt, sizeof polyInput.prompt, braceframe::MessageStringList,
                           braceframe::NextPointsPromptItem);
        polyInput.startCoord = pointInput.pos;
        polyInput.method = TrussPolygonMethod;
        err = HostGetPolygonInput(&polyInput);
    }
    if (err == NoError)
        return true;
    // A cancel at either step ends silently; any other error is reported.
    if (err != APIERR_CANCEL)
        ZR_ReportError("ZR_CreateBrace::GetPoly Error: ");
    return false;
}

bool ZR_CreateBrace::SetHeights()
{
    Int16 storyIndex = NoStory;
    const double storyLevel = ZRData::GetActStoryLevel(&storyIndex);
    // An index left at the sentinel means the story was not read.
    if (storyIndex == NoStory)
        return false;  // reported by the story lookup
    const BraceframeSettings& s = Settings();
    // Heights are relative to the story: a base elevation of 1.0 on a story at 0.5 gives z 0.5,
    // and a truss height of 2.0 gives top 2.5.
    double z = s.baseElevation - storyLevel;
    double top = z + s.trussHeight;
    if (s.buildBasePurlin != 0) {
        basePurlin.elevation = z;
        basePurlin.story = storyIndex;
        basePurlin.height = s.basePurlinHeight;
        basePurlin.width = s.basePurlinWidth;
        // Posts sit on the base purlin and end under the mid purlin. With z 0.5, top 2.5, a base
        // purlin of 0.1 and a mid purlin of 0.15, the post elevation is 0.6 and its height 2.35 -
        // 0.6 = 1.75.
        z += s.basePurlinHeight;
    }
    if (s.buildMidPurlin != 0) {
        midPurlin.story = storyIndex;
        midPurlin.height = s.midPurlinHeight;
        midPurlin.width = s.midPurlinWidth;
        top -= s.midPurlinHeight;
        midPurlin.elevation = top;
    }
    if (s.buildPosts != 0) {
        post.elevation = z;
        post.story = storyIndex;
        post.height = top - z;
    }
    if (s.buildStruts != 0) {
        // Struts start at top, which is below the mid purlin when one is built.
        strut.elevation = top;
        strut.story = storyIndex;
    }
    return true;
}

void ZR_CreateBrace::PlaceEdge(const ZR_Coord& p, const ZR_Coord& q, double startCut, double endCut,
                               bool extendStart, bool extendEnd)
{
    const BraceframeSettings& s = Settings();
    // d is half the post size and extends the purlins over the end posts; it is zero without
    // posts.
    const double d = s.buildPosts != 0 ? s.postA / 2.0 : 0.0;
    const double e = s.strutA;
    const double angle = DirectionOf(p, q);
    const ZR_Coord edge = ZR_CoordSub(q, p);
    const double f = std::hypot(edge.x, edge.y);
    const ZR_Coord u = Scaled(edge, 1.0 / f);
    // An edge of 2.6 at spacing 1.0 gives floor(3.1) = 3 bays; an edge under half a spacing gets
    // 0, so no posts or struts.
    const double bays = BaysOf(f, s.postSpacing);
    if (bays > 0.0) {
        // The edge is divided evenly, so the bay length can differ from the spacing: 10.3 at
        // spacing 1 gives 10 bays of 1.03.
        const ZR_Coord step = Scaled(u, f / bays);
        const ZR_Coord strutOffset = Scaled(u, e + d);
        for (double k = 0.0; k < bays; k += 1.0) {
            const ZR_Coord a = ZR_CoordAdd(p, Scaled(step, k));
            const ZR_Coord b = ZR_CoordAdd(a, step);
            // Posts go only at each bay's start; the post at the edge's end comes from the next
            // edge's first bay, or from Build for an open line.
            if (s.buildPosts != 0)
                post.createPost(a, angle);
            if (s.buildStruts != 0) {
                // Two struts per bay, each set in from a bay end by the strut size plus d, facing
                // opposite ways.
                strut.createStrut(ZR_CoordAdd(a, strutOffset), angle);
                strut.createStrut(ZR_CoordSub(b, strutOffset), angle + Pi);
            }
        }
    }
    // Only ends flagged for extension move back by d: an edge of 10 with d 0.05 and both ends
    // extended gives a length of 10.1.
    const ZR_Coord start = extendStart ? ZR_CoordSub(p, Scaled(u, d)) : p;
    const double length = f + (extendStart ? d : 0.0) + (extendEnd ? d : 0.0);
    if (s.buildMidPurlin != 0)
        midPurlin.createPurlin(start, angle, startCut, endCut, length);
    if (s.buildBasePurlin != 0)
        basePurlin.createPurlin(start, angle, startCut, endCut, length);
}

void ZR_CreateBrace::Build()
{
    // Fewer than two distinct vertices give no edge, so nothing is built.
    const std::vector<ZR_Coord> c = ZR_ClickedVertices(polyInput);
    if (c.size() < 2)
        return;
    const double spacing = Settings().postSpacing;
    // The negated test refuses a NaN spacing as well.
    if (!(spacing >= braceframe::MinimumPostSpacing)) {
        ZR_ReportError("ZR_CreateBrace::Build Error: the post spacing must be at least 0.01.");
        return;
    }
    // A NaN total from non-number coordinates fails this test and is refused.
    if (!(BaysAlong(c, spacing) <= MaximumBays)) {
        ZR_ReportError("ZR_CreateBrace::Build Error: the truss would have more than 10000 bays.");
        return;
    }
    // Heights are set only after both checks pass.
    if (!SetHeights())
        return;

    // Vertex i of the line (from 1) is c[i - 1].
    const size_t n = c.size();
    // When false, the code treats the line as closed and takes vertex n - 1 as the vertex before
    // vertex 1.
    const bool open = polyInput.polylineWas;
    auto vertex = [&c](size_t i) -> const ZR_Coord& { return c[i - 1]; };
    auto corner = [&](size_t i) { return CornerValue(vertex(i - 1), vertex(i), vertex(i + 1)); };

    // An open line's first end is cut square.
    double firstStartCut = Pi / 2.0;
    if (!open) {
        // The same half angle as CornerValue, at vertex 1 with vertex n - 1 as its predecessor.
        double m = (DirectionOf(vertex(1), vertex(2)) - DirectionOf(vertex(1), vertex(n - 1))) * 0.5 + Pi;
        if (m > Pi)
            m -= Pi;
        firstStartCut = Pi - m;
    }
    // The first edge is extended at its start only for an open line, and at its end only when it
    // is the sole edge.
    PlaceEdge(vertex(1), vertex(2), firstStartCut, n > 2 ? corner(2) : Pi / 2.0, open, n == 2);
    for (size_t i = 3; i + 1 <= n; ++i)
        PlaceEdge(vertex(i - 1), vertex(i), Pi - corner(i - 1), corner(i), false, false);
    // For a closed line the last edge's end cut matches the first edge's start cut; for an open
    // line it ends square and extended.
    if (n > 2)
        PlaceEdge(vertex(n - 1), vertex(n), Pi - corner(n - 1), open ? Pi / 2.0 : Pi - firstStartCut, false, open);
    if (open && Settings().buildPosts != 0)
        post.createPost(vertex(n), DirectionOf(vertex(n - 1), vertex(n)));
}
