#include "BenchPolygons.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "BenchOutput.hpp"
#include "scene/PolygonTriangles.hpp"

namespace {

struct corner {
    double x, y;
};

// Counter-clockwise, about the origin but for the circle, whose centre lies 1 km off in x and in y.
std::vector<corner> circle(long corners)
{
    std::vector<corner> outline;
    for (long k = 0; k < corners; ++k) {
        const double turn = 2.0 * std::numbers::pi * double(k) / double(corners);
        outline.push_back({1000.0 + 50.0 * std::cos(turn), 1000.0 + 50.0 * std::sin(turn)});
    }
    return outline;
}

std::vector<corner> star(long corners)
{
    std::vector<corner> outline;
    for (long k = 0; k < corners / 2 * 2; ++k) {
        const double turn = 2.0 * std::numbers::pi * double(k) / double(corners / 2 * 2);
        const double radius = k % 2 == 0 ? 50.0 : 25.0;
        outline.push_back({radius * std::cos(turn), radius * std::sin(turn)});
    }
    return outline;
}

// Teeth 1 m high on a spine 0.5 m thick, each tooth half its pitch wide, the last one flush with
// the spine's right end: four corners a tooth and the spine's two lower corners.
std::vector<corner> comb(long corners)
{
    const long teeth = std::max(1L, (corners - 2) / 4);
    const double pitch = 100.0 / double(teeth), width = pitch / 2.0;
    std::vector<corner> outline = {{-50.0, -0.5}, {50.0, -0.5}};
    for (long t = teeth - 1; t >= 0; --t) {
        const double left = -50.0 + double(t) * pitch + width;
        outline.insert(outline.end(), {{left + width, 0.0}, {left + width, 1.0}, {left, 1.0}, {left, 0.0}});
    }
    return outline;
}

// An outline with no ear: `passes` runs along a 100 m band, out, back and out again, each a third
// of a step along from the one before, so that each run's corners lie between the others', then
// one corner 50 m off the band that gives the face its area. Each run is a line, or a zig-zag 1 m
// high whose corners lie on the sides across the teeth of the runs beside it.
std::vector<corner> threeRuns(long corners, bool zigzag)
{
    const long perRun = std::max(2L, (corners - 1) / 3);
    const double step = 100.0 / double(perRun);
    std::vector<corner> outline;
    for (long run = 0; run < 3; ++run) {
        for (long k = 0; k < perRun; ++k) {
            const long place = run % 2 == 0 ? k : perRun - 1 - k;
            const double x = -50.0 + (double(place) + double(run) / 3.0) * step;
            outline.push_back({x, zigzag && (place + run) % 2 == 1 ? 1.0 : 0.0});
        }
    }
    outline.push_back({0.0, 50.0});
    return outline;
}

}  // namespace

long writeBenchPolygon(polygonShape shape, long corners, const std::filesystem::path& file)
{
    const std::vector<corner> outline = shape == polygonShape::circle ? circle(corners)
                                        : shape == polygonShape::star ? star(corners)
                                        : shape == polygonShape::comb ? comb(corners)
                                                                      : threeRuns(corners, shape == polygonShape::zigzag);
    benchOutput obj(file);
    obj.print("o %s\n", polygonShapeName(shape));
    for (const corner& c : outline) {
        obj.print("v %.6f %.6f 0\n", c.x, c.y);
    }
    obj.print("f");
    for (size_t k = 1; k <= outline.size(); ++k) {
        obj.print(" %zu", k);
    }
    obj.print("\n");
    return obj.written() ? long(outline.size()) : 0;
}

const char* polygonShapeName(polygonShape shape)
{
    switch (shape) {
    case polygonShape::circle:
        return "circle";
    case polygonShape::star:
        return "star";
    case polygonShape::comb:
        return "comb";
    case polygonShape::line:
        return "line";
    case polygonShape::zigzag:
        return "zigzag";
    }
    return "";
}

faceToSplit::faceToSplit(const std::vector<double>& corners)
{
    const size_t n = corners.size() / 3;
    for (size_t k = 0; k < n; ++k) {
        points.push_back(vector3D::make(corners[3 * k], corners[3 * k + 1], corners[3 * k + 2]));
        record.edges.insert(record.edges.end(), {Int32(k + 1), Int32((k + 1) % n + 1), 180});
        sides.push_back(Int32(k + 1));
        vertices.push_back(Int32(k + 1));
    }
}

void faceToSplit::split(const importSession& session)
{
    polygonTriangles triangles;
    triangles.split(session, record, cornersToSplit{points, sides, vertices, true}, [](const unsigned*, const auto&) {});
}
