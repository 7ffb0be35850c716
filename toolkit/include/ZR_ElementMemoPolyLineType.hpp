// A polyline's memo: read from an element or built from the user's polyline input, with its
// vertex, part and arc counts, section lengths and the section under a point.
#pragma once
#include "HostAPI/Input.h"
#include "ZR_ElementMemo.hpp"
#include "ZR_Geometry.hpp"

class ZR_ElementMemoPolyLineType : public ZR_ElementMemo {
public:
    ZR_ElementMemoPolyLineType() = default;

    // Reads the memo parts of the mask of the element and counts its entries.
    virtual GSErrCode Load(const GS::Guid& guid, UInt64 mask);
    // Counts the entries of the handles again.
    void CountEntries();
    // True when the memo holds a polyline that can be measured and searched.
    bool IsValid() const;
    // Builds a one-part polyline memo from the result of the host's polyline input.
    bool SetFromPolyInput(const HostGetPolyType& input);
    // The length of the section from vertex i to vertex i + 1, straight or along its arc.
    double SegmentLength(Int32 vertex) const;
    // True when a section of the first part holds the point (on the segment, or on the arc
    // itself); gives the vertex ids of the section's two ends.
    bool FindSection(const ZR_Coord& point, UInt32* firstId, UInt32* secondId) const;

    Int32 CoordCount() const { return coordCount; }
    Int32 PartCount() const { return partCount; }
    Int32 ArcCount() const { return arcCount; }

    // How far from a section a point may lie and still be on it.
    static constexpr double SectionTolerance = 0.00001;

private:
    ZR_Coord Vertex(Int32 index) const;
    const HostPolyArc* ArcStartingAt(Int32 vertex) const;
    bool OnSection(Int32 vertex, const ZR_Coord& point) const;

    Int32 coordCount = 0;
    Int32 partCount = 0;
    Int32 arcCount = 0;
};
