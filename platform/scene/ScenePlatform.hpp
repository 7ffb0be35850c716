// The scene-reading platform: everything a reader of scene files uses.
#pragma once
#include "FbxCore.hpp"
#include "FbxImporter.hpp"
#include "FbxMaterial.hpp"
#include "FbxMath.hpp"
#include "FbxMesh.hpp"
#include "FbxScene.hpp"
#include "FbxMemoryReader.hpp"
