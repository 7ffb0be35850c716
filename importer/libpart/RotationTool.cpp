/*
 * Builds the GDL text of the rotation tool. For each of the X and Y angle parameters it writes
 * three hotspots that let the angle be dragged, with a ring and an arc in 3D and a circle and an
 * arc in plan. The builders return text and share a counter, so hotspot numbers stay unique within
 * one script. writeRotationToolScript3D defines the three materials the 3D tool selects before it
 * writes either tool.
 */
#include "RotationTool.hpp"

#include "GdlScript.hpp"

namespace {

const char* angleParameter(rotationAxis axis)
{
    return axis == rotationAxis::Y ? "_rotY" : "_rotX";
}

// Takes the next hotspot number.
Int32 nextHotspot(Int32& counter)
{
    return counter++;
}

void defineToolMaterial(gdlScript& script, const char* name, const char* colour, const char* coefficients)
{
    script << " DEFINE MATERIAL \"" << name << "\" 1,";
    script.endLine();
    script << " " << colour << ",";
    script.endLine();
    script << " " << coefficients << ",";
    script.endLine();
    script.line(" 0,");
    script.line(" 3");
}

}  // namespace

std::string writeRotationTool3D(double x, double y, double z, double factor, rotationAxis axis, Int32& counter)
{
    const char* angle = angleParameter(axis);
    const std::string radius = "_toolScale*" + gdlNumber(factor);
    // The moving hotspot sits on the ring a tenth of a radian past the current angle, written as
    // two coordinates of one GDL expression.
    const std::string movingPoint =
        radius + "*COS(" + angle + "+0.1)," + radius + "*SIN(" + angle + "+0.1)";

    gdlScript tool;
    tool.line("IF _isTool=1 THEN");
    (tool << " ADD " << x << "," << y << "," << z).endLine();
    // For Y the whole tool is turned a quarter turn about Z, which is why one more DEL is needed
    // at its end.
    if (axis == rotationAxis::Y)
        tool.line(" ROTZ 90");
    (tool << " HOTSPOT 0,0,0," << nextHotspot(counter) << "," << angle << ",6").endLine();
    (tool << " HOTSPOT 0," << radius << ",0," << nextHotspot(counter) << "," << angle << ",4+128").endLine();
    (tool << " HOTSPOT 0," << movingPoint << "," << nextHotspot(counter) << "," << angle << ",5").endLine();
    tool.line(" MODEL WIRE");
    tool.line(" PEN 1");
    tool.line(" material \"hotspotDot\"");
    (tool << " ADD 0," << movingPoint).endLine();
    tool.line(" ROTY 90");
    (tool << " CIRCLE 0.2*" << radius).endLine();
    // Drops the move to the dot and its ROTY, so the ring below is drawn about the tool's centre.
    tool.line(" DEL 2");
    tool.line(" ROTY 90");
    tool.line(" material \"hotspotBase\"");
    (tool << " CIRCLE " << radius).endLine();
    tool.line(" material \"hotspotFill\"");
    tool.line(" MODEL WIRE");
    tool.line(" PEN 2");
    tool.line(" LINE_PROPERTY 1");
    (tool << " ARC " << radius << "*0.8,90," << angle << "+90").endLine();
    tool.line(" MODEL SOLID");
    // This DEL 2, together with the DEL 1 for Y, removes every transform the tool added, so the
    // lines after ENDIF see the stack as it was before.
    tool.line(" DEL 2");
    if (axis == rotationAxis::Y)
        tool.line(" DEL 1");
    tool.line("ENDIF");
    return tool.text();
}

std::string writeRotationTool2D(double factor, rotationAxis axis, Int32& counter)
{
    const char* angle = angleParameter(axis);
    const std::string size = "_toolScale*" + gdlNumber(factor);
    const bool isY = axis == rotationAxis::Y;

    gdlScript tool;
    (tool << " ADD2 1.25*" << size << "," << (isY ? "-" : "") << "1.25*" << size).endLine();
    (tool << " TEXT2 0,0,\"" << (isY ? "y" : "x") << "\"").endLine();
    (tool << " CIRCLE2 0,0,0.5*" << size).endLine();
    (tool << " ARC2 0,0,0.5*0.75*" << size << ", 0, " << angle).endLine();
    (tool << " HOTSPOT2 0,0," << nextHotspot(counter) << ",\t" << angle << ", 6").endLine();
    (tool << " HOTSPOT2 0.5*" << size << ",0," << nextHotspot(counter) << ",\t" << angle << ",4+128").endLine();
    (tool << " HOTSPOT2 0.5*" << size << "*COS(" << angle << "),0.5*" << size << "*SIN(" << angle << "),"
          << nextHotspot(counter) << "," << angle << ",5")
        .endLine();
    tool.line(" DEL 1");
    return tool.text();
}

void writeRotationToolScript3D(gdlScript& script)
{
    script.line("IF _isTool=1 THEN");
    defineToolMaterial(script, "hotspotBase", "1.0,1.0,1.0", "1.0,1.0,0.0,0.9");
    defineToolMaterial(script, "hotspotFill", "0.0,0.0,1.0", "1.0,1.0,0.0,0.7");
    defineToolMaterial(script, "hotspotDot", "0.0,0.0,0.0", "1.0,1.0,0.0,0.5");
    script.line(" PEN 1");
    script.line("ENDIF");

    // Numbering starts at 1, so the X tool takes hotspots 1 to 3 and the Y tool takes 4 to 6.
    Int32 counter = 1;
    script << writeRotationTool3D(0.0, 0.0, 0.0, 1.0, rotationAxis::X, counter);
    // The X rotation is set after the X tool, so the Y tool and everything after it turn with it,
    // while the X tool does not.
    script.line("rotx _rotX");
    script << writeRotationTool3D(0.0, 0.0, 0.0, 1.0, rotationAxis::Y, counter);
    script.line("roty _rotY");
}
