// A polygon mesh: control points, polygons as runs of control-point indices, the layer-0
// elements (materials by polygon, diffuse UVs) and the edge array of unordered vertex pairs.
//
// Removing a polygon takes effect at once for every later call and keeps the indices of the
// polygons before it; removals in falling index order cost nothing until a polygon at or after
// the lowest removed index is asked for.
#pragma once
#include <utility>
#include <vector>

#include "FbxScene.hpp"

class FbxLayerElement {
public:
    enum EMappingMode { eNone = 0, eByControlPoint = 1, eByPolygonVertex = 2, eByPolygon = 3, eByEdge = 4, eAllSame = 5 };
    enum EReferenceMode { eDirect = 0, eIndex = 1, eIndexToDirect = 2 };

    EMappingMode GetMappingMode() const { return mappingMode; }
    void SetMappingMode(EMappingMode mode) { mappingMode = mode; }
    EReferenceMode GetReferenceMode() const { return referenceMode; }
    void SetReferenceMode(EReferenceMode mode) { referenceMode = mode; }

private:
    EMappingMode mappingMode = eNone;
    EReferenceMode referenceMode = eIndexToDirect;
};

// Material slots of the node(s) carrying the mesh: one index for all polygons (eAllSame) or one
// per polygon (eByPolygon); -1 or an index past the node's materials means no material.
class FbxLayerElementMaterial : public FbxLayerElement {
public:
    std::vector<int>& GetIndexArray() { return indices; }
    const std::vector<int>& GetIndexArray() const { return indices; }

private:
    std::vector<int> indices;
};

// UVs of the diffuse channel: values in the direct array, reached through the index array
// (eIndexToDirect) or by position (eDirect).
class FbxLayerElementUV : public FbxLayerElement {
public:
    std::vector<FbxVector2>& GetDirectArray() { return direct; }
    const std::vector<FbxVector2>& GetDirectArray() const { return direct; }
    std::vector<int>& GetIndexArray() { return indices; }
    const std::vector<int>& GetIndexArray() const { return indices; }

private:
    std::vector<FbxVector2> direct;
    std::vector<int> indices;
};

class FbxLayerContainer : public FbxNodeAttribute {
protected:
    using FbxNodeAttribute::FbxNodeAttribute;
};

class FbxGeometryBase : public FbxLayerContainer {
public:
    void InitControlPoints(int count) { controlPoints.assign(count, FbxVector4()); }
    int GetControlPointsCount() const { return int(controlPoints.size()); }
    const FbxVector4* GetControlPoints() const { return controlPoints.data(); }
    FbxVector4 GetControlPointAt(int index) const { return controlPoints[index]; }
    void SetControlPointAt(const FbxVector4& point, int index) { controlPoints[index] = point; }
    int AddControlPoint(const FbxVector4& point);
    void ReserveControlPoints(int count) { controlPoints.reserve(count); }
    // Replaces every control point at once.
    void SetControlPoints(std::vector<FbxVector4> points) { controlPoints = std::move(points); }

protected:
    using FbxLayerContainer::FbxLayerContainer;

private:
    std::vector<FbxVector4> controlPoints;
};

class FbxMesh : public FbxGeometryBase {
public:
    static FbxMesh* Create(FbxScene* scene, const char* name);
    const char* GetTypeName() const override { return "Mesh"; }

    // Building: a polygon is begun, given its corners (each with an optional UV index) and ended.
    void BeginPolygon(int material = -1);
    void AddPolygon(int controlPoint, int uvIndex = -1);
    void EndPolygon();
    // A whole polygon at once; UV indices follow the polygon's corners when the UV element has
    // an index array.
    void AppendPolygon(const int* controlPoints, int count);
    void ReservePolygons(int polygons, int corners);
    // Replaces every polygon at once: polygon p holds corners [starts[p], starts[p + 1]) of
    // `corners`; `starts` begins with 0 and ends with the number of corners.
    void SetPolygons(std::vector<int> starts, std::vector<int> corners);
    // The start of every polygon in the polygon-vertex array, and the end of the last one.
    const std::vector<int>& GetPolygonStarts() const;

    int GetPolygonCount() const { return int(starts.size()) - 1 - pendingRemovals; }
    // -1 for an index out of range.
    int GetPolygonSize(int polygon) const
    {
        readyFor(polygon);
        return isPolygon(polygon) ? starts[polygon + 1] - starts[polygon] : -1;
    }
    // The polygon's start in the polygon-vertex array; -1 for an index out of range.
    int GetPolygonVertexIndex(int polygon) const
    {
        readyFor(polygon);
        return isPolygon(polygon) ? starts[polygon] : -1;
    }
    int GetPolygonVertex(int polygon, int corner) const
    {
        readyFor(polygon);
        return isCorner(polygon, corner) ? polygonVertices[starts[polygon] + corner] : -1;
    }
    const int* GetPolygonVertices() const;
    int GetPolygonVertexCount() const;

    void RemovePolygon(int polygon);
    // Collapses consecutive corners at one position (the last one also against the first) into
    // one, then removes the degenerate polygons: those that name a control point that does not
    // exist, have fewer than three distinct positions or enclose no area. Answers how many were
    // removed. A polygon that comes back to a position later on (an outline with a hole, run out
    // to the hole and back along one bridge edge) is no degenerate one and stays.
    int RemoveBadPolygons();
    // Whether RemoveBadPolygons collapses corners of the polygon: two that follow one another (the
    // last one and the first among them) stand at one position.
    bool CollapsesCorners(int polygon) const;

    // Numbers the unordered vertex pairs of the polygon sides in order of first appearance over
    // (polygon, side); an edge's ends come from the first side that runs it.
    void BuildMeshEdgeArray();
    int GetMeshEdgeCount() const { return int(edgeEnds.size() / 2); }
    void BeginGetMeshEdgeVertices() {}
    void EndGetMeshEdgeVertices() {}
    // -1 for both ends of an edge that does not exist.
    void GetMeshEdgeVertices(int edge, int& start, int& end) const
    {
        const bool known = edge >= 0 && edge < GetMeshEdgeCount();
        start = known ? edgeEnds[2 * size_t(edge)] : -1;
        end = known ? edgeEnds[2 * size_t(edge) + 1] : -1;
    }
    void BeginGetMeshEdgeIndexForPolygon() {}
    void EndGetMeshEdgeIndexForPolygon() {}
    // The edge of side `side` of the polygon (from its corner `side` to the next); -1 when the
    // edge array is not built.
    int GetMeshEdgeIndexForPolygon(int polygon, int side) const
    {
        readyFor(polygon);
        return !sideEdges.empty() && isCorner(polygon, side) ? sideEdges[starts[polygon] + side] : -1;
    }

    FbxLayerElementMaterial* GetElementMaterial();
    FbxLayerElementMaterial* CreateElementMaterial();
    FbxLayerElementUV* GetElementUV();
    FbxLayerElementUV* CreateElementUV(const char* channelName = "diffuse");
    // The UV index of a polygon corner in the diffuse channel; -1 when it has none.
    int GetTextureUVIndex(int polygon, int corner);

    // Lets go of the control points, the polygons, the layer elements and the edge array, and of
    // the memory they took: the mesh is left as Create makes it.
    void Reset();

    // Splits every polygon of more than three corners into triangles in place, keeping the
    // material of each polygon and the UVs of each corner. Consecutive corners at one position
    // count once; a degenerate polygon (see RemoveBadPolygons) stays as it is, for the removal to
    // count it.
    void TriangulateInPlace();

private:
    using FbxGeometryBase::FbxGeometryBase;
    // Carries out pending removals before a polygon at or after the lowest removed one is read.
    void readyFor(int polygon) const
    {
        if (pendingRemovals > 0 && polygon >= lowestRemoved) {
            flushRemovals();
        }
    }
    void flushRemovals() const;
    // Drops the polygons marked in dropPolygon and the corners marked in dropCorner (either may be
    // null), keeping the layer elements in step.
    void compact(const std::vector<unsigned char>* dropPolygon, const std::vector<unsigned char>* dropCorner) const;
    void dropEdges() const;
    bool isPolygon(int polygon) const { return polygon >= 0 && polygon < GetPolygonCount(); }
    bool isCorner(int polygon, int corner) const
    {
        return isPolygon(polygon) && corner >= 0 && corner < starts[polygon + 1] - starts[polygon];
    }

    // Polygon p holds the corners [starts[p], starts[p + 1]) of polygonVertices.
    mutable std::vector<int> starts{0};
    mutable std::vector<int> polygonVertices;
    mutable std::vector<unsigned char> removed;  // per polygon, while removals are pending
    mutable int pendingRemovals = 0;
    mutable int lowestRemoved = 0;
    std::unique_ptr<FbxLayerElementMaterial> materialElement;
    std::unique_ptr<FbxLayerElementUV> uvElement;
    mutable std::vector<int> edgeEnds;   // two control points per edge
    mutable std::vector<int> sideEdges;  // one edge per polygon corner (the side that starts there)
    int openPolygonMaterial = -1;
    bool polygonOpen = false;
};

class FbxGeometryConverter {
public:
    explicit FbxGeometryConverter(FbxManager*) {}
    // Triangulates a mesh in place (the mesh itself is the result); other attributes are answered
    // unchanged.
    FbxNodeAttribute* Triangulate(FbxNodeAttribute* attribute, bool replace, bool legacy = false);
};
