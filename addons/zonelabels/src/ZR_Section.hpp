// One segment of Roomtag's plan geometry: a piece of the section line (with the section's
// direction flag) or one edge of a zone outline, straight or an arc.
#pragma once
#include "GSRoot/GSRoot.hpp"
#include "HostAPI/GeometryTypes.h"
#include "HostAPI/HostErrors.h"

struct ZR_Section {
    bool isArc = false;
    Geometry::Sector segment{};  // when straight
    Geometry::GenArc arc{};      // when an arc
    bool direction = false;      // section line only: the side the section looks at

    // A piece of the section line from begin to end.
    ZR_Section(const Geometry::Coord& begin, const Geometry::Coord& end, bool direction);
    // A straight zone edge.
    explicit ZR_Section(const Geometry::Sector& edge);
    // An arc zone edge.
    explicit ZR_Section(const Geometry::GenArc& edge);
};

// Appends the segment; APIERR_MEMFULL (the list unchanged) when there is no memory for it.
GSErrCode ZR_AppendSection(GS::Array<ZR_Section>& list, const ZR_Section& section);
