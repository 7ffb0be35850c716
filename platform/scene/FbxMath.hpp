// Small value types of the scene platform: vectors, colours and the 4x4 affine matrix.
#pragma once

struct FbxVector2 {
    double mData[2] = {0.0, 0.0};

    FbxVector2() = default;
    FbxVector2(double x, double y) : mData{x, y} {}
    double& operator[](int i) { return mData[i]; }
    double operator[](int i) const { return mData[i]; }
};

struct FbxVector4 {
    double mData[4] = {0.0, 0.0, 0.0, 1.0};

    FbxVector4() = default;
    FbxVector4(double x, double y, double z, double w = 1.0) : mData{x, y, z, w} {}
    double& operator[](int i) { return mData[i]; }
    double operator[](int i) const { return mData[i]; }
};

using FbxDouble = double;

struct FbxDouble3 {
    double mData[3] = {0.0, 0.0, 0.0};

    FbxDouble3() = default;
    FbxDouble3(double x, double y, double z) : mData{x, y, z} {}
    double& operator[](int i) { return mData[i]; }
    double operator[](int i) const { return mData[i]; }
};

// An affine 4x4 matrix that maps row vectors: p' = p * M, with the translation in row 3. Row i
// holds the image of the i-th axis. A * B applies A first, then B, so a node's world matrix is
// its local matrix times its parent's world matrix.
class FbxAMatrix {
public:
    double mData[4][4];

    FbxAMatrix() { SetIdentity(); }
    // Scaling first, then the rotation (Euler angles in degrees about X, then Y, then Z), then
    // the translation.
    FbxAMatrix(const FbxVector4& translation, const FbxVector4& rotation, const FbxVector4& scaling);

    void SetIdentity();
    static FbxAMatrix Translation(double x, double y, double z);
    static FbxAMatrix Scaling(double x, double y, double z);

    FbxAMatrix operator*(const FbxAMatrix& next) const;
    // The image of a point (translation applied).
    FbxVector4 MultT(const FbxVector4& point) const;
    double Determinant3x3() const;
    bool IsIdentity() const;
};
