// The vertices of the line the user clicked for a truss.
#pragma once
#include <vector>

#include "HostAPI/Input.h"
#include "ZR_Geometry.hpp"

// Clicked points closer than this to the point before them are the same point (metres).
constexpr double ZR_ClickTolerance = 0.001;

// The points in order, each one that lies closer than the tolerance to the last kept point dropped.
std::vector<ZR_Coord> ZR_MergeClosePoints(const std::vector<ZR_Coord>& points, double tolerance);

// The vertices c1 to cn of a polygon input (entry 0 of its coordinates is not a vertex), with
// close consecutive points merged. Never reads past the coordinate handle.
std::vector<ZR_Coord> ZR_ClickedVertices(const HostGetPolyType& poly);
