/*
 * Builds the three kinds of segment, and appends them to a list without letting a failed
 * allocation escape.
 */
#include "ZR_Section.hpp"

#include "ZR_PointLists.hpp"

ZR_Section::ZR_Section(const Geometry::Coord& begin, const Geometry::Coord& end, bool direction)
    : segment{begin, end}, direction(direction)
{
}

ZR_Section::ZR_Section(const Geometry::Sector& edge) : segment(edge) {}

// An arc leaves segment zero-filled, so readers check isArc first.
ZR_Section::ZR_Section(const Geometry::GenArc& edge) : isArc(true), arc(edge) {}

GSErrCode ZR_AppendSection(GS::Array<ZR_Section>& list, const ZR_Section& section) { return ZR_TryPush(list, section); }
