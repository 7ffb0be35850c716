/*
 * Builds and applies 4x4 affine matrices in row-vector form. Translation sits in row 3, and a
 * point is transformed as p times M. A product A * B therefore applies A first. Rotation angles
 * are given in degrees.
 */
#include "FbxMath.hpp"

#include <cmath>
#include <numbers>

FbxAMatrix::FbxAMatrix(const FbxVector4& translation, const FbxVector4& rotation, const FbxVector4& scaling)
{
    // The result is Scale * Rx * Ry * Rz * T, so a point is scaled, rotated about X, then Y, then
    // Z, and finally translated.
    FbxAMatrix result = Scaling(scaling[0], scaling[1], scaling[2]);
    for (int axis = 0; axis < 3; ++axis) {
        const double radians = rotation[axis] * std::numbers::pi / 180.0;
        // A zero angle leaves the matrix unchanged, so it is skipped.
        if (radians == 0.0) {
            continue;
        }
        const double c = std::cos(radians);
        const double s = std::sin(radians);
        // Picks the plane the axis turns. For a 90 degree turn about Z (axis 2), a=0, b=1, c=0 and
        // s=1. Row 0 becomes (0,1) and row 1 becomes (-1,0), so the point (1,0,0) maps to (0,1,0).
        const int a = (axis + 1) % 3;
        const int b = (axis + 2) % 3;
        FbxAMatrix turn;
        turn.mData[a][a] = c;
        turn.mData[a][b] = s;
        turn.mData[b][a] = -s;
        turn.mData[b][b] = c;
        result = result * turn;
    }
    result = result * Translation(translation[0], translation[1], translation[2]);
    *this = result;
}

void FbxAMatrix::SetIdentity()
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            mData[i][j] = i == j ? 1.0 : 0.0;
        }
    }
}

FbxAMatrix FbxAMatrix::Translation(double x, double y, double z)
{
    FbxAMatrix m;
    m.mData[3][0] = x;
    m.mData[3][1] = y;
    m.mData[3][2] = z;
    return m;
}

FbxAMatrix FbxAMatrix::Scaling(double x, double y, double z)
{
    FbxAMatrix m;
    m.mData[0][0] = x;
    m.mData[1][1] = y;
    m.mData[2][2] = z;
    return m;
}

FbxAMatrix FbxAMatrix::operator*(const FbxAMatrix& next) const
{
    FbxAMatrix r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                // Standard row-by-column product. With row vectors, this matrix's transform
                // happens before next's.
                sum += mData[i][k] * next.mData[k][j];
            }
            r.mData[i][j] = sum;
        }
    }
    return r;
}

FbxVector4 FbxAMatrix::MultT(const FbxVector4& p) const
{
    FbxVector4 r;
    for (int j = 0; j < 3; ++j) {
        // Treats p as (x, y, z, 1) whatever p[3] holds, so the translation row is always added.
        r[j] = p[0] * mData[0][j] + p[1] * mData[1][j] + p[2] * mData[2][j] + mData[3][j];
    }
    r[3] = 1.0;
    return r;
}

double FbxAMatrix::Determinant3x3() const
{
    const auto& m = mData;
    // Cofactor expansion of the upper-left 3x3 block along its first row.
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

bool FbxAMatrix::IsIdentity() const
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // Exact comparison, with no tolerance for rounding.
            if (mData[i][j] != (i == j ? 1.0 : 0.0)) {
                return false;
            }
        }
    }
    return true;
}
