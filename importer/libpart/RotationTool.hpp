// The rotation tool of the written part: for each of the model's X and Y axes a ring with an arc
// of the current angle and three hotspots bound to the angle parameter (_rotX, _rotY) through
// the host's graphical angle editing: the centre (kind 6), the base point (4+128) and the moving
// point (5). The text does not depend on the scene.
#pragma once
#include <string>

#include "GSRoot/GSTypes.hpp"

class gdlScript;

enum class rotationAxis { X, Y };

// The 3D tool for one axis, centred at (x, y, z) with the radius _toolScale * factor. Numbers its
// three hotspots from counter on and leaves counter three further.
std::string writeRotationTool3D(double x, double y, double z, double factor, rotationAxis axis, Int32& counter);

// The 2D tool for one axis, beside the object's origin (right and above for X, right and below
// for Y), at the size _toolScale * factor. Numbers its three hotspots from counter on and leaves
// counter three further. The caller writes the guard on _isTool2D and selects the label style.
std::string writeRotationTool2D(double factor, rotationAxis axis, Int32& counter);

// The 3D part of the tool, written right after the first line of the 3D script: the tool's
// materials, the X tool, the X rotation, the Y tool and the Y rotation (hotspots 1 to 6). The two
// rotations stay in force for everything the 3D script draws after them.
void writeRotationToolScript3D(gdlScript& script);
