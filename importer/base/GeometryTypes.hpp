// Small double-precision value types of the conversion and the library-part writer (the plane's
// vector2D is the platform's, PlaneVector.hpp), plus the 32-bit pairs and triples that preference
// items hold.
#pragma once
#include <cmath>

#include "GSRoot/GSTypes.hpp"
#include "PlaneVector.hpp"

class FbxNode;

struct vector3D {
    double x, y, z;  // the default constructor leaves them without a value; set() gives them

    void set(double nx, double ny, double nz)
    {
        x = nx;
        y = ny;
        z = nz;
    }
    void copy(const vector3D& other) { *this = other; }
    void assign(const vector3D& other) { *this = other; }
    double& element(int i) { return i == 0 ? x : i == 1 ? y : z; }
    double element(int i) const { return i == 0 ? x : i == 1 ? y : z; }

    void add(const vector3D& other)
    {
        x += other.x;
        y += other.y;
        z += other.z;
    }
    void divide(double s)
    {
        x /= s;
        y /= s;
        z /= s;
    }
    void multiply(double s)
    {
        x *= s;
        y *= s;
        z *= s;
    }
    double length() const { return std::sqrt(x * x + y * y + z * z); }
    // Divides by the length when it is not 0; a zero vector stays zero.
    void normalize()
    {
        const double len = length();
        if (len != 0.0)
            divide(len);
    }

    static vector3D make(double x, double y, double z)
    {
        vector3D v;
        v.set(x, y, z);
        return v;
    }
};

inline vector3D cross(const vector3D& a, const vector3D& b)
{
    return vector3D::make(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
inline vector3D difference(const vector3D& a, const vector3D& b) { return vector3D::make(a.x - b.x, a.y - b.y, a.z - b.z); }
inline double dot(const vector3D& a, const vector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Angle between two directions in radians, 0 ... pi; a zero vector counts as perpendicular.
double angle(const vector3D& a, const vector3D& b);

// Row by row; acts on column vectors.
struct matrix3x3 {
    double m[3][3];
};

inline vector3D multiply(const matrix3x3& m, const vector3D& v)
{
    return vector3D::make(m.m[0][0] * v.x + m.m[0][1] * v.y + m.m[0][2] * v.z, m.m[1][0] * v.x + m.m[1][1] * v.y + m.m[1][2] * v.z,
                          m.m[2][0] * v.x + m.m[2][1] * v.y + m.m[2][2] * v.z);
}
// m := m x n
void multiplyInPlace(matrix3x3& m, const matrix3x3& n);

struct transform3D {
    matrix3x3 M;
    vector3D t;
};

void identity(transform3D& t);
// M := M x diag(a, b, c); the translation is unchanged.
void scale(transform3D& t, double a, double b, double c);
// The rotation by angle(from, to) - offset about from x to, Rodrigues' form.
void rotationBetween(matrix3x3& m, const vector3D& from, const vector3D& to, double offset);
void copy(transform3D& target, const transform3D& source);
// Applying the result equals applying b, then a.
transform3D compose(const transform3D& a, const transform3D& b);
inline vector3D apply(const transform3D& t, const vector3D& p)
{
    vector3D r = multiply(t.M, p);
    r.add(t.t);
    return r;
}

// A 4x4 affine matrix of the scene platform, mapping row vectors (translation in row 3).
transform3D transformFromFbxMatrix(const double f[4][4]);
// The offset of the node's own geometry (its geometric translation, rotation and scaling), which
// is not part of its world transform.
transform3D nodeGeometricTransform(const FbxNode* node);

struct floatPair {
    float values[2];
    bool operator==(const floatPair&) const = default;
};

struct floatTriple {
    float values[3];
    bool operator==(const floatTriple&) const = default;
};
