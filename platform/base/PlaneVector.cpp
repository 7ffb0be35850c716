#include "PlaneVector.hpp"

#include <cmath>

double vector2D::normalize()
{
    double len = std::sqrt(x * x + y * y);
    if (len != 0.0) {
        x /= len;
        y /= len;
    }
    return len;
}

double dot(const vector2D& a, const vector2D& b) { return a.x * b.x + a.y * b.y; }
double cross(const vector2D& a, const vector2D& b) { return a.x * b.y - a.y * b.x; }
vector2D perpendicular(const vector2D& a) { return vector2D{a.y, -a.x}; }
vector2D difference(const vector2D& a, const vector2D& b) { return vector2D{a.x - b.x, a.y - b.y}; }
bool equal(const vector2D& a, const vector2D& b) { return a.x == b.x && a.y == b.y; }
