// A point or direction in the plane, in doubles, and the few operations on it that splitting a
// polygon asks for.
#pragma once

struct vector2D {
    double x, y;

    void set(double nx, double ny)
    {
        x = nx;
        y = ny;
    }
    void copy(const vector2D& other) { *this = other; }
    // Divides by the length when it is not 0 and answers the length.
    double normalize();
};

// Inline: an ear test asks them of every corner it looks at.
inline double dot(const vector2D& a, const vector2D& b) { return a.x * b.x + a.y * b.y; }
inline double cross(const vector2D& a, const vector2D& b) { return a.x * b.y - a.y * b.x; }
inline vector2D perpendicular(const vector2D& a) { return vector2D{a.y, -a.x}; }
inline vector2D difference(const vector2D& a, const vector2D& b) { return vector2D{a.x - b.x, a.y - b.y}; }
inline bool equal(const vector2D& a, const vector2D& b) { return a.x == b.x && a.y == b.y; }
