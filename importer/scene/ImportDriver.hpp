// The second half of an import, after the dialog's OK: units and scale, conversion of the chosen
// meshes under the process window, and the library part.
#pragma once
#include "scene/ImportSession.hpp"

void importScene(importSession& session);
