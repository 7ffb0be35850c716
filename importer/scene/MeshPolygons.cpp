#include <algorithm>
#include <array>
#include <tuple>
#include <unordered_map>

#include "ScenePlatform.hpp"
#include "scene/MeshConversionSteps.hpp"
#include "scene/MeshFootprint.hpp"
#include "scene/PolygonGeometry.hpp"
#include "scene/PolygonTriangles.hpp"
#include "scene/SceneMaterials.hpp"
#include "scene/SessionReport.hpp"
#include "LargePages.hpp"

namespace {

constexpr double smallestNormal = 1e-7;

// A polygon's material: its index in the scene's materials, and the position of that material
// among the mesh's own (in the order they are first met).
struct polygonMaterial {
    Int32 index = 0;
    Int32 ofMesh = 0;
};

// The scene material of each material slot of the mesh, turned into a material index once per
// slot. Slots are looked up on the node, then on the node that carried the mesh first.
class materialSlots {
public:
    explicit materialSlots(polygonPass& pass) : pass(pass)
    {
        const FbxLayerElementMaterial* element = pass.mesh->GetElementMaterial();
        slotOfPolygon = element ? &element->GetIndexArray() : nullptr;
        slotCount = slotOfPolygon ? Int32(slotOfPolygon->size()) : 0;
        reportMessage(pass.session, msgInfo, "Number of material indexes (should be equal with polyCount or 1 or 0): %d",
                      slotCount);
        reportMessage(pass.session, msgInfo, "MATERIAL count: %d", pass.node->GetMaterialCount());
        for (int index = 0; index < pass.node->GetMaterialCount(); ++index) {
            const FbxSurfaceMaterial* material = pass.node->GetMaterial(index);
            reportMessage(pass.session, msgInfo, "  MATERIAL Name: %s", material ? material->GetName() : "");
        }
        nodes.push_back(pass.node);
        FbxNode* firstCarrier = pass.mesh->GetNode(0);
        if (firstCarrier && firstCarrier != pass.node) {
            nodes.push_back(firstCarrier);
            reportMessage(pass.session, msgInfo, "This is an instance mesh!");
        }
    }

    polygonMaterial materialFor(Int32 polygon)
    {
        if (slotCount == 0) {
            return materialOf(-1);
        }
        return materialOf((*slotOfPolygon)[polygon < slotCount ? polygon : 0]);
    }

private:
    polygonMaterial materialOf(int slot)
    {
        if (hasLast && slot == lastSlot) {
            return last;
        }
        auto known = materialOfSlot.find(slot);
        if (known == materialOfSlot.end()) {
            FbxSurfaceMaterial* material = nullptr;
            for (size_t node = 0; node < nodes.size() && !material; ++node) {
                material = nodes[node]->GetMaterial(slot);
            }
            const Int32 index = materialIndexFor(pass.session.data, pass.session, material);
            const Int32 ofMesh = positionOfMaterial.emplace(index, Int32(positionOfMaterial.size())).first->second;
            known = materialOfSlot.emplace(slot, polygonMaterial{index, ofMesh}).first;
        }
        hasLast = true;
        lastSlot = slot;
        last = known->second;
        return last;
    }

    polygonPass& pass;
    const std::vector<int>* slotOfPolygon = nullptr;
    Int32 slotCount = 0;
    std::vector<FbxNode*> nodes;
    std::unordered_map<int, polygonMaterial> materialOfSlot;
    std::unordered_map<Int32, Int32> positionOfMaterial;  // material index: its position among the mesh's
    bool hasLast = false;  // the slot looked up last, and its material
    int lastSlot = 0;
    polygonMaterial last;
};

// Appends the polygon to the chain of polygons of its material; `entryOfMaterial` holds, per
// material of the mesh, its entry in the record's material lists (-1: none yet).
void chainPolygon(meshRecord& record, std::vector<Int32>& entryOfMaterial, polygonMaterial material, Int32 polygon)
{
    if (entryOfMaterial.size() <= size_t(material.ofMesh)) {
        entryOfMaterial.resize(size_t(material.ofMesh) + 1, -1);
    }
    Int32& entryIndex = entryOfMaterial[size_t(material.ofMesh)];
    if (entryIndex < 0) {
        entryIndex = Int32(record.materialLists.size());
        record.materialLists.push_back(materialListEntry{material.index, polygon, -1});
    }
    materialListEntry& entry = record.materialLists[size_t(entryIndex)];
    if (entry.lastPolygon >= 0) {
        record.nextInMaterial[entry.lastPolygon] = polygon;
    }
    record.nextInMaterial[polygon] = -1;
    entry.lastPolygon = polygon;
}

void appendPolygonHead(meshRecord& record, Int32 material, Int32 number, Int32 sides)
{
    record.polygons.push_back(material);
    record.polygons.push_back(number);
    record.polygons.push_back(sides);
}

// Side t of a polygon of n sides in the order it is written (backwards for the sign -1), and the
// corner that side starts at: backwards, the written corners are the first and then the others
// from the last down.
struct writtenSide {
    Int32 side;
    Int32 start;
};

writtenSide writtenSideOf(Int32 t, Int32 n, Int32 sign)
{
    const Int32 side = sign > 0 ? t : n - 1 - t;
    return {side, sign > 0 ? side : (side + 1 == n ? 0 : side + 1)};
}

// A kept vertex (0-based) of the record as a point.
vector3D recordPoint(const meshRecord& record, Int32 vertex)
{
    const double* point = record.vertices.data() + 3 * size_t(vertex);
    return vector3D::make(point[0], point[1], point[2]);
}

// One polygon's sides in traversal order: signed edge references, corner vertices (1-based),
// corner points and corner UVs (side t runs from corner t to corner t + 1).
struct traversedPolygon {
    std::vector<Int32> sideRefs;
    std::vector<Int32> cornerVertices;
    std::vector<vector3D> points;
    std::vector<double> uvs;

    void clear()
    {
        sideRefs.clear();
        cornerVertices.clear();
        points.clear();
        uvs.clear();
    }
};

// Writes the polygons of one mesh, one after the other.
class polygonWriter {
public:
    explicit polygonWriter(polygonPass& pass)
        : pass(pass), record(pass.record), topology(pass.topology), slots(pass),
          uvElement(pass.mesh->GetElementUV()), polygonVertices(pass.mesh->GetPolygonVertices())
    {
        withUvs = uvElement && uvElement->GetMappingMode() == FbxLayerElement::eByPolygonVertex;
        if (withUvs) {
            reportMessage(pass.session, msgInfo, "We have UV: on diffuse channel (byPolygonVertex)");
        } else {
            reportMessage(pass.session, msgDebug, "No UV for object!!! FBX UV mode is: %d",
                          uvElement ? int(uvElement->GetMappingMode()) : 0);
        }
        // The lists have their room (reserveMeshLists): each polygon gets its starts, normal and link.
        const size_t polygons = size_t(topology.polygonCount());
        record.normals.resize(3 * polygons);
        record.polygonStart.resize(polygons);
        record.uvStart.resize(polygons);
        record.nextInMaterial.assign(polygons, -1);
    }

    void write(Int32 p, polygonWriting form)
    {
        record.polygonStart[p] = Int32(record.polygons.size());
        record.uvStart[p] = Int32(record.uvs.size());
        const Int32 sign = topology.sign[p] * pass.orientation;
        const polygonMaterial material = slots.materialFor(p);
        chainPolygon(record, entryOfMaterial, material, p);
        traverse(p, sign);
        appendNormal(p, sign);
        if (form == polygonWriting::whole) {
            writeNgon(p, material.index);
            ++number;
        } else {
            writeTriangles(p, material.index, form == polygonWriting::splitSoftInside);
        }
    }

private:
    // Collects the polygon's sides in the order of its sign: backwards for -1.
    void traverse(Int32 p, Int32 sign)
    {
        const Int32 begin = topology.polygonStart[p];
        const Int32 n = topology.polygonStart[p + 1] - begin;
        polygon.clear();
        for (Int32 t = 0; t < n; ++t) {
            const auto [side, start] = writtenSideOf(t, n, sign);
            polygon.sideRefs.push_back((topology.sideEdge[begin + side] + 1) * topology.sideDirection[begin + side] * sign);
            const Int32 vertex = pass.keptNumber[polygonVertices[begin + start]];
            polygon.cornerVertices.push_back(vertex + 1);
            polygon.points.push_back(recordPoint(record, vertex));
            if (withUvs) {
                const int index = pass.mesh->GetTextureUVIndex(p, start);
                const bool known = index >= 0 && size_t(index) < uvElement->GetDirectArray().size();
                const FbxVector2 uv = known ? uvElement->GetDirectArray()[index] : FbxVector2(0.0, 0.0);
                polygon.uvs.push_back(uv[0]);
                polygon.uvs.push_back(uv[1]);
            }
        }
    }

    // The normal of the polygon as it is written, right-handed to the traversal.
    void appendNormal(Int32 p, Int32 sign)
    {
        vector3D normal = polygonNormal(polygon.points);
        if (dot(normal, normal) < smallestNormal * smallestNormal) {
            normal.set(1, 0, 0);
        }
        double* stored = record.normals.data() + 3 * size_t(p);
        stored[0] = normal.x;
        stored[1] = normal.y;
        stored[2] = normal.z;
        if (pass.settings.checkPolygons) {
            const vector3D centroid = polygonCentroid(polygon.points);
            vector3D tip = normal;
            tip.multiply(pass.settings.normalScale * 0.1);
            tip.add(centroid);
            const double n = double(polygon.sideRefs.size());
            record.debugNormals.insert(record.debugNormals.end(),
                                       {double(p + 1), n, double(sign), centroid.x, centroid.y, centroid.z, tip.x, tip.y, tip.z});
        }
    }

    // The polygon as it stands; the written sides start with the last one.
    void writeNgon(Int32 p, Int32 material)
    {
        const size_t n = polygon.sideRefs.size();
        appendPolygonHead(record, material + 1, number, Int32(n));
        for (size_t j = 0; j < n; ++j) {
            const size_t q = j == 0 ? n - 1 : j - 1;
            record.polygons.push_back(written(p, polygon.sideRefs[q]));
            appendUv(q);
        }
    }

    // The polygon split into triangles, which carry the number of the next n-gon.
    void writeTriangles(Int32 p, Int32 material, bool softInside)
    {
        const cornersToSplit corners{polygon.points, polygon.sideRefs, polygon.cornerVertices, softInside};
        triangles.split(pass.session, record, corners, [&](const unsigned* triangle, const std::array<Int32, 3>& sides) {
            appendPolygonHead(record, material + 1, number, 3);
            for (Int32 side : sides) {
                record.polygons.push_back(written(p, side));
            }
            for (int k = 0; k < 3; ++k) {
                appendUv(triangle[k]);
            }
        });
    }

    void appendUv(size_t corner)
    {
        if (withUvs) {
            record.uvs.push_back(polygon.uvs[2 * corner]);
            record.uvs.push_back(polygon.uvs[2 * corner + 1]);
        }
    }

    // Without edges of three or more sides every reference is written as it is.
    Int32 written(Int32 p, Int32 ref)
    {
        return topology.hasSharedEdges ? addPolygonEdge(pass.session, record, topology.group[p], ref, topology.edgePolygons, pass.uses)
                                       : ref;
    }

    polygonPass& pass;
    meshRecord& record;
    const meshTopology& topology;
    materialSlots slots;
    const FbxLayerElementUV* uvElement;
    const int* polygonVertices;
    bool withUvs = false;
    std::vector<Int32> entryOfMaterial;  // per material of the mesh (polygonMaterial::ofMesh)
    traversedPolygon polygon;
    polygonTriangles triangles;
    Int32 number = 1;
};

}  // namespace

std::vector<polygonWriting> decidePolygonForms(const polygonPass& pass)
{
    const meshTopology& topology = pass.topology;
    const int* polygonVertices = pass.mesh->GetPolygonVertices();
    std::vector<polygonWriting> forms(size_t(topology.polygonCount()), polygonWriting::whole);
    std::vector<vector3D> points;
    polygonFormTest test;
    for (Int32 p = 0; p < topology.polygonCount(); ++p) {
        const Int32 begin = topology.polygonStart[p];
        const Int32 n = topology.polygonStart[p + 1] - begin;
        if (n <= 3) {
            continue;  // a triangle is planar and lies in its plane
        }
        // The corners in the order the polygon is written.
        const Int32 sign = topology.sign[p] * pass.orientation;
        points.clear();
        for (Int32 t = 0; t < n; ++t) {
            const Int32 start = writtenSideOf(t, n, sign).start;
            points.push_back(recordPoint(pass.record, pass.keptNumber[polygonVertices[begin + start]]));
        }
        const polygonForm form = test.formOf(points);
        if (!form.whole) {
            // Its inner edges are hard only where it lies flat and planar edges are hard.
            const bool softInside = !(form.extent < flatInnerEdgeExtent && !pass.settings.planarEdgesSoft);
            forms[size_t(p)] = softInside ? polygonWriting::splitSoftInside : polygonWriting::splitHardInside;
        }
    }
    return forms;
}

meshCounts writtenMeshCounts(const polygonPass& pass, const std::vector<polygonWriting>& forms)
{
    const meshTopology& topology = pass.topology;
    meshCounts counts;
    counts.points = std::uint64_t(pass.mesh->GetControlPointsCount());
    counts.sourcePolygons = std::uint64_t(topology.polygonCount());
    counts.sourceCorners = std::uint64_t(topology.cornerCount());
    const FbxLayerElementUV* uvElement = pass.mesh->GetElementUV();
    counts.textured = uvElement && uvElement->GetMappingMode() == FbxLayerElement::eByPolygonVertex;
    // Each edge, and where three or more sides run it, a copy for each side when the shared edges
    // are handed out and another as each side is written.
    counts.edges = std::uint64_t(topology.edgePolygons.edgeCount());
    for (Int32 edge = 0; edge < topology.edgePolygons.edgeCount(); ++edge) {
        const Int32 sides = topology.edgePolygons.count(edge);
        if (sides >= 3) {
            counts.edges += 2 * std::uint64_t(sides) - 1;
            counts.sharedSides += std::uint64_t(sides);
        }
    }
    for (Int32 p = 0; p < topology.polygonCount(); ++p) {
        const std::uint64_t n = std::uint64_t(topology.polygonStart[p + 1] - topology.polygonStart[p]);
        counts.largestPolygon = std::max(counts.largestPolygon, n);
        if (forms[size_t(p)] == polygonWriting::whole) {
            counts.polygons += 1;
            counts.corners += n;
        } else {
            // n - 2 triangles, and an inner edge for each of the n - 3 cuts between them.
            counts.polygons += n - 2;
            counts.corners += 3 * (n - 2);
            counts.edges += n - 3;
        }
    }
    return counts;
}

void writeMeshPolygons(polygonPass& pass, const std::vector<polygonWriting>& forms)
{
    polygonWriter writer(pass);
    for (Int32 p = 0; p < pass.topology.polygonCount(); ++p) {
        writer.write(p, forms[size_t(p)]);
    }
}
