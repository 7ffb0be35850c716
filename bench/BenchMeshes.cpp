/*
 * Generates benchmark meshes of about a requested triangle count, either a flat grid or a sphere,
 * and writes them in one of four formats. The generators emit points and then triangles through
 * meshSink. objSink streams OBJ lines straight to the file. memorySink collects a benchMeshData
 * that writeBinaryFbx or exportByLibrary then writes whole. writeBenchMesh answers the number of
 * triangles actually made, or 0 when writing fails.
 */
#include "BenchMeshes.hpp"

#include <cmath>
#include <numbers>

#include "BenchMeshData.hpp"
#include "BenchOutput.hpp"

namespace {

// Takes a mesh's points and triangles (point indices from 0) as the shape makes them.
class meshSink {
public:
    virtual ~meshSink() = default;
    // Points are numbered from 0 in the order they arrive, and triangles refer to those numbers.
    virtual void point(double x, double y, double z) = 0;
    virtual void triangle(long a, long b, long c) = 0;
};

// Writes the lines of an OBJ file as they come.
class objSink : public meshSink {
public:
    explicit objSink(const std::filesystem::path& file) : out(file) {}
    void point(double x, double y, double z) override { out.print("v %.6f %.6f %.6f\n", x, y, z); }
    // OBJ counts vertices from 1, hence the +1.
    void triangle(long a, long b, long c) override { out.print("f %ld %ld %ld\n", a + 1, b + 1, c + 1); }
    benchOutput out;
};

// Keeps the mesh in memory.
class memorySink : public meshSink {
public:
    void point(double x, double y, double z) override { mesh.points.insert(mesh.points.end(), {x, y, z}); }
    void triangle(long a, long b, long c) override
    {
        mesh.triangles.insert(mesh.triangles.end(), {std::uint32_t(a), std::uint32_t(b), std::uint32_t(c)});
    }
    benchMeshData mesh;
};

// A flat grid of w x h squares, each split into two triangles; answers the triangles made.
long makeGrid(long triangles, meshSink& sink)
{
    // h is the largest divisor of squares not above its square root, so the grid is as close to
    // square as possible. For 100 triangles, squares is 50 and h goes 7, 6, 5; w is 10, giving 66
    // points and 100 triangles. An odd count loses one triangle.
    const long squares = triangles / 2;
    long h = long(std::sqrt(double(squares)));
    while (h > 1 && squares % h != 0) {
        --h;
    }
    const long w = squares / h;
    for (long j = 0; j <= h; ++j) {
        for (long i = 0; i <= w; ++i) {
            sink.point(double(i) * 0.01, double(j) * 0.01, 0.0);
        }
    }
    for (long j = 0; j < h; ++j) {
        for (long i = 0; i < w; ++i) {
            // a is the lower-left corner of square (i, j), and a row holds w + 1 points. Both
            // triangles run counterclockwise seen from +z.
            const long a = j * (w + 1) + i;
            sink.triangle(a, a + 1, a + w + 2);
            sink.triangle(a, a + w + 2, a + w + 1);
        }
    }
    return 2 * w * h;
}

// A sphere of r latitude bands and 2r meridians, wound outward; answers the triangles made.
long makeSphere(long triangles, meshSink& sink)
{
    // For 100 triangles, sqrt(25) is 5, so bands is 6 and meridians 10, giving 2 * 10 * 5 = 100.
    // The floor of 2 bands gives at least 4 triangles.
    const long bands = std::max(2L, long(std::lround(std::sqrt(double(triangles) / 4.0))) + 1);
    const long meridians = 2 * (bands - 1);
    sink.point(0, 0, 1);
    for (long ring = 1; ring < bands; ++ring) {
        const double polar = std::numbers::pi * double(ring) / double(bands);
        for (long k = 0; k < meridians; ++k) {
            const double azimuth = 2.0 * std::numbers::pi * double(k) / double(meridians);
            sink.point(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar));
        }
    }
    sink.point(0, 0, -1);
    // The south pole comes after the north pole and all ring points.
    const long south = 1 + (bands - 1) * meridians;
    // k % meridians wraps k + 1 at the last meridian back to 0, closing each ring.
    auto at = [meridians](long ring, long k) { return 1 + (ring - 1) * meridians + (k % meridians); };
    for (long k = 0; k < meridians; ++k) {
        sink.triangle(0, at(1, k), at(1, k + 1));
        // The south cap reverses the order of the north cap so both face outward.
        sink.triangle(south, at(bands - 1, k + 1), at(bands - 1, k));
    }
    for (long ring = 1; ring + 1 < bands; ++ring) {
        for (long k = 0; k < meridians; ++k) {
            sink.triangle(at(ring, k), at(ring + 1, k), at(ring + 1, k + 1));
            sink.triangle(at(ring, k), at(ring + 1, k + 1), at(ring, k + 1));
        }
    }
    return 2 * meridians * (bands - 1);
}

long makeShape(benchShape shape, long triangles, meshSink& sink)
{
    // Any shape other than grid yields a sphere.
    return shape == benchShape::grid ? makeGrid(triangles, sink) : makeSphere(triangles, sink);
}

}  // namespace

long writeBenchMesh(benchShape shape, benchFormat format, long triangles, const std::filesystem::path& file)
{
    if (format == benchFormat::obj) {
        objSink obj(file);
        const long made = makeShape(shape, triangles, obj);
        // The count is answered only when out.written() holds, otherwise 0.
        return obj.out.written() ? made : 0;
    }
    memorySink memory;
    const long made = makeShape(shape, triangles, memory);
    // Every format other than obj, fbx and dae goes to the 3ds exporter.
    const bool written = format == benchFormat::fbx ? writeBinaryFbx(memory.mesh, file)
                         : format == benchFormat::dae ? exportByLibrary(memory.mesh, "collada", file)
                                                      : exportByLibrary(memory.mesh, "3ds", file);
    return written ? made : 0;
}

const char* shapeName(benchShape shape) { return shape == benchShape::grid ? "grid" : "sphere"; }

const char* formatName(benchFormat format)
{
    switch (format) {
    case benchFormat::obj:
        return "obj";
    case benchFormat::fbx:
        return "fbx";
    case benchFormat::dae:
        return "dae";
    case benchFormat::threeDs:
        return "3ds";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}
