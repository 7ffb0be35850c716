// Transforms of the scene platform's nodes as geometry value types.
#include "FbxScene.hpp"
#include "base/GeometryTypes.hpp"

transform3D nodeGeometricTransform(const FbxNode* node) { return transformFromFbxMatrix(node->GetGeometricTransform().mData); }
