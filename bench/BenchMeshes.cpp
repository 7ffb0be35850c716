#include "BenchMeshes.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace {

// Writes the lines of an OBJ file; a file that cannot be opened takes nothing, and written()
// then answers false with the reason on standard error.
class objWriter {
public:
    explicit objWriter(const std::filesystem::path& file) : path(file), out(std::fopen(file.c_str(), "w"))
    {
        if (!out) {
            openError = errno;
        }
    }
    ~objWriter()
    {
        if (out) {
            std::fclose(out);
        }
    }
    objWriter(const objWriter&) = delete;
    objWriter& operator=(const objWriter&) = delete;

    void vertex(double x, double y, double z)
    {
        if (out) {
            std::fprintf(out, "v %.6f %.6f %.6f\n", x, y, z);
        }
    }
    void triangle(long a, long b, long c)
    {
        if (out) {
            std::fprintf(out, "f %ld %ld %ld\n", a, b, c);
        }
        ++triangles;
    }
    // Closes the file; false, with the reason on standard error, when it was not all written.
    bool written()
    {
        if (!out) {
            std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(openError));
            return false;
        }
        const bool failed = std::ferror(out) != 0;
        const bool closed = std::fclose(out) == 0;
        out = nullptr;
        if (failed || !closed) {
            std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
            return false;
        }
        return true;
    }
    long triangles = 0;

private:
    std::filesystem::path path;
    std::FILE* out;
    int openError = 0;
};

// A flat grid of w x h squares, each split into two triangles.
long writeGrid(long triangles, const std::filesystem::path& file)
{
    const long squares = triangles / 2;
    long h = long(std::sqrt(double(squares)));
    while (h > 1 && squares % h != 0) {
        --h;
    }
    const long w = squares / h;
    objWriter obj(file);
    for (long j = 0; j <= h; ++j) {
        for (long i = 0; i <= w; ++i) {
            obj.vertex(double(i) * 0.01, double(j) * 0.01, 0.0);
        }
    }
    for (long j = 0; j < h; ++j) {
        for (long i = 0; i < w; ++i) {
            const long a = j * (w + 1) + i + 1;
            obj.triangle(a, a + 1, a + w + 2);
            obj.triangle(a, a + w + 2, a + w + 1);
        }
    }
    return obj.written() ? obj.triangles : 0;
}

// A sphere of r latitude bands and 2r meridians, wound outward.
long writeSphere(long triangles, const std::filesystem::path& file)
{
    const long bands = std::max(2L, long(std::lround(std::sqrt(double(triangles) / 4.0))) + 1);
    const long meridians = 2 * (bands - 1);
    objWriter obj(file);
    obj.vertex(0, 0, 1);
    for (long ring = 1; ring < bands; ++ring) {
        const double polar = std::numbers::pi * double(ring) / double(bands);
        for (long k = 0; k < meridians; ++k) {
            const double azimuth = 2.0 * std::numbers::pi * double(k) / double(meridians);
            obj.vertex(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar));
        }
    }
    obj.vertex(0, 0, -1);
    const long south = 2 + (bands - 1) * meridians;
    auto at = [meridians](long ring, long k) { return 2 + (ring - 1) * meridians + (k % meridians); };
    for (long k = 0; k < meridians; ++k) {
        obj.triangle(1, at(1, k), at(1, k + 1));
        obj.triangle(south, at(bands - 1, k + 1), at(bands - 1, k));
    }
    for (long ring = 1; ring + 1 < bands; ++ring) {
        for (long k = 0; k < meridians; ++k) {
            obj.triangle(at(ring, k), at(ring + 1, k), at(ring + 1, k + 1));
            obj.triangle(at(ring, k), at(ring + 1, k + 1), at(ring, k + 1));
        }
    }
    return obj.written() ? obj.triangles : 0;
}

}  // namespace

long writeBenchMesh(benchShape shape, long triangles, const std::filesystem::path& file)
{
    return shape == benchShape::grid ? writeGrid(triangles, file) : writeSphere(triangles, file);
}

const char* shapeName(benchShape shape) { return shape == benchShape::grid ? "grid" : "sphere"; }
