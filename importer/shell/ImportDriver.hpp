// The second half of an import, after the dialog's OK: units and scale, conversion of the chosen
// meshes under the process window, and the library part. When no polygon of the chosen meshes
// survives the conversion, the user is told that no mesh could be imported and nothing is written.
#pragma once
#include "scene/ImportSession.hpp"

void importScene(importSession& session);

// Its steps: the scene's units applied, answering the dialog's scale, which the conversion then
// applies; and, once the import is known to fit, the conversion and the part.
transform3D applyUnitsAndScale(importSession& session);
void convertAndWritePart(importSession& session, const transform3D& scale);
