// Transforms of the scene platform's nodes as geometry value types.
#include "FbxScene.hpp"
#include "scene/GeometryTypes.hpp"

transform3D nodeGeometricTransform(const FbxNode* node) { return transformFromFbxMatrix(node->GetGeometricTransform().mData); }
