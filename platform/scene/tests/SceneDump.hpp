// A scene written out as text, every value exact: two scenes are the same for the importer when
// their dumps are equal.
#pragma once
#include <string>

#include "ScenePlatform.hpp"
#include "SceneStream.hpp"

std::string dumpScene(FbxScene& scene);
std::string dumpOutcome(const SceneReadOutcome& outcome);
