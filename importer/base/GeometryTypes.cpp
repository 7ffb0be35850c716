/*
 * Implements the out-of-line geometry helpers: angles, 3x3 products, transforms built from scales,
 * rotations and platform matrices, and their composition. A transform3D maps p to M p + t. That is
 * why compose multiplies the two matrices and carries b's translation through a's matrix before
 * adding a's own. Each matrix product goes through multiplyInPlace, which sums into a zeroed
 * temporary, so the left operand is never overwritten while it is still being read.
 */
#include "base/GeometryTypes.hpp"

#include <algorithm>
#include <cmath>

double angle(const vector3D& a, const vector3D& b)
{
    vector3D na = a;
    vector3D nb = b;
    na.normalize();
    nb.normalize();
    // Clamped both ways: rounding can push the cosine of opposite directions just below -1.
    double d = std::clamp(dot(na, nb), -1.0, 1.0);
    // The sine is rebuilt from the clamped cosine, so the root's argument is never negative. For a
    // = (1,0,0) and b = (0,1,0), d is 0 and the result is pi/2.
    return std::atan2(std::sqrt(1.0 - d * d), d);
}

void multiplyInPlace(matrix3x3& m, const matrix3x3& n)
{
    matrix3x3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                r.m[i][j] += m.m[i][k] * n.m[k][j];
    m = r;
}

void identity(transform3D& t)
{
    t.M = matrix3x3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    t.t.set(0, 0, 0);
}

void scale(transform3D& t, double a, double b, double c)
{
    matrix3x3 d{{{a, 0, 0}, {0, b, 0}, {0, 0, c}}};
    multiplyInPlace(t.M, d);
}

void rotationBetween(matrix3x3& m, const vector3D& from, const vector3D& to, double offset)
{
    double theta = angle(from, to) - offset;
    vector3D u = cross(from, to);
    u.normalize();
    double c = std::cos(theta);
    double s = std::sin(theta);
    // Rodrigues: u u^T (1 - cos) + I cos - [u]x sin, with -[u]x_ij = -epsilon_ijk u_k.
    const double uv[3] = {u.x, u.y, u.z};
    const double crossTerm[3][3] = {{0.0, -u.z, u.y}, {u.z, 0.0, -u.x}, {-u.y, u.x, 0.0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m.m[i][j] = uv[i] * uv[j] * (1.0 - c) + (i == j ? c : 0.0) + crossTerm[i][j] * s;
}

void copy(transform3D& target, const transform3D& source) { target = source; }

transform3D compose(const transform3D& a, const transform3D& b)
{
    transform3D r;
    r.M = a.M;
    multiplyInPlace(r.M, b.M);
    // b's translation passes through a's matrix, because a(b(p)) = aM (bM p + bt) + at.
    r.t = multiply(a.M, b.t);
    r.t.add(a.t);
    return r;
}

transform3D transformFromFbxMatrix(const double f[4][4])
{
    transform3D r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.M.m[i][j] = f[j][i];
    r.t.set(f[3][0], f[3][1], f[3][2]);
    return r;
}
