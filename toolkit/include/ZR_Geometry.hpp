// The small plan and space values of the small add-ons: points, vectors and segments in metres.
#pragma once
#include <cstddef>

#include "HostAPI/GeometryTypes.h"

struct ZR_Coord {
    double x = 0.0;
    double y = 0.0;

    constexpr ZR_Coord() = default;
    constexpr ZR_Coord(double x, double y) : x(x), y(y) {}
    constexpr bool operator==(const ZR_Coord&) const = default;
};

constexpr ZR_Coord ZR_CoordAdd(const ZR_Coord& a, const ZR_Coord& b) { return {a.x + b.x, a.y + b.y}; }
constexpr ZR_Coord ZR_CoordSub(const ZR_Coord& a, const ZR_Coord& b) { return {a.x - b.x, a.y - b.y}; }

// A plan segment; laid out as the host geometry library's segment (begin, then end).
struct ZR_Sector {
    ZR_Coord begin;
    ZR_Coord end;

    constexpr ZR_Sector() = default;
    constexpr ZR_Sector(const ZR_Coord& begin, const ZR_Coord& end) : begin(begin), end(end) {}
    constexpr bool operator==(const ZR_Sector&) const = default;
};
static_assert(sizeof(ZR_Sector) == 32);

struct ZR_3DPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr ZR_3DPoint() = default;
    constexpr ZR_3DPoint(double x, double y, double z) : x(x), y(y), z(z) {}
    constexpr bool operator==(const ZR_3DPoint&) const = default;
};

// The host geometry library's values and these share their layout; conversions for its calls.
static_assert(sizeof(ZR_Coord) == sizeof(Geometry::Coord) && offsetof(ZR_Coord, y) == offsetof(Geometry::Coord, y));
static_assert(offsetof(ZR_Sector, end) == offsetof(Geometry::Sector, c2));
constexpr Geometry::Coord ZR_ToHost(const ZR_Coord& c) { return {c.x, c.y}; }
constexpr ZR_Coord ZR_FromHost(const Geometry::Coord& c) { return {c.x, c.y}; }
constexpr Geometry::Sector ZR_ToHost(const ZR_Sector& s) { return {ZR_ToHost(s.begin), ZR_ToHost(s.end)}; }
constexpr ZR_Sector ZR_FromHost(const Geometry::Sector& s) { return {ZR_FromHost(s.c1), ZR_FromHost(s.c2)}; }
