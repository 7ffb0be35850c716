/*
 * Stores polygons as a flat corner list, polygonVertices, plus offsets, starts. starts holds
 * polygon count + 1 entries beginning at 0, and polygon p spans [starts[p], starts[p+1]). An
 * optional material element, indexed per polygon, and an optional UV element, indexed per corner,
 * are kept in step with these arrays. Removals are deferred: RemovePolygon only marks polygons,
 * and flushRemovals compacts everything in one pass before any read that exposes indices. Cached
 * edge arrays are dropped on every topology change. Triangulation and bad-polygon removal rebuild
 * the arrays together with the matching element data.
 */
#include "FbxMesh.hpp"

#include <algorithm>

#include "MeshTriangulation.hpp"
#include "PolygonShape.hpp"

FbxMesh* FbxMesh::Create(FbxScene* scene, const char* name)
{
    return scene->Adopt(std::unique_ptr<FbxMesh>(new FbxMesh(*scene->GetFbxManager(), name)));
}

int FbxGeometryBase::AddControlPoint(const FbxVector4& point)
{
    controlPoints.push_back(point);
    // Returns the new point's index.
    return int(controlPoints.size()) - 1;
}

void FbxMesh::ReservePolygons(int polygons, int corners)
{
    // Reserves relative to the current size, so repeated calls accumulate room.
    starts.reserve(starts.size() + polygons);
    polygonVertices.reserve(polygonVertices.size() + corners);
}

void FbxMesh::SetPolygons(std::vector<int> newStarts, std::vector<int> corners)
{
    // Discards pending removals, cached edges and any open polygon, since they refer to the old
    // arrays.
    removed.clear();
    pendingRemovals = 0;
    dropEdges();
    polygonOpen = false;
    starts = std::move(newStarts);
    polygonVertices = std::move(corners);
    // Keeps the trailing offset, so starts = {0} means zero polygons. starts = {0,3,7} over 7
    // corners is a triangle followed by a quad.
    if (starts.empty()) {
        starts.push_back(0);
    }
}

const std::vector<int>& FbxMesh::GetPolygonStarts() const
{
    flushRemovals();
    return starts;
}

void FbxMesh::BeginPolygon(int material)
{
    // Flushes first so the new polygon is appended after compacted data.
    flushRemovals();
    dropEdges();
    polygonOpen = true;
    openPolygonMaterial = material;
}

void FbxMesh::AddPolygon(int controlPoint, int uvIndex)
{
    // Corners given outside Begin/EndPolygon are ignored.
    if (!polygonOpen) {
        return;
    }
    polygonVertices.push_back(controlPoint);
    // The UV index is stored only for an indexed, by-corner UV element. In other modes it is
    // discarded.
    if (uvElement && uvElement->GetMappingMode() == FbxLayerElement::eByPolygonVertex &&
        uvElement->GetReferenceMode() == FbxLayerElement::eIndexToDirect) {
        uvElement->GetIndexArray().push_back(uvIndex);
    }
}

void FbxMesh::EndPolygon()
{
    if (!polygonOpen) {
        return;
    }
    polygonOpen = false;
    // Closing appends the end offset. With no corners between Begin and End, this makes an empty
    // polygon.
    starts.push_back(int(polygonVertices.size()));
    if (materialElement && materialElement->GetMappingMode() == FbxLayerElement::eByPolygon) {
        materialElement->GetIndexArray().push_back(openPolygonMaterial);
    }
}

void FbxMesh::AppendPolygon(const int* controlPoints, int count)
{
    // Unlike BeginPolygon, this appends no material or UV entries, so those elements can fall out
    // of step.
    if (pendingRemovals > 0) {
        flushRemovals();
    }
    if (!sideEdges.empty()) {
        dropEdges();
    }
    polygonVertices.insert(polygonVertices.end(), controlPoints, controlPoints + count);
    starts.push_back(int(polygonVertices.size()));
}

const int* FbxMesh::GetPolygonVertices() const
{
    flushRemovals();
    return polygonVertices.data();
}

int FbxMesh::GetPolygonVertexCount() const
{
    flushRemovals();
    return int(polygonVertices.size());
}

void FbxMesh::RemovePolygon(int polygon)
{
    readyFor(polygon);
    // Returns without marking when isPolygon rejects the index.
    if (!isPolygon(polygon)) {
        return;
    }
    if (pendingRemovals == 0) {
        // The first removal of a batch sizes the flag vector to the stored polygon count.
        removed.assign(GetPolygonCount(), 0);
    }
    // No removal is pending at or below this index, so it is also the stored index.
    removed[polygon] = 1;
    ++pendingRemovals;
    lowestRemoved = polygon;
    dropEdges();
}

void FbxMesh::flushRemovals() const
{
    if (pendingRemovals == 0) {
        return;
    }
    // Drops flagged polygons only. Corners of kept polygons all survive.
    compact(&removed, nullptr);
    removed.clear();
    // Frees the flag memory, not just its contents.
    removed.shrink_to_fit();
    pendingRemovals = 0;
}

void FbxMesh::compact(const std::vector<unsigned char>* dropPolygon, const std::vector<unsigned char>* dropCorner) const
{
    const int stored = int(starts.size()) - 1;
    // Element data is compacted only when its length matches the polygon or corner count. Element
    // data that does not match is left untouched.
    const bool materialByPolygon = materialElement && materialElement->GetMappingMode() == FbxLayerElement::eByPolygon &&
                                   int(materialElement->GetIndexArray().size()) == stored;
    const bool uvByCorner = uvElement && uvElement->GetMappingMode() == FbxLayerElement::eByPolygonVertex;
    const bool uvByIndex = uvByCorner && uvElement->GetReferenceMode() == FbxLayerElement::eIndexToDirect &&
                           uvElement->GetIndexArray().size() == polygonVertices.size();
    const bool uvByPosition = uvByCorner && uvElement->GetReferenceMode() == FbxLayerElement::eDirect &&
                              uvElement->GetDirectArray().size() == polygonVertices.size();

    // Compaction in place: every write position is at or before its read position.
    int keptPolygons = 0;
    int keptCorners = 0;
    for (int polygon = 0; polygon < stored; ++polygon) {
        // Both offsets must be read before the write below, which can overwrite starts[polygon].
        // For example, starts {0,3,7,10} with polygon 1 dropped becomes {0,3,6}, keeping corners
        // 0-2 and 7-9.
        const int begin = starts[polygon];
        const int end = starts[polygon + 1];
        if (dropPolygon && (*dropPolygon)[polygon]) {
            continue;
        }
        starts[keptPolygons] = keptCorners;
        if (materialByPolygon) {
            materialElement->GetIndexArray()[keptPolygons] = materialElement->GetIndexArray()[polygon];
        }
        for (int corner = begin; corner < end; ++corner) {
            if (dropCorner && (*dropCorner)[corner]) {
                continue;
            }
            polygonVertices[keptCorners] = polygonVertices[corner];
            if (uvByIndex) {
                uvElement->GetIndexArray()[keptCorners] = uvElement->GetIndexArray()[corner];
            }
            if (uvByPosition) {
                uvElement->GetDirectArray()[keptCorners] = uvElement->GetDirectArray()[corner];
            }
            ++keptCorners;
        }
        ++keptPolygons;
    }
    // Writes the closing offset after the last kept polygon.
    starts[keptPolygons] = keptCorners;
    starts.resize(keptPolygons + 1);
    polygonVertices.resize(keptCorners);
    if (materialByPolygon) {
        materialElement->GetIndexArray().resize(keptPolygons);
    }
    if (uvByIndex) {
        uvElement->GetIndexArray().resize(keptCorners);
    }
    if (uvByPosition) {
        uvElement->GetDirectArray().resize(keptCorners);
    }
}

bool FbxMesh::CollapsesCorners(int polygon) const
{
    readyFor(polygon);
    // Passes just this polygon's corner slice to repeatsAPosition.
    return isPolygon(polygon) && repeatsAPosition(GetControlPoints(), GetControlPointsCount(), polygonVertices.data() + starts[polygon],
                                                  starts[polygon + 1] - starts[polygon]);
}

int FbxMesh::RemoveBadPolygons()
{
    // Flushes first so the offsets scanned below are current.
    flushRemovals();
    const FbxVector4* points = GetControlPoints();
    const int pointCount = GetControlPointsCount();
    const int count = GetPolygonCount();
    std::vector<unsigned char> dropCorner;
    std::vector<int> bad;
    std::vector<int> kept;
    std::vector<int> keptPoints;
    for (int polygon = 0; polygon < count; ++polygon) {
        const int begin = starts[polygon];
        const int size = starts[polygon + 1] - begin;
        // kept receives positions relative to begin, which are mapped back to control point
        // indices here.
        keptCorners(points, pointCount, polygonVertices.data() + begin, size, kept);
        keptPoints.clear();
        for (int corner : kept) {
            keptPoints.push_back(polygonVertices[begin + corner]);
        }
        if (int(kept.size()) != size) {
            // Consecutive corners at one position collapse into the first of them.
            if (dropCorner.empty()) {
                dropCorner.assign(polygonVertices.size(), 0);
            }
            std::fill(dropCorner.begin() + begin, dropCorner.begin() + begin + size, 1);
            for (int corner : kept) {
                dropCorner[begin + corner] = 0;
            }
        }
        // Degeneracy is judged on the collapsed corner list, not the raw one.
        if (isDegeneratePolygon(points, pointCount, keptPoints.data(), int(keptPoints.size()))) {
            bad.push_back(polygon);
        }
    }
    if (!dropCorner.empty()) {
        dropEdges();
        // This pass drops corners but no polygons, so the indices in bad still name the same
        // polygons afterwards.
        compact(nullptr, &dropCorner);
    }
    // Going highest index first keeps every later mark below the ones already pending, as
    // RemovePolygon expects.
    for (auto polygon = bad.rbegin(); polygon != bad.rend(); ++polygon) {
        RemovePolygon(*polygon);
    }
    // One compaction removes every bad polygon at once.
    flushRemovals();
    return int(bad.size());
}

void FbxMesh::dropEdges() const
{
    // Assigning fresh vectors releases their memory, which clear would keep.
    edgeEnds = std::vector<int>();
    sideEdges = std::vector<int>();
}

void FbxMesh::Reset()
{
    // Leaves zero polygons, no flags, no elements and no control points.
    SetPolygons({0}, {});
    removed = std::vector<unsigned char>();
    materialElement.reset();
    uvElement.reset();
    SetControlPoints({});
}

FbxLayerElementMaterial* FbxMesh::GetElementMaterial()
{
    // Flushes so the element's index array matches the compacted polygons.
    flushRemovals();
    return materialElement.get();
}

FbxLayerElementMaterial* FbxMesh::CreateElementMaterial()
{
    // Returns the existing element when there is one, keeping its data.
    if (!materialElement) {
        materialElement = std::make_unique<FbxLayerElementMaterial>();
    }
    return materialElement.get();
}

FbxLayerElementUV* FbxMesh::GetElementUV()
{
    flushRemovals();
    return uvElement.get();
}

FbxLayerElementUV* FbxMesh::CreateElementUV(const char*)
{
    if (!uvElement) {
        uvElement = std::make_unique<FbxLayerElementUV>();
    }
    return uvElement.get();
}

int FbxMesh::GetTextureUVIndex(int polygon, int corner)
{
    readyFor(polygon);
    if (!uvElement || !isCorner(polygon, corner)) {
        return -1;
    }
    int position = -1;
    if (uvElement->GetMappingMode() == FbxLayerElement::eByPolygonVertex) {
        // By corner, the position is the flat corner index: starts[2]=6 and corner 1 give 7. By
        // control point, it is the point the corner refers to.
        position = starts[polygon] + corner;
    } else if (uvElement->GetMappingMode() == FbxLayerElement::eByControlPoint) {
        position = polygonVertices[starts[polygon] + corner];
    } else {
        return -1;
    }
    if (uvElement->GetReferenceMode() == FbxLayerElement::eDirect) {
        // In direct mode the position itself is the UV index, if the array covers it.
        return position < int(uvElement->GetDirectArray().size()) ? position : -1;
    }
    const std::vector<int>& indices = uvElement->GetIndexArray();
    return position >= 0 && position < int(indices.size()) ? indices[position] : -1;
}

void FbxMesh::TriangulateInPlace()
{
    flushRemovals();
    dropEdges();
    const int count = GetPolygonCount();
    // Element data is carried along only when its length matches, as in compact.
    const bool materialByPolygon = materialElement && materialElement->GetMappingMode() == FbxLayerElement::eByPolygon &&
                                   int(materialElement->GetIndexArray().size()) == count;
    const bool uvByCorner = uvElement && uvElement->GetMappingMode() == FbxLayerElement::eByPolygonVertex;
    const bool uvByIndex = uvByCorner && uvElement->GetReferenceMode() == FbxLayerElement::eIndexToDirect &&
                           uvElement->GetIndexArray().size() == polygonVertices.size();
    const bool uvByPosition = uvByCorner && uvElement->GetReferenceMode() == FbxLayerElement::eDirect &&
                              uvElement->GetDirectArray().size() == polygonVertices.size();

    std::vector<int> newStarts{0};
    std::vector<int> newVertices;
    std::vector<int> newMaterials;
    std::vector<int> newUvIndices;
    std::vector<FbxVector2> newUvs;
    std::vector<int> triangles;
    std::vector<int> kept;
    std::vector<int> keptPoints;
    // Room for the most the polygons can become, taken at once: n - 2 triangles of a polygon of
    // n > 3 corners, a smaller one as it is.
    size_t polygonsMade = 0;
    size_t cornersMade = 0;
    for (int polygon = 0; polygon < count; ++polygon) {
        const size_t size = size_t(starts[polygon + 1] - starts[polygon]);
        polygonsMade += size > 3 ? size - 2 : 1;
        // A quad gives 2 triangles with 6 corners, and a pentagon gives 3 with 9.
        cornersMade += size > 3 ? 3 * (size - 2) : size;
    }
    newStarts.reserve(polygonsMade + 1);
    newVertices.reserve(cornersMade);
    newMaterials.reserve(materialByPolygon ? polygonsMade : 0);
    newUvIndices.reserve(uvByIndex ? cornersMade : 0);
    newUvs.reserve(uvByPosition ? cornersMade : 0);
    // Copies a corner together with its UV entry so the UV data stays aligned with the new corner
    // list.
    auto copyCorner = [&](int corner) {
        newVertices.push_back(polygonVertices[corner]);
        if (uvByIndex) {
            newUvIndices.push_back(uvElement->GetIndexArray()[corner]);
        }
        if (uvByPosition) {
            newUvs.push_back(uvElement->GetDirectArray()[corner]);
        }
    };
    auto closePolygon = [&](int polygon) {
        newStarts.push_back(int(newVertices.size()));
        // Every triangle cut from a polygon repeats that polygon's material.
        if (materialByPolygon) {
            newMaterials.push_back(materialElement->GetIndexArray()[polygon]);
        }
    };
    const FbxVector4* points = GetControlPoints();
    const int pointCount = GetControlPointsCount();
    for (int polygon = 0; polygon < count; ++polygon) {
        const int begin = starts[polygon];
        const int size = starts[polygon + 1] - begin;
        // Polygons of three or fewer corners are copied unchanged, so their kept corners are not
        // computed.
        if (size > 3) {
            keptCorners(points, pointCount, polygonVertices.data() + begin, size, kept);
            keptPoints.clear();
            for (int corner : kept) {
                keptPoints.push_back(polygonVertices[begin + corner]);
            }
        }
        // A degenerate polygon keeps all its original corners, duplicates included, rather than
        // being triangulated.
        if (size <= 3 || isDegeneratePolygon(points, pointCount, keptPoints.data(), int(keptPoints.size()))) {
            for (int corner = begin; corner < begin + size; ++corner) {
                copyCorner(corner);
            }
            closePolygon(polygon);
            continue;
        }
        triangles.clear();
        triangulateCorners(points, pointCount, keptPoints.data(), int(keptPoints.size()), triangles);
        for (size_t first = 0; first < triangles.size(); first += 3) {
            for (int k = 0; k < 3; ++k) {
                // Triangle corners index keptPoints. Mapping them through kept back to original
                // positions keeps each corner's UV entry.
                copyCorner(begin + kept[triangles[first + k]]);
            }
            closePolygon(polygon);
        }
    }
    // Swapping replaces each array whole with its rebuilt version.
    starts.swap(newStarts);
    polygonVertices.swap(newVertices);
    if (materialByPolygon) {
        materialElement->GetIndexArray().swap(newMaterials);
    }
    if (uvByIndex) {
        uvElement->GetIndexArray().swap(newUvIndices);
    }
    if (uvByPosition) {
        uvElement->GetDirectArray().swap(newUvs);
    }
}

FbxNodeAttribute* FbxGeometryConverter::Triangulate(FbxNodeAttribute* attribute, bool, bool)
{
    // Attributes other than meshes are returned unchanged. A mesh is triangulated in place and the
    // same pointer is returned.
    if (auto* mesh = dynamic_cast<FbxMesh*>(attribute)) {
        mesh->TriangulateInPlace();
    }
    return attribute;
}
