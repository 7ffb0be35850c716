#include "ZR_InsideTest.hpp"

#include <cmath>
#include <vector>

#include "HostAPI/Geometry.h"

namespace {

// A stretch of an edge between two points; along an arc piece y rises or falls steadily.
struct Piece {
    Geometry::Coord begin;
    Geometry::Coord end;
    double begAng = 0.0;  // arc pieces: the angle range from begin to end
    double endAng = 0.0;
};

Geometry::Coord ArcPoint(const Geometry::GenArc& arc, double angle)
{
    return {arc.origo.x + arc.r * std::cos(angle), arc.origo.y + arc.r * std::sin(angle)};
}

// The arc cut at its highest and lowest points (angles pi/2 + k pi) into pieces along which y
// changes steadily. The arc's own ends are its polygon vertices, so that the pieces meet the
// neighbouring edges exactly.
std::vector<Piece> ArcPieces(const Geometry::GenArc& arc)
{
    const Geometry::Coord atBegAng = arc.reflected ? arc.endC : arc.begC;
    const Geometry::Coord atEndAng = arc.reflected ? arc.begC : arc.endC;
    std::vector<Piece> pieces;
    Piece piece{atBegAng, atBegAng, arc.begAng, arc.begAng};
    double turn = std::floor((arc.begAng - Geometry::PI / 2.0) / Geometry::PI) + 1.0;
    for (double split = Geometry::PI / 2.0 + turn * Geometry::PI; split < arc.endAng; split += Geometry::PI) {
        if (split <= arc.begAng)
            continue;
        piece.end = ArcPoint(arc, split);
        piece.endAng = split;
        pieces.push_back(piece);
        piece = Piece{piece.end, piece.end, split, split};
    }
    piece.end = atEndAng;
    piece.endAng = arc.endAng;
    pieces.push_back(piece);
    return pieces;
}

// The x where a steady arc piece meets the line y = level; the piece's ends lie on either side.
double ArcPieceCrossing(const Geometry::GenArc& arc, const Piece& piece, double level)
{
    const bool beginAbove = piece.begin.y > level;
    double low = piece.begAng;
    double high = piece.endAng;
    for (int step = 0; step < 64; ++step) {
        const double middle = 0.5 * (low + high);
        if ((arc.origo.y + arc.r * std::sin(middle) > level) == beginAbove)
            low = middle;
        else
            high = middle;
    }
    return ArcPoint(arc, 0.5 * (low + high)).x;
}

// 1 when the straight stretch from a to b passes the line through the point right of it.
int StraightCrossing(const Geometry::Coord& a, const Geometry::Coord& b, const Geometry::Coord& point)
{
    if ((a.y > point.y) == (b.y > point.y))
        return 0;
    const double x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
    return x > point.x ? 1 : 0;
}

int ArcCrossings(const Geometry::GenArc& arc, const Geometry::Coord& point)
{
    int count = 0;
    for (const Piece& piece : ArcPieces(arc))
        if ((piece.begin.y > point.y) != (piece.end.y > point.y) && ArcPieceCrossing(arc, piece, point.y) > point.x)
            ++count;
    return count;
}

}  // namespace

int IntersectEdgeWithRay(const ZR_Section& edge, const Geometry::Coord& point)
{
    return edge.isArc ? ArcCrossings(edge.arc, point) : StraightCrossing(edge.segment.c1, edge.segment.c2, point);
}

bool ZR_IsInside(const GS::Array<ZR_Section>& edges, const Geometry::Coord& point)
{
    int crossings = 0;
    for (const ZR_Section& edge : edges)
        crossings += IntersectEdgeWithRay(edge, point);
    return crossings % 2 == 1;
}
