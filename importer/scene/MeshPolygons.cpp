#include <unordered_map>

#include "ScenePlatform.hpp"
#include "scene/MeshConversionSteps.hpp"
#include "scene/PolygonGeometry.hpp"
#include "scene/SceneMaterials.hpp"
#include "shell/ReportLog.hpp"

namespace {

constexpr double maximumNgonExtent = 8e-4;   // metres off the polygon's plane for an n-gon
constexpr double flatInnerEdgeExtent = 1e-4;  // below it, a split polygon counts as flat
constexpr double smallestNormal = 1e-7;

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
            reportMessage(pass.session, msgInfo, "  MATERIAL Name: %s", pass.node->GetMaterial(index)->GetName());
        }
        nodes.push_back(pass.node);
        FbxNode* firstCarrier = pass.mesh->GetNode(0);
        if (firstCarrier && firstCarrier != pass.node) {
            nodes.push_back(firstCarrier);
            reportMessage(pass.session, msgInfo, "This is an instance mesh!");
        }
    }

    Int32 indexFor(Int32 polygon)
    {
        if (slotCount == 0) {
            return materialOf(-1);
        }
        return materialOf((*slotOfPolygon)[polygon < slotCount ? polygon : 0]);
    }

private:
    Int32 materialOf(int slot)
    {
        if (slot == lastSlot) {
            return lastIndex;
        }
        auto known = indexOfSlot.find(slot);
        if (known == indexOfSlot.end()) {
            FbxSurfaceMaterial* material = nullptr;
            for (size_t node = 0; node < nodes.size() && !material; ++node) {
                material = nodes[node]->GetMaterial(slot);
            }
            known = indexOfSlot.emplace(slot, materialIndexFor(pass.session.data, pass.session, material)).first;
        }
        lastSlot = slot;
        lastIndex = known->second;
        return lastIndex;
    }

    polygonPass& pass;
    const std::vector<int>* slotOfPolygon = nullptr;
    Int32 slotCount = 0;
    std::vector<FbxNode*> nodes;
    std::unordered_map<int, Int32> indexOfSlot;
    int lastSlot = -2;  // no slot is -2; -1 stands for "no slot"
    Int32 lastIndex = -1;
};

// Appends the polygon to the chain of polygons of its material.
void chainPolygon(meshRecord& record, std::vector<Int32>& entryOfMaterial, Int32 material, Int32 polygon)
{
    if (entryOfMaterial.size() <= size_t(material)) {
        entryOfMaterial.resize(size_t(material) + 1, -1);
    }
    if (entryOfMaterial[material] < 0) {
        entryOfMaterial[material] = Int32(record.materialLists.size());
        record.materialLists.push_back(materialListEntry{material, polygon, -1});
    }
    materialListEntry& entry = record.materialLists[entryOfMaterial[material]];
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

}  // namespace

void writeMeshPolygons(polygonPass& pass)
{
    importSession& session = pass.session;
    meshRecord& record = pass.record;
    const meshTopology& topology = pass.topology;
    const Int32 polygons = topology.polygonCount();

    materialSlots slots(pass);
    const FbxLayerElementUV* uvElement = pass.mesh->GetElementUV();
    const bool withUvs = uvElement && uvElement->GetMappingMode() == FbxLayerElement::eByPolygonVertex;
    if (withUvs) {
        reportMessage(session, msgInfo, "We have UV: on diffuse channel (byPolygonVertex)");
    } else {
        reportMessage(session, msgDebug, "No UV for object!!! FBX UV mode is: %d", uvElement ? int(uvElement->GetMappingMode()) : 0);
    }

    record.polygons.reserve(6 * size_t(polygons));
    record.uvs.reserve(2 * record.vertices.size() / 3);
    record.normals.reserve(3 * size_t(polygons));
    record.polygonStart.reserve(size_t(polygons));
    record.uvStart.reserve(size_t(polygons));
    record.nextInMaterial.assign(size_t(polygons), -1);
    std::vector<Int32> entryOfMaterial;
    const int* polygonVertices = pass.mesh->GetPolygonVertices();
    traversedPolygon polygon;
    Int32 number = 1;
    // Without edges of three or more sides every reference is written as it is.
    auto written = [&pass, &session, &record, &topology](Int32 polygon, Int32 ref) {
        return topology.hasSharedEdges ? addPolygonEdge(session, record, topology.group[polygon], ref, topology.edgePolygons, pass.uses)
                                       : ref;
    };

    for (Int32 p = 0; p < polygons; ++p) {
        record.polygonStart.push_back(Int32(record.polygons.size()));
        record.uvStart.push_back(Int32(record.uvs.size()));
        const Int32 sign = topology.sign[p] * pass.orientation;
        const Int32 begin = topology.polygonStart[p];
        const Int32 n = topology.polygonStart[p + 1] - begin;
        const Int32 material = slots.indexFor(p);
        chainPolygon(record, entryOfMaterial, material, p);

        polygon.clear();
        for (Int32 t = 0; t < n; ++t) {
            const Int32 side = sign > 0 ? t : n - 1 - t;
            const Int32 start = sign > 0 ? side : (side + 1 == n ? 0 : side + 1);
            polygon.sideRefs.push_back((topology.sideEdge[begin + side] + 1) * topology.sideDirection[begin + side] * sign);
            const Int32 vertex = pass.keptNumber[polygonVertices[begin + start]];
            polygon.cornerVertices.push_back(vertex + 1);
            polygon.points.push_back(vector3D::make(record.vertices[3 * size_t(vertex)], record.vertices[3 * size_t(vertex) + 1],
                                                    record.vertices[3 * size_t(vertex) + 2]));
            if (withUvs) {
                const int index = pass.mesh->GetTextureUVIndex(p, start);
                const bool known = index >= 0 && size_t(index) < uvElement->GetDirectArray().size();
                const FbxVector2 uv = known ? uvElement->GetDirectArray()[index] : FbxVector2(0.0, 0.0);
                polygon.uvs.insert(polygon.uvs.end(), {uv[0], uv[1]});
            }
        }

        // The normal of the polygon as it is written, right-handed to the traversal.
        vector3D normal = polygonNormal(polygon.points);
        if (dot(normal, normal) < smallestNormal * smallestNormal) {
            normal.set(1, 0, 0);
        }
        record.normals.push_back(normal.x);
        record.normals.push_back(normal.y);
        record.normals.push_back(normal.z);
        if (pass.settings.checkPolygons) {
            const vector3D centroid = polygonCentroid(polygon.points);
            vector3D tip = normal;
            tip.multiply(pass.settings.normalScale * 0.1);
            tip.add(centroid);
            record.debugNormals.insert(record.debugNormals.end(),
                                       {double(p + 1), double(n), double(sign), centroid.x, centroid.y, centroid.z, tip.x, tip.y, tip.z});
        }

        const double extent = polygonExtentAlongNormal(polygon.points);
        if (isPolygonPlanar(polygon.points, planarToleranceAngle) && extent <= maximumNgonExtent) {
            appendPolygonHead(record, material + 1, number, n);
            for (Int32 j = 0; j < n; ++j) {
                // The written sides start with the last one.
                const Int32 q = j == 0 ? n - 1 : j - 1;
                record.polygons.push_back(written(p, polygon.sideRefs[q]));
                if (withUvs) {
                    record.uvs.insert(record.uvs.end(), {polygon.uvs[2 * size_t(q)], polygon.uvs[2 * size_t(q) + 1]});
                }
            }
            ++number;
            continue;
        }

        const bool softInnerEdges = !(extent < flatInnerEdgeExtent && !pass.settings.planarEdgesSoft);
        const std::vector<unsigned> triples = triangulatePolygon(polygon.points);
        const size_t searchStart = record.edges.size();
        for (size_t t = 0; t + 2 < triples.size(); t += 3) {
            const Int32 refs[3] = {
                findOrAddEdge(session, record, triples, t, t + 1, searchStart, polygon.sideRefs, polygon.cornerVertices, softInnerEdges),
                findOrAddEdge(session, record, triples, t + 1, t + 2, searchStart, polygon.sideRefs, polygon.cornerVertices, softInnerEdges),
                findOrAddEdge(session, record, triples, t + 2, t, searchStart, polygon.sideRefs, polygon.cornerVertices, softInnerEdges)};
            appendPolygonHead(record, material + 1, number, 3);
            for (Int32 ref : refs) {
                record.polygons.push_back(written(p, ref));
            }
            if (withUvs) {
                for (size_t k = t; k < t + 3; ++k) {
                    record.uvs.insert(record.uvs.end(), {polygon.uvs[2 * size_t(triples[k])], polygon.uvs[2 * size_t(triples[k]) + 1]});
                }
            }
        }
    }
}
