/*
 * Builds one platform mesh out of several library meshes. totalsOf runs first and counts vertices,
 * polygon faces and corners, so the mesh and its UV arrays are reserved once. Each part's vertices
 * are then welded by position into control points through a per-part index map, and its polygon
 * faces are appended through that map. Material slots are set last, from the per-part face counts.
 * Faces with fewer than three corners add no polygon, and a part's vertices that only such faces
 * use get no control point.
 */
#include <assimp/scene.h>

#include "AssimpSceneBuilder.hpp"
#include "PositionWelder.hpp"

namespace {

// Faces of fewer than three corners are the library's lines and points: no polygons of the mesh.
bool isPolygonFace(const aiFace& face) { return face.mNumIndices >= 3; }

// Sizes gathered in one pass over all parts; the partFaces and partHasLines entries are in the
// same order as the meshes.
struct JoinTotals {
    size_t vertices = 0;
    size_t faces = 0;  // polygon faces only
    // Sum of the corner counts of polygon faces only: a triangle and a quad give 7. This is the
    // size of the per-corner UV arrays.
    size_t corners = 0;
    std::vector<size_t> partFaces;  // polygon faces of each part
    std::vector<bool> partHasLines;  // some face of the part is a line or a point
    bool anyUvs = false;
};

JoinTotals totalsOf(const std::vector<const aiMesh*>& meshes)
{
    JoinTotals totals;
    for (const aiMesh* mesh : meshes) {
        totals.vertices += mesh->mNumVertices;
        size_t faces = 0;
        for (unsigned face = 0; face < mesh->mNumFaces; ++face) {
            if (isPolygonFace(mesh->mFaces[face])) {
                ++faces;
                totals.corners += mesh->mFaces[face].mNumIndices;
            }
        }
        totals.faces += faces;
        totals.partFaces.push_back(faces);
        // True when some face was skipped, which is the only case where the part's used vertices
        // must be worked out.
        totals.partHasLines.push_back(faces < mesh->mNumFaces);
        totals.anyUvs = totals.anyUvs || mesh->HasTextureCoords(0);
    }
    return totals;
}

// The vertices of a part that some polygon face uses; the others are left out of the mesh.
std::vector<unsigned char> polygonVerticesOf(const aiMesh& part)
{
    std::vector<unsigned char> used(part.mNumVertices, 0);
    for (unsigned face = 0; face < part.mNumFaces; ++face) {
        const aiFace& source = part.mFaces[face];
        if (!isPolygonFace(source)) {
            continue;
        }
        for (unsigned corner = 0; corner < source.mNumIndices; ++corner) {
            // Out-of-range corner indices are ignored here; the join itself gives such corners
            // control point -1.
            if (source.mIndices[corner] < part.mNumVertices) {
                used[source.mIndices[corner]] = 1;
            }
        }
    }
    return used;
}

// Expects one slot per part, in part order, with -1 for a part without material. With no slot at
// or above zero, no material element is made. Slots 2, 2 give one eAllSame entry. Slots 0, 1 for
// parts of 3 and 2 faces give 0,0,0,1,1 by polygon.
void setMaterialSlots(FbxMesh& mesh, const std::vector<size_t>& partFaces, const std::vector<int>& slots)
{
    bool anySlot = false;
    bool allSame = true;
    for (int slot : slots) {
        anySlot = anySlot || slot >= 0;
        allSame = allSame && slot == slots.front();
    }
    if (!anySlot) {
        return;
    }
    FbxLayerElementMaterial* element = mesh.CreateElementMaterial();
    std::vector<int>& indices = element->GetIndexArray();
    // anySlot has already ruled out all -1 here, so the single entry is a real slot.
    if (allSame) {
        element->SetMappingMode(FbxLayerElement::eAllSame);
        indices.assign(1, slots.front());
        return;
    }
    element->SetMappingMode(FbxLayerElement::eByPolygon);
    indices.reserve(mesh.GetPolygonCount());
    for (size_t part = 0; part < partFaces.size(); ++part) {
        indices.insert(indices.end(), partFaces[part], slots[part]);
    }
}

}  // namespace

FbxMesh* joinAssimpMeshes(const std::vector<const aiMesh*>& meshes, const std::vector<int>& materialSlots, FbxScene& scene,
                          const char* name)
{
    const JoinTotals totals = totalsOf(meshes);
    FbxMesh* mesh = FbxMesh::Create(&scene, name);
    mesh->ReservePolygons(int(totals.faces), int(totals.corners));

    FbxLayerElementUV* uvs = nullptr;
    if (totals.anyUvs) {
        uvs = mesh->CreateElementUV("diffuse");
        uvs->SetMappingMode(FbxLayerElement::eByPolygonVertex);
        uvs->SetReferenceMode(FbxLayerElement::eIndexToDirect);
        // One direct entry per corner: corners do not share UV values, even corners of the same
        // vertex.
        uvs->GetDirectArray().reserve(totals.corners);
        uvs->GetIndexArray().reserve(totals.corners);
    }

    // Sized for every vertex of every part, the most control points there can be.
    PositionWelder welder(totals.vertices);
    std::vector<int> controlPointOf;
    std::vector<int> corners;
    for (size_t partIndex = 0; partIndex < meshes.size(); ++partIndex) {
        const aiMesh* part = meshes[partIndex];
        // Maps this part's vertex numbers to control point indices; it is reused and overwritten
        // for each part.
        controlPointOf.resize(part->mNumVertices);
        // Empty when the part has only polygons; the check below then treats every vertex as used.
        const std::vector<unsigned char> used =
            totals.partHasLines[partIndex] ? polygonVerticesOf(*part) : std::vector<unsigned char>();
        // Keys are made a few points ahead so that their table slots arrive in time.
        constexpr unsigned lookAhead = 16;
        PositionWelder::Key keys[lookAhead];
        auto keyOf = [part](unsigned vertex) {
            const aiVector3D& p = part->mVertices[vertex];
            return PositionWelder::Key(p.x, p.y, p.z);
        };
        // keys works as a ring: slot v % 16 holds vertex v's key until v is welded, then takes
        // vertex v + 16's key.
        for (unsigned vertex = 0; vertex < lookAhead && vertex < part->mNumVertices; ++vertex) {
            keys[vertex] = keyOf(vertex);
            welder.prefetch(keys[vertex]);
        }
        for (unsigned vertex = 0; vertex < part->mNumVertices; ++vertex) {
            const bool inAPolygon = used.empty() || used[vertex];
            // A vertex no polygon uses is not welded; it gets index -1 and adds no control point.
            const PositionWelder::Result welded = inAPolygon ? welder.weld(keys[vertex % lookAhead]) : PositionWelder::Result{-1, false};
            if (vertex + lookAhead < part->mNumVertices) {
                keys[vertex % lookAhead] = keyOf(vertex + lookAhead);
                welder.prefetch(keys[vertex % lookAhead]);
            }
            const aiVector3D& p = part->mVertices[vertex];
            // Only a position the welder reports as new adds a control point. A repeated one
            // reuses the earlier index through controlPointOf.
            if (welded.isNew) {
                mesh->AddControlPoint(FbxVector4(p.x, p.y, p.z));
            }
            controlPointOf[vertex] = welded.index;
        }
        const aiVector3D* partUvs = part->HasTextureCoords(0) ? part->mTextureCoords[0] : nullptr;
        for (unsigned face = 0; face < part->mNumFaces; ++face) {
            const aiFace& source = part->mFaces[face];
            if (!isPolygonFace(source)) {
                continue;
            }
            corners.resize(source.mNumIndices);
            for (unsigned corner = 0; corner < source.mNumIndices; ++corner) {
                const unsigned vertex = source.mIndices[corner];
                corners[corner] = vertex < part->mNumVertices ? controlPointOf[vertex] : -1;
                if (uvs && partUvs && vertex < part->mNumVertices) {
                    // Each index points at the direct entry pushed next, so the two arrays grow
                    // together. Corners of a part without UVs, or with a vertex index out of
                    // range, get -1 and no value.
                    uvs->GetIndexArray().push_back(int(uvs->GetDirectArray().size()));
                    uvs->GetDirectArray().emplace_back(partUvs[vertex].x, partUvs[vertex].y);
                } else if (uvs) {
                    uvs->GetIndexArray().push_back(-1);
                }
            }
            mesh->AppendPolygon(corners.data(), int(corners.size()));
        }
    }
    // Runs after all polygons are appended, so the by-polygon slots line up with the polygons in
    // part order.
    setMaterialSlots(*mesh, totals.partFaces, materialSlots);
    return mesh;
}
