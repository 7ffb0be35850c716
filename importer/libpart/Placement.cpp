/*
 * Writes the GDL lines that scale, turn and move the model before its bodies are drawn, and
 * optionally hotspots on the box. For each value of _upA, the table gives the box's centre bbC and
 * base bbB along that axis and the turn that brings the axis up. The centring and grounding lines
 * after it use those two values.
 */
#include "Placement.hpp"

#include "GdlScript.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"

namespace {

struct upAxisCase {
    const char* test;
    const char* centre;
    const char* base;
    const char* turn;  // null: no turn
};

// bb holds min x, y, z in 1 to 3 and max x, y, z in 4 to 6. For 'Y', for example, the centre is
// the mean of bb[2] and bb[5], and the base is minus bb[2].
const upAxisCase upAxisCases[] = {
    {"='Z' THEN", " bbC=(bb[6]+bb[3])/2", " bbB=-bb[3]", nullptr},
    {"='-Z' THEN", " bbC=(bb[6]+bb[3])/2", " bbB=-bb[6]", " ROTX -180"},
    {"='Y' THEN", " bbC=(bb[5]+bb[2])/2", " bbB=-bb[2]", " ROTX 90"},
    {"='-Y' THEN", " bbC=(bb[5]+bb[2])/2", " bbB=-bb[5]", " ROTX -90"},
    {"='X' THEN", " bbC=(bb[4]+bb[1])/2", " bbB=-bb[1]", " ROTY -90"},
    {"='-X' THEN", " bbC=(bb[4]+bb[1])/2", " bbB=-bb[4]", " ROTY 90"},
};

void writeHotspot(gdlScript& script, double x, double y, double z)
{
    (script << "HOTSPOT " << x << "," << y << "," << z).endLine();
}

}  // namespace

void writePlacementBlock(gdlScript& script, const double bounds[6], bool addHotspots)
{
    script.line("MUL _sX*_s,_sY*_s,_sZ*_s");
    script.line("bbC=0");
    script.line("bbB=0");
    for (const upAxisCase& upAxis : upAxisCases) {
        (script << "IF _upA" << upAxis.test).endLine();
        script.line(upAxis.centre);
        script.line(upAxis.base);
        if (upAxis.turn != nullptr)
            script.line(upAxis.turn);
        script.line("ENDIF");
    }

    script.line("IF _sToC=1 THEN");
    script.line(" ADDX -(bb[4]+bb[1])/2");
    script.line(" ADDY -(bb[5]+bb[2])/2");
    script.line(" ADDZ -(bb[6]+bb[3])/2");
    script.line("ELSE");
    // With centring on, the ADDs move the box by minus its centre, and grounding then adds
    // bbB+bbC, which cancels that move on the up axis. With centring off, bbC is 0, so grounding
    // adds only bbB. Either way the up-axis minimum lands on zero.
    script.line(" bbC=0");
    script.line("ENDIF");

    script.line("IF _onG=1 THEN");
    script.line(" IF _upA='Z' OR _upA = '-Z' THEN");
    script.line("  ADDZ bbB+bbC");
    script.line(" ENDIF");
    script.line(" IF _upA='Y' OR _upA = '-Y' THEN");
    script.line("  ADDY bbB+bbC");
    script.line(" ENDIF");
    script.line(" IF _upA='X' OR _upA = '-X' THEN");
    script.line("  ADDX bbB+bbC");
    script.line(" ENDIF");
    script.line("ENDIF");

    if (!addHotspots)
        return;
    // These are the eight corners and then the centre. They are written after the transforms, so
    // they follow the scaling, turning and moving.
    const double minX = bounds[0], minY = bounds[1], minZ = bounds[2];
    const double maxX = bounds[3], maxY = bounds[4], maxZ = bounds[5];
    writeHotspot(script, minX, minY, minZ);
    writeHotspot(script, maxX, minY, minZ);
    writeHotspot(script, maxX, maxY, minZ);
    writeHotspot(script, maxX, minY, maxZ);
    writeHotspot(script, minX, maxY, minZ);
    writeHotspot(script, minX, maxY, maxZ);
    writeHotspot(script, minX, minY, maxZ);
    writeHotspot(script, maxX, maxY, maxZ);
    writeHotspot(script, (maxX + minX) * 0.5, (maxY + minY) * 0.5, (maxZ + minZ) * 0.5);
}

void writePlacement(gdlScript& script, importSession& session, const sceneData& data)
{
    writePlacementBlock(script, data.bounds, session.prefs->getInt(prefKey::libAdd3DHotspots) == 1);
}
