// The builder of one Braceframe command: asks for the line, then places posts, struts and the
// mid and base purlins along each of its edges with the heights of the current story.
#pragma once
#include <array>

#include "HostAPI/Input.h"
#include "ZR_Post.hpp"
#include "ZR_Purlin.hpp"
#include "ZR_Strut.hpp"

class ZR_CreateBrace {
public:
    // Builds the four member objects from their parts; a part that is not loaded is alerted at once.
    explicit ZR_CreateBrace(ZR_mAddOnData* prefs);
    ~ZR_CreateBrace();
    ZR_CreateBrace(const ZR_CreateBrace&) = delete;
    ZR_CreateBrace& operator=(const ZR_CreateBrace&) = delete;

    // True when none of the four members can be placed.
    bool AllObjectsFailed() const;
    // Asks the user for the first point and the further points of the line; false when none was
    // given (ESC silently, any other failure with a report line).
    bool GetPoly();
    // Places the truss along the line that GetPoly got.
    void Build();

private:
    // The members' story, elevations and heights from the settings and the current story; false
    // when the story settings cannot be read.
    bool SetHeights();
    // The members of one edge from p to q; the cuts are the purlin end angles (radians), the
    // extensions lengthen the purlins by half a post at that end.
    void PlaceEdge(const ZR_Coord& p, const ZR_Coord& q, double startCut, double endCut, bool extendStart,
                   bool extendEnd);
    const BraceframeSettings& Settings() const { return prefs->block; }
    std::array<ZR_TrussObject*, 4> Objects() { return {&post, &midPurlin, &basePurlin, &strut}; }
    std::array<const ZR_TrussObject*, 4> Objects() const { return {&post, &midPurlin, &basePurlin, &strut}; }

    ZR_mAddOnData* prefs;  // not owned
    ZR_Post post;
    ZR_Purlin midPurlin;
    ZR_Purlin basePurlin;
    ZR_Strut strut;
    HostGetPointType pointInput{};
    HostGetPolyType polyInput{};
};
