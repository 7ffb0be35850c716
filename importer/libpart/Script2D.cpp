/*
 * Writes the fixed text of the plan-view script: which drawing parts appear for each _2DS choice,
 * the two rotation tools in plan, and a base rectangle of the box, scaled like the 3D model. The
 * text depends only on the part's parameters and the master script's bb, apart from the choice of
 * corner hotspots.
 */
#include "Script2D.hpp"

#include "GdlScript.hpp"
#include "RotationTool.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"

namespace {

void writeLines(gdlScript& script, std::initializer_list<const char*> lines)
{
    for (const char* text : lines)
        script.line(text);
}

}  // namespace

void write2DScriptText(gdlScript& script, bool addCornerHotspots)
{
    // Only 'Contour + Base' and 'Contour' get the projection; 'Base only' and both symbol views do
    // not.
    writeLines(script, {
                           "HOTSPOT2 0,0",
                           "IF _2DS<>'Symbol view' AND _2DS<>'Symbol view + Base' THEN",
                           " IF _2DS<>'Base only' THEN",
                           "  PROJECT2 3, 270, (2)",
                           " ENDIF",
                           "ENDIF",
                           "IF _isTool2D=1 THEN",
                           " DEFINE STYLE \"TypA\" \"Arial\",4.5*_toolScale*1,5,0",
                           " SET STYLE \"TypA\"",
                       });
    // A fresh counter, so the plan tools number their hotspots 1 to 6 on their own, apart from the
    // 3D script.
    Int32 counter = 1;
    script << writeRotationTool2D(1.0, rotationAxis::X, counter);
    script << writeRotationTool2D(1.0, rotationAxis::Y, counter);
    // The first ENDIF closes the _isTool2D block. The lines then pick the two box axes seen from
    // above for each up axis and scale by A, B and the scale parameters. The plan's x is flipped
    // for 'X', and its y for 'Y' and '-Z'.
    writeLines(script, {
                           "ENDIF",
                           "sX=1",
                           "sY=1",
                           "IF _upA='Z' OR _upA='-Z' THEN",
                           " minx=bb[1]",
                           " miny=bb[2]",
                           " maxx=bb[4]",
                           " maxy=bb[5]",
                           "ENDIF",
                           "IF _upA='Y' OR _upA='-Y' THEN",
                           " minx=bb[1]",
                           " miny=bb[3]",
                           " maxx=bb[4]",
                           " maxy=bb[6]",
                           "ENDIF",
                           "IF _upA='X' OR _upA='-X' THEN",
                           " minx=bb[3]",
                           " miny=bb[2]",
                           " maxx=bb[6]",
                           " maxy=bb[5]",
                           "ENDIF",
                           "sX=A*_sX*_s",
                           "sY=B*_sY*_s",
                           "IF _upA='X' THEN",
                           " sX=-1*sX",
                           "ENDIF",
                           "IF _upA='Y' OR _upA='-Z' THEN",
                           " sY=-1*sY",
                           "ENDIF",
                           "MUL2 sX,sY",
                           "IF _sToC=1 THEN",
                           " ADD2 -(maxx+minx)/2,-(maxy+miny)/2",
                           "ENDIF",
                           "PEN _pen",
                           "IF _2DS<>'Contour' AND _2DS<>'Symbol view' THEN",
                           " FILL _fill",
                           " POLY2 4,1+2+4,minx,miny,minx,maxy,maxx,maxy,maxx,miny",
                           "ENDIF",
                           "IF _2DS='Symbol view + Base' OR _2DS='Symbol view' THEN",
                           " FRAGMENT2 ALL, 0",
                           "ENDIF",
                       });
    // The corners come after MUL2 and the centring ADD2, so they land on the drawn rectangle.
    if (addCornerHotspots)
        writeLines(script, {"HOTSPOT2 minx,miny", "HOTSPOT2 minx,maxy", "HOTSPOT2 maxx,maxy", "HOTSPOT2 maxx,miny"});
    // Only the centring ADD2 is removed; the MUL2 stays in force.
    writeLines(script, {"IF _sToC=1 THEN", " DEL 1", "ENDIF"});
}

void write2DScript(importSession& session, gdlScript& script)
{
    write2DScriptText(script, session.prefs->getInt(prefKey::libAdd2DHotspots) == 1);
}
