// No scene reader is built into Scenova yet: no file can be read, so every import ends with the
// read-error alert. This file goes when the scene reader arrives.
#include "scene/SceneReading.hpp"

bool loadScene(importSession&, const unicodeBuffer&) { return false; }
