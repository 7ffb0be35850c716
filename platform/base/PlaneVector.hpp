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

double dot(const vector2D& a, const vector2D& b);
double cross(const vector2D& a, const vector2D& b);
vector2D perpendicular(const vector2D& a);
vector2D difference(const vector2D& a, const vector2D& b);
bool equal(const vector2D& a, const vector2D& b);
