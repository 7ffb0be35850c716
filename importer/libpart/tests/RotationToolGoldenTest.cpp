// The rotation tool and the 2D script, line for line as the part carries them.
#include <gtest/gtest.h>

#include "GdlScript.hpp"
#include "RotationTool.hpp"
#include "Script2D.hpp"

namespace {

// Golden text for the X tool written with centre 0,0,0, factor 1 and the counter at 1: the three
// HOTSPOT lines take the numbers 1, 2 and 3 and all move _rotX, and every "*1" after _toolScale is
// the factor written as a number. The closing DEL 2 pops the opening ADD and the second ROTY 90;
// the inner DEL 2 pops only the dot's ADD and ROTY.
const char* const rotationTool3DX = R"(IF _isTool=1 THEN
 ADD 0,0,0
 HOTSPOT 0,0,0,1,_rotX,6
 HOTSPOT 0,_toolScale*1,0,2,_rotX,4+128
 HOTSPOT 0,_toolScale*1*COS(_rotX+0.1),_toolScale*1*SIN(_rotX+0.1),3,_rotX,5
 MODEL WIRE
 PEN 1
 material "hotspotDot"
 ADD 0,_toolScale*1*COS(_rotX+0.1),_toolScale*1*SIN(_rotX+0.1)
 ROTY 90
 CIRCLE 0.2*_toolScale*1
 DEL 2
 ROTY 90
 material "hotspotBase"
 CIRCLE _toolScale*1
 material "hotspotFill"
 MODEL WIRE
 PEN 2
 LINE_PROPERTY 1
 ARC _toolScale*1*0.8,90,_rotX+90
 MODEL SOLID
 DEL 2
ENDIF
)";

// The Y tool continues from the counter the X tool left at 4, so its hotspots are 4, 5 and 6. The
// extra ROTZ 90 after the ADD needs the extra DEL 1 before ENDIF to leave the transformation stack
// as it found it.
const char* const rotationTool3DY = R"(IF _isTool=1 THEN
 ADD 0,0,0
 ROTZ 90
 HOTSPOT 0,0,0,4,_rotY,6
 HOTSPOT 0,_toolScale*1,0,5,_rotY,4+128
 HOTSPOT 0,_toolScale*1*COS(_rotY+0.1),_toolScale*1*SIN(_rotY+0.1),6,_rotY,5
 MODEL WIRE
 PEN 1
 material "hotspotDot"
 ADD 0,_toolScale*1*COS(_rotY+0.1),_toolScale*1*SIN(_rotY+0.1)
 ROTY 90
 CIRCLE 0.2*_toolScale*1
 DEL 2
 ROTY 90
 material "hotspotBase"
 CIRCLE _toolScale*1
 material "hotspotFill"
 MODEL WIRE
 PEN 2
 LINE_PROPERTY 1
 ARC _toolScale*1*0.8,90,_rotY+90
 MODEL SOLID
 DEL 2
 DEL 1
ENDIF
)";

// The three materials the tools select by name ("hotspotBase", "hotspotFill", "hotspotDot") must
// be defined before either tool uses them, which is why this block comes first in the expected 3D
// part.
const char* const rotationToolMaterials = R"(IF _isTool=1 THEN
 DEFINE MATERIAL "hotspotBase" 1,
 1.0,1.0,1.0,
 1.0,1.0,0.0,0.9,
 0,
 3
 DEFINE MATERIAL "hotspotFill" 1,
 0.0,0.0,1.0,
 1.0,1.0,0.0,0.7,
 0,
 3
 DEFINE MATERIAL "hotspotDot" 1,
 0.0,0.0,0.0,
 1.0,1.0,0.0,0.5,
 0,
 3
 PEN 1
ENDIF
)";

// The 2D tools: the hotspot lines of the centre and the base carry a tab before the parameter.
const char* const rotationTool2DX = " ADD2 1.25*_toolScale*1,1.25*_toolScale*1\n"
                                    " TEXT2 0,0,\"x\"\n"
                                    " CIRCLE2 0,0,0.5*_toolScale*1\n"
                                    " ARC2 0,0,0.5*0.75*_toolScale*1, 0, _rotX\n"
                                    " HOTSPOT2 0,0,1,\t_rotX, 6\n"
                                    " HOTSPOT2 0.5*_toolScale*1,0,2,\t_rotX,4+128\n"
                                    " HOTSPOT2 0.5*_toolScale*1*COS(_rotX),0.5*_toolScale*1*SIN(_rotX),3,_rotX,5\n"
                                    " DEL 1\n";

// Same shape as the X tool but placed at -1.25 in y instead of +1.25, and numbered 4 to 6 because
// it follows the X tool on the same counter.
const char* const rotationTool2DY = " ADD2 1.25*_toolScale*1,-1.25*_toolScale*1\n"
                                    " TEXT2 0,0,\"y\"\n"
                                    " CIRCLE2 0,0,0.5*_toolScale*1\n"
                                    " ARC2 0,0,0.5*0.75*_toolScale*1, 0, _rotY\n"
                                    " HOTSPOT2 0,0,4,\t_rotY, 6\n"
                                    " HOTSPOT2 0.5*_toolScale*1,0,5,\t_rotY,4+128\n"
                                    " HOTSPOT2 0.5*_toolScale*1*COS(_rotY),0.5*_toolScale*1*SIN(_rotY),6,_rotY,5\n"
                                    " DEL 1\n";

// The IF _isTool2D block opened here has no ENDIF of its own: the two 2D tools are inserted after
// it, and the first line of script2DBase closes it.
const char* const script2DHead = R"(HOTSPOT2 0,0
IF _2DS<>'Symbol view' AND _2DS<>'Symbol view + Base' THEN
 IF _2DS<>'Base only' THEN
  PROJECT2 3, 270, (2)
 ENDIF
ENDIF
IF _isTool2D=1 THEN
 DEFINE STYLE "TypA" "Arial",4.5*_toolScale*1,5,0
 SET STYLE "TypA"
)";

// Each up axis picks which two of the six bb entries form the plan rectangle, and the sign of sX
// or sY mirrors it. For example, 'Y' takes x from bb[1]/bb[4] and y from bb[3]/bb[6], then negates
// sY.
const char* const script2DBase = R"(ENDIF
sX=1
sY=1
IF _upA='Z' OR _upA='-Z' THEN
 minx=bb[1]
 miny=bb[2]
 maxx=bb[4]
 maxy=bb[5]
ENDIF
IF _upA='Y' OR _upA='-Y' THEN
 minx=bb[1]
 miny=bb[3]
 maxx=bb[4]
 maxy=bb[6]
ENDIF
IF _upA='X' OR _upA='-X' THEN
 minx=bb[3]
 miny=bb[2]
 maxx=bb[6]
 maxy=bb[5]
ENDIF
sX=A*_sX*_s
sY=B*_sY*_s
IF _upA='X' THEN
 sX=-1*sX
ENDIF
IF _upA='Y' OR _upA='-Z' THEN
 sY=-1*sY
ENDIF
MUL2 sX,sY
IF _sToC=1 THEN
 ADD2 -(maxx+minx)/2,-(maxy+miny)/2
ENDIF
PEN _pen
IF _2DS<>'Contour' AND _2DS<>'Symbol view' THEN
 FILL _fill
 POLY2 4,1+2+4,minx,miny,minx,maxy,maxx,maxy,maxx,miny
ENDIF
IF _2DS='Symbol view + Base' OR _2DS='Symbol view' THEN
 FRAGMENT2 ALL, 0
ENDIF
)";

// Written between the base and the end only when corner hotspots are asked for.
const char* const script2DCornerHotspots = R"(HOTSPOT2 minx,miny
HOTSPOT2 minx,maxy
HOTSPOT2 maxx,maxy
HOTSPOT2 maxx,miny
)";

// DEL 1 undoes only the centring ADD2; the MUL2 stays in effect.
const char* const script2DEnd = R"(IF _sToC=1 THEN
 DEL 1
ENDIF
)";

// Each tool advances the counter by its three hotspots: 1 to 4, then 4 to 7.
TEST(RotationTool, ThreeDToolsNumberTheirHotspotsFromTheCounter)
{
    Int32 counter = 1;
    EXPECT_EQ(writeRotationTool3D(0.0, 0.0, 0.0, 1.0, rotationAxis::X, counter), rotationTool3DX);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(writeRotationTool3D(0.0, 0.0, 0.0, 1.0, rotationAxis::Y, counter), rotationTool3DY);
    EXPECT_EQ(counter, 7);
}

TEST(RotationTool, TwoDToolsNumberTheirHotspotsFromTheCounter)
{
    Int32 counter = 1;
    EXPECT_EQ(writeRotationTool2D(1.0, rotationAxis::X, counter), rotationTool2DX);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(writeRotationTool2D(1.0, rotationAxis::Y, counter), rotationTool2DY);
    EXPECT_EQ(counter, 7);
}

// Centre 0.5,-2,1e-7 must come out without exponent or trailing zeros, and a counter starting at
// 10 numbers the hotspots 10 to 12 and ends at 13.
TEST(RotationTool, CentreAndFactorAreWrittenAsNumbers)
{
    Int32 counter = 10;
    const std::string tool = writeRotationTool3D(0.5, -2.0, 1e-7, 2.25, rotationAxis::X, counter);
    EXPECT_NE(tool.find("\n ADD 0.5,-2,0.0000001\n"), std::string::npos);
    EXPECT_NE(tool.find("\n HOTSPOT 0,0,0,10,_rotX,6\n"), std::string::npos);
    EXPECT_NE(tool.find("\n CIRCLE _toolScale*2.25\n"), std::string::npos);
    EXPECT_EQ(counter, 13);
}

// The expected order is materials, X tool, the X rotation, Y tool, then the Y rotation.
TEST(RotationTool, ThreeDScriptPartIsMaterialsToolsAndRotations)
{
    gdlScript script;
    writeRotationToolScript3D(script);
    const std::string expected = std::string(rotationToolMaterials) + rotationTool3DX + "rotx _rotX\n" +
                                 rotationTool3DY + "roty _rotY\n";
    EXPECT_EQ(script.text(), expected);
}

// Only the corner-hotspot flag changes the text; every other part is fixed.
TEST(Script2D, MatchesTheFixedTextForEachHotspotChoice)
{
    const std::string withoutCorners =
        std::string(script2DHead) + rotationTool2DX + rotationTool2DY + script2DBase + script2DEnd;
    const std::string withCorners = std::string(script2DHead) + rotationTool2DX + rotationTool2DY + script2DBase +
                                    script2DCornerHotspots + script2DEnd;
    for (const bool corners : {false, true}) {
        gdlScript script;
        write2DScriptText(script, corners);
        EXPECT_EQ(script.text(), corners ? withCorners : withoutCorners) << corners;
    }
}

}  // namespace
