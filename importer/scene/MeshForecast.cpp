#include "scene/MeshForecast.hpp"

#include <algorithm>

#include "LargePages.hpp"
#include "ScenePlatform.hpp"
#include "scene/PolygonGeometry.hpp"

namespace {

// Record edges for an edge run by that many sides: the edge, and where three or more sides run
// it, a copy for each side when the shared edges are handed out and another as each is written.
std::uint64_t recordEdgesFor(std::uint64_t sides) { return sides >= 3 ? 2 * sides : 1; }

// An edge's record edges grow by at most this much for each side it gains: a side that the
// cleaning or a triangulation moves onto it, or that a copy of the edge takes.
constexpr std::uint64_t recordEdgesPerMovedSide = 5;

bool isPoint(int index, int pointCount) { return index >= 0 && index < pointCount; }

bool namesNoPoint(const int* corners, int n, int pointCount)
{
    for (int k = 0; k < n; ++k)
        if (!isPoint(corners[k], pointCount))
            return true;
    return false;
}

}  // namespace

meshForecast::meshForecast(FbxMesh& mesh, const meshConversionSettings& settings, numberWidth width)
    : mesh(mesh), settings(settings), width(width)
{
    const int pointCount = mesh.GetControlPointsCount();
    const std::vector<int>& starts = mesh.GetPolygonStarts();
    const int* corners = mesh.GetPolygonVertices();
    const int polygonCount = int(starts.size()) - 1;
    shape.points = std::uint64_t(pointCount);

    // Lists of a point or a corner each are reserved at once, on large pages: a mesh of millions
    // of corners would otherwise pay a page fault for every few thousand of them.
    std::vector<UInt8> used;
    reserveOnLargePages(used, size_t(pointCount));
    used.assign(size_t(pointCount), 0);
    size_t usedCount = 0;
    for (int corner = 0; corner < starts.back(); ++corner)
        if (isPoint(corners[corner], pointCount) && used[size_t(corners[corner])] == 0) {
            used[size_t(corners[corner])] = 1;
            ++usedCount;
        }
    reserveOnLargePages(usedPoints, usedCount);
    for (int point = 0; point < pointCount; ++point)
        if (used[size_t(point)])
            usedPoints.push_back(point);
    shape.vertices = usedPoints.size();
    placedPoints.reset(new vector3D[size_t(pointCount)]);
    adviseLargePages(placedPoints.get(), size_t(pointCount) * sizeof(vector3D));

    size_t largerCount = 0;
    for (int polygon = 0; polygon < polygonCount; ++polygon)
        largerCount += starts[polygon + 1] - starts[polygon] > 3 ? 1 : 0;
    reserveOnLargePages(larger, largerCount);
    for (int polygon = 0; polygon < polygonCount; ++polygon) {
        const std::uint64_t n = std::uint64_t(starts[polygon + 1] - starts[polygon]);
        shape.largestPolygon = std::max(shape.largestPolygon, n);
        if (n <= 3) {
            // Written whole, as the platform triangulates nothing of it either.
            shape.sourcePolygons += 1;
            shape.sourceCorners += n;
            shape.polygons += 1;
            shape.corners += n;
            continue;
        }
        larger.push_back(largerPolygon{polygon, 0, 0});
        if (settings.forceTriangulation) {
            // n - 2 triangles at most, each written whole.
            shape.sourcePolygons += n - 2;
            shape.sourceCorners += 3 * (n - 2);
            shape.polygons += n - 2;
            shape.corners += 3 * (n - 2);
        } else {
            shape.sourcePolygons += 1;
            shape.sourceCorners += n;
        }
    }
    countSides(starts, corners);
    if (settings.forceTriangulation)
        findUntidyPolygons(starts, corners);
    const FbxLayerElementUV* uvs = mesh.GetElementUV();
    shape.textured = uvs != nullptr && uvs->GetMappingMode() == FbxLayerElement::eByPolygonVertex;
    if (shape.textured)
        countUvText(mesh, starts);
}

meshCounts meshForecast::atTheLeast(FbxMesh& mesh)
{
    meshCounts counts;
    counts.points = counts.vertices = std::uint64_t(mesh.GetControlPointsCount());
    counts.sourcePolygons = counts.polygons = std::uint64_t(mesh.GetPolygonCount());
    counts.sourceCorners = counts.corners = std::uint64_t(mesh.GetPolygonVertexCount());
    counts.edges = counts.corners / 2;
    counts.largestPolygon = 3;
    counts.coordinateText = 3 * counts.vertices;
    counts.longestCoordinate = 1;
    return counts;
}

std::uint64_t meshForecast::bytesHeld(std::uint64_t points, std::uint64_t corners)
{
    // Per point: the used flags and list, the sides' buckets, the polygons of each point and the
    // marks of the polygon at hand, the placed point. Per corner: each side's far end, the
    // polygons of each point, the pairs of one polygon's neighbours, a larger polygon's entry.
    return 48 * points + 32 * corners + 4096;
}

void meshForecast::countSides(const std::vector<int>& starts, const int* corners)
{
    // Each side's higher end, bucketed by its lower end; an edge is a run of equal higher ends.
    const int pointCount = int(shape.points);
    std::vector<Int32> bucketEnd;
    reserveOnLargePages(bucketEnd, size_t(pointCount) + 1);
    bucketEnd.assign(size_t(pointCount) + 1, 0);
    auto eachSide = [&](auto visit) {
        for (size_t polygon = 0; polygon + 1 < starts.size(); ++polygon) {
            const int begin = starts[polygon], end = starts[polygon + 1];
            for (int corner = begin; corner < end; ++corner) {
                const int a = corners[corner], b = corners[corner + 1 < end ? corner + 1 : begin];
                if (isPoint(a, pointCount) && isPoint(b, pointCount))
                    visit(std::min(a, b), std::max(a, b));
            }
        }
    };
    eachSide([&](int low, int) { ++bucketEnd[size_t(low)]; });
    for (int point = 1; point <= pointCount; ++point)
        bucketEnd[size_t(point)] += bucketEnd[size_t(point) - 1];
    // Each bucket's end moves back to its start as it fills; the last entry stays the total.
    std::vector<Int32> higher;
    reserveOnLargePages(higher, size_t(bucketEnd[size_t(pointCount)]));
    higher.resize(size_t(bucketEnd[size_t(pointCount)]));
    for (int point = pointCount; point > 0; --point)
        bucketEnd[size_t(point)] = bucketEnd[size_t(point) - 1];
    bucketEnd[0] = 0;
    std::vector<Int32> fill;
    reserveOnLargePages(fill, size_t(pointCount));
    fill.assign(bucketEnd.begin(), bucketEnd.end() - 1);
    eachSide([&](int low, int high) { higher[size_t(fill[size_t(low)]++)] = high; });
    std::vector<Int32>().swap(fill);
    for (int low = 0; low < pointCount; ++low) {
        const auto first = higher.begin() + bucketEnd[size_t(low)], last = higher.begin() + bucketEnd[size_t(low) + 1];
        std::sort(first, last);
        for (auto run = first; run != last;) {
            const auto next = std::upper_bound(run, last, *run);
            const std::uint64_t sides = std::uint64_t(next - run);
            shape.edges += recordEdgesFor(sides);
            shape.sharedSides += sides >= 3 ? sides : 0;
            run = next;
        }
    }
    // A polygon whose corners the cleaning collapses has sides of its own making.
    for (size_t polygon = 0; polygon + 1 < starts.size(); ++polygon) {
        const int n = starts[polygon + 1] - starts[polygon];
        if (mesh.CollapsesCorners(int(polygon))) {
            shape.edges += recordEdgesPerMovedSide * std::uint64_t(n);
            shape.sharedSides += std::uint64_t(n);
        }
    }
}

// Under Force Triangulation the platform cuts each larger polygon into triangles. The cuts of a
// tidy polygon are edges of their own, each run by its two triangles: no other polygon has two
// of its corners that are not neighbours in it, nor is any corner named twice or collapsed. Of an
// untidy one, every triangle side may land on an edge other sides run.
void meshForecast::findUntidyPolygons(const std::vector<int>& starts, const int* corners)
{
    const int pointCount = int(shape.points);
    // The polygons at each point.
    std::vector<Int32> polygonsStart(size_t(pointCount) + 1, 0);
    for (int corner = 0; corner < starts.back(); ++corner)
        if (isPoint(corners[corner], pointCount))
            ++polygonsStart[size_t(corners[corner]) + 1];
    for (int point = 0; point < pointCount; ++point)
        polygonsStart[size_t(point) + 1] += polygonsStart[size_t(point)];
    std::vector<Int32> polygonsAt(size_t(polygonsStart[size_t(pointCount)]));
    {
        std::vector<Int32> fill(polygonsStart.begin(), polygonsStart.end() - 1);
        for (size_t polygon = 0; polygon + 1 < starts.size(); ++polygon)
            for (int corner = starts[polygon]; corner < starts[polygon + 1]; ++corner)
                if (isPoint(corners[corner], pointCount))
                    polygonsAt[size_t(fill[size_t(corners[corner])]++)] = Int32(polygon);
    }

    std::vector<Int32> markedBy(size_t(pointCount), -1);
    std::vector<std::pair<Int32, Int32>> neighbours;  // (other polygon, corner of this one)
    for (size_t entry = 0; entry < larger.size(); ++entry) {
        const Int32 polygon = larger[entry].index;
        const int* own = corners + starts[size_t(polygon)];
        const int n = starts[size_t(polygon) + 1] - starts[size_t(polygon)];
        bool tidy = !namesNoPoint(own, n, pointCount) && !mesh.CollapsesCorners(polygon);
        for (int k = 0; tidy && k < n; ++k) {
            tidy = markedBy[size_t(own[k])] != polygon;
            markedBy[size_t(own[k])] = polygon;
        }
        neighbours.clear();
        for (int k = 0; tidy && k < n; ++k)
            for (Int32 at = polygonsStart[size_t(own[k])]; at < polygonsStart[size_t(own[k]) + 1]; ++at)
                if (polygonsAt[size_t(at)] != polygon)
                    neighbours.emplace_back(polygonsAt[size_t(at)], k);
        std::sort(neighbours.begin(), neighbours.end());
        for (size_t at = 0; tidy && at < neighbours.size();) {
            size_t next = at;
            while (next < neighbours.size() && neighbours[next].first == neighbours[at].first)
                ++next;
            if (next - at >= 3) {
                tidy = false;
            } else if (next - at == 2) {
                const int apart = std::abs(neighbours[at].second - neighbours[at + 1].second);
                tidy = apart == 1 || apart == n - 1;
            }
            at = next;
        }
        const std::uint64_t size = std::uint64_t(n);
        if (tidy) {
            shape.edges += size - 3;
        } else {
            shape.edges += 3 * recordEdgesPerMovedSide * (size - 2);
            shape.sharedSides += 3 * (size - 2);
        }
    }
}

void meshForecast::countUvText(FbxMesh& mesh, const std::vector<int>& starts)
{
    const FbxLayerElementUV* uvs = mesh.GetElementUV();
    const auto& values = uvs->GetDirectArray();
    auto cornerText = [&](int polygon, int corner) -> std::uint32_t {
        const int index = mesh.GetTextureUVIndex(polygon, corner);
        const bool known = index >= 0 && size_t(index) < values.size();
        return known ? std::uint32_t(width(values[size_t(index)][0]) + width(values[size_t(index)][1])) : 2;
    };
    size_t next = 0;  // the next larger polygon
    for (size_t polygon = 0; polygon + 1 < starts.size(); ++polygon) {
        const int n = starts[polygon + 1] - starts[polygon];
        if (next < larger.size() && larger[next].index == Int32(polygon)) {
            largerPolygon& entry = larger[next++];
            for (int corner = 0; corner < n; ++corner) {
                const std::uint32_t text = cornerText(int(polygon), corner);
                entry.wholeUvText += text;
                entry.longestUvText = std::max(entry.longestUvText, text);
            }
            continue;
        }
        for (int corner = 0; corner < n; ++corner)
            triangleUvText += cornerText(int(polygon), corner);
    }
}

meshCounts meshForecast::placed(const transform3D& placement)
{
    meshCounts counts = shape;
    for (int point : usedPoints) {
        const vector3D p = placedPoint(&mesh, placement, point);
        placedPoints[size_t(point)] = p;
        const std::uint64_t x = width(p.x), y = width(p.y), z = width(p.z);
        counts.coordinateText += x + y + z;
        counts.longestCoordinate = std::max({counts.longestCoordinate, x, y, z});
    }
    counts.uvText = triangleUvText;
    const std::vector<int>& starts = mesh.GetPolygonStarts();
    const int* corners = mesh.GetPolygonVertices();
    const int pointCount = int(shape.points);
    polygonFormTest test;
    for (const largerPolygon& polygon : larger) {
        const int* own = corners + starts[size_t(polygon.index)];
        const int n = starts[size_t(polygon.index) + 1] - starts[size_t(polygon.index)];
        const std::uint64_t size = std::uint64_t(n);
        const std::uint64_t splitUvText = 3 * (size - 2) * polygon.longestUvText;
        if (settings.forceTriangulation) {
            counts.uvText += splitUvText;
            continue;
        }
        // Whole only where it is whole in either order the conversion may write it in: from its
        // first corner on, or backwards from it.
        bool whole = !namesNoPoint(own, n, pointCount);
        if (whole) {
            cornerPoints.clear();
            for (int t = 0; t < n; ++t)
                cornerPoints.push_back(placedPoints[size_t(own[t])]);
            whole = test.wholeInEitherOrder(cornerPoints);
        }
        if (whole) {
            counts.polygons += 1;
            counts.corners += size;
            counts.uvText += polygon.wholeUvText;
        } else {
            counts.polygons += size - 2;
            counts.corners += 3 * (size - 2);
            counts.edges += size - 3;
            counts.uvText += splitUvText;
        }
    }
    return counts;
}
