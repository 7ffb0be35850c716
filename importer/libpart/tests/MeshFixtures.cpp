/*
 * Turns hand-written mesh fixtures into mesh records as the conversion leaves them, and measures
 * fixture loops for area and volume checks. buildMeshRecord flattens the vertices and numbers the
 * outline edges in order of first use, with angles from the face normals. It then writes each
 * face's records with signed edge references, appending inner edges of split faces and duplicates
 * of edges on three or more faces. A lambda shares the edge map and the growing edge list with
 * these passes, so edge numbers follow the order of faces and corners. The same pass chains faces
 * by material and can add debug normals.
 */
#include "MeshFixtures.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace gdltest {
namespace {

point crossOf(const point& a, const point& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double dotOf(const point& a, const point& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Newell's normal of a loop, unit length.
point normalOf(const std::vector<point>& loop)
{
    // Newell's sums: for the triangle (0,0,0), (1,0,0), (0,1,0) only the step from (1,0,0) to
    // (0,1,0) adds to z, giving (0,0,1). So a loop wound counter-clockwise seen from +z points up.
    point n{0, 0, 0};
    for (size_t i = 0; i < loop.size(); ++i) {
        const point& a = loop[i];
        const point& b = loop[(i + 1) % loop.size()];
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    const double length = std::sqrt(dotOf(n, n));
    // A loop of zero area, such as collinear points or fewer than three, has no direction; it gets
    // (1,0,0) instead of a division by zero.
    return length > 0 ? point{n[0] / length, n[1] / length, n[2] / length} : point{1, 0, 0};
}

struct side {
    int from, to;  // 0-based vertices
    int face;
};

// The records of a face: the whole face, or its triangles; as corner vertex lists.
std::vector<std::vector<int>> recordsOf(const fixtureFace& face)
{
    // An unsplit face is one record of its corners. A split face gives one record per triangle,
    // its corner positions mapped to vertex indices, so the L's triangle {0,2,3} becomes
    // corners[0], corners[2], corners[3].
    if (face.triangles.empty())
        return {face.corners};
    std::vector<std::vector<int>> records;
    for (const auto& t : face.triangles)
        records.push_back({face.corners[t[0]], face.corners[t[1]], face.corners[t[2]]});
    return records;
}

std::vector<double> recordUvs(const fixtureFace& face, size_t record)
{
    // UVs are stored per corner position, so they are gathered by position: all corners in order
    // for an unsplit face, or the triangle's three positions for a split one. Each position p
    // yields u at 2p and v at 2p + 1.
    if (face.uvs.empty())
        return {};
    std::vector<int> positions;
    if (face.triangles.empty())
        for (size_t i = 0; i < face.corners.size(); ++i)
            positions.push_back(int(i));
    else
        positions.assign(face.triangles[record].begin(), face.triangles[record].end());
    std::vector<double> uvs;
    for (int p : positions) {
        uvs.push_back(face.uvs[2 * p]);
        uvs.push_back(face.uvs[2 * p + 1]);
    }
    return uvs;
}

}  // namespace

std::vector<std::vector<point>> fixtureLoops(const meshFixture& fixture)
{
    // One loop per record, so a split face contributes its triangles rather than its outline, the
    // same records buildMeshRecord writes.
    std::vector<std::vector<point>> loops;
    for (const fixtureFace& face : fixture.faces)
        for (const auto& record : recordsOf(face)) {
            std::vector<point> loop;
            for (int v : record)
                loop.push_back(fixture.vertices[v]);
            loops.push_back(loop);
        }
    return loops;
}

double loopArea(const std::vector<point>& loop)
{
    // The summed cross products of consecutive points are twice the vector area; projected on the
    // unit normal and halved they give the area. The unit square in the plane z = 0 sums to
    // (0,0,2) and gives 1; abs keeps the result non-negative.
    point sum{0, 0, 0};
    for (size_t i = 0; i < loop.size(); ++i) {
        const point c = crossOf(loop[i], loop[(i + 1) % loop.size()]);
        sum = {sum[0] + c[0], sum[1] + c[1], sum[2] + c[2]};
    }
    return 0.5 * std::abs(dotOf(sum, normalOf(loop)));
}

double signedVolume(const std::vector<std::vector<point>>& loops)
{
    // Each loop is fanned from its first point, and each triangle with the origin forms a
    // tetrahedron of volume a·(b×c)/6. Over a closed surface the parts outside cancel, so the sum
    // is the enclosed volume, positive when the faces are wound outward.
    double volume = 0;
    for (const auto& loop : loops)
        for (size_t i = 1; i + 1 < loop.size(); ++i)
            volume += dotOf(loop[0], crossOf(loop[i], loop[i + 1])) / 6.0;
    return volume;
}

meshRecord buildMeshRecord(const meshFixture& fixture, bool debugNormals)
{
    meshRecord mesh;
    // Vertices are flattened to x, y, z triples in fixture order, so vertex v keeps index v and
    // has the 1-based number v + 1.
    for (const point& p : fixture.vertices)
        mesh.vertices.insert(mesh.vertices.end(), p.begin(), p.end());

    // Mesh edges: unordered vertex pairs of the faces' outlines in order of first use, with the
    // faces that use them. Inner edges of split faces come after, per face.
    std::map<std::pair<int, int>, int> edgeOf;
    // edgeFaces lists, per edge, the faces whose outline uses it. edgeEnds keeps the direction of
    // first use, which later sets the sign of every reference to that edge.
    std::vector<std::vector<int>> edgeFaces;
    std::vector<std::array<int, 2>> edgeEnds;
    std::vector<point> faceNormals;
    for (size_t f = 0; f < fixture.faces.size(); ++f) {
        const auto& corners = fixture.faces[f].corners;
        std::vector<point> loop;
        for (int v : corners)
            loop.push_back(fixture.vertices[v]);
        // The normal of the whole face is used even for a split face, so angles between faces do
        // not depend on how a face is triangulated.
        faceNormals.push_back(normalOf(loop));
        for (size_t i = 0; i < corners.size(); ++i) {
            const int a = corners[i], b = corners[(i + 1) % corners.size()];
            // minmax makes the key unordered, so the sides (3,1) and (1,3) map to the same edge.
            const auto key = std::minmax(a, b);
            auto found = edgeOf.find(key);
            if (found == edgeOf.end()) {
                found = edgeOf.emplace(key, int(edgeEnds.size())).first;
                edgeEnds.push_back({a, b});
                edgeFaces.emplace_back();
            }
            edgeFaces[found->second].push_back(int(f));
        }
    }
    for (size_t e = 0; e < edgeEnds.size(); ++e) {
        // An edge used by one face, or by three or more, keeps -99.
        Int32 angle = -99;
        if (edgeFaces[e].size() == 2) {
            // The clamp keeps acos defined when rounding pushes the dot product just past ±1, and
            // the small addition before truncation keeps an angle such as 89.9999999 from falling
            // to 89. Perpendicular cube faces give dot 0 and angle 90; the coplanar quads give dot
            // 1 and angle 0.
            const double c = std::clamp(dotOf(faceNormals[edgeFaces[e][0]], faceNormals[edgeFaces[e][1]]), -1.0, 1.0);
            angle = Int32(std::acos(c) * 180.0 / 3.14159265358979 + 1e-9);
        }
        mesh.edges.insert(mesh.edges.end(), {edgeEnds[e][0] + 1, edgeEnds[e][1] + 1, angle});
    }

    // Returns the 1-based number of the edge from `from` to `to`. The number is positive when the
    // stored edge starts at `from` and negative otherwise.
    auto reference = [&](int from, int to, std::map<std::pair<int, int>, int>& innerEdges,
                         int innerAngle) -> Int32 {
        const auto key = std::minmax(from, to);
        auto found = edgeOf.find(key);
        if (found == edgeOf.end()) {  // an inner edge of a split face
            found = innerEdges.find(key);
            if (found == innerEdges.end()) {
                // An inner edge takes its index from the edge count before it is appended, and it
                // is stored in the direction of first use. So the first triangle refers to it
                // positively and the next one, running the other way, negatively: in the L the
                // diagonal (0,2) becomes edge 7, first +7 and then -7. The map lives per face, so
                // faces never share inner edges.
                found = innerEdges.emplace(key, int(mesh.edges.size() / 3)).first;
                mesh.edges.insert(mesh.edges.end(), {from + 1, to + 1, innerAngle});
            }
        } else if (fixture.duplicateNonManifold && edgeFaces[found->second].size() >= 3) {
            // On an edge of three or more faces every side gets a new edge with angle 180,
            // numbered after it is appended. The new edge keeps the shared edge's direction, so
            // the sign still compares `from` with that edge's first vertex.
            const auto& ends = edgeEnds[found->second];
            mesh.edges.insert(mesh.edges.end(), {ends[0] + 1, ends[1] + 1, 180});
            const Int32 duplicate = Int32(mesh.edges.size() / 3);
            return ends[0] == from ? duplicate : -duplicate;
        }
        const Int32 number = found->second + 1;
        const Int32 first = mesh.edges[size_t(found->second) * 3] - 1;
        return first == from ? number : -number;
    };

    std::map<int, size_t> materialEntry;
    for (size_t f = 0; f < fixture.faces.size(); ++f) {
        const fixtureFace& face = fixture.faces[f];
        // Each face's records start at these offsets into the polygon and UV lists; a split face
        // has several records under the one start.
        mesh.polygonStart.push_back(Int32(mesh.polygons.size()));
        mesh.uvStart.push_back(Int32(mesh.uvs.size()));
        std::map<std::pair<int, int>, int> innerEdges;
        const auto records = recordsOf(face);
        for (size_t r = 0; r < records.size(); ++r) {
            const auto& corners = records[r];
            // A record is the material number, the 1-based face number and the corner count,
            // followed by one signed edge reference per corner.
            mesh.polygons.insert(mesh.polygons.end(), {face.material, Int32(f + 1), Int32(corners.size())});
            for (size_t i = 0; i < corners.size(); ++i)
                mesh.polygons.push_back(
                    reference(corners[i], corners[(i + 1) % corners.size()], innerEdges, face.innerEdgeAngle));
            const auto uvs = recordUvs(face, r);
            mesh.uvs.insert(mesh.uvs.end(), uvs.begin(), uvs.end());
        }

        // Each face ends its chain with -1 until a later face of the same material links from it.
        // With materials {2,1,2,1,2,1} the first list, for material 2, chains faces 0, 2, 4 and
        // the second faces 1, 3, 5. Lists are made in order of first use, with the material stored
        // 0-based.
        mesh.nextInMaterial.push_back(-1);
        const auto entry = materialEntry.find(face.material);
        if (entry == materialEntry.end()) {
            materialEntry[face.material] = mesh.materialLists.size();
            mesh.materialLists.push_back({face.material - 1, Int32(f), Int32(f)});
        } else {
            materialListEntry& list = mesh.materialLists[entry->second];
            mesh.nextInMaterial[list.lastPolygon] = Int32(f);
            list.lastPolygon = Int32(f);
        }

        if (debugNormals) {
            std::vector<point> loop;
            for (int v : face.corners)
                loop.push_back(fixture.vertices[v]);
            point centroid{0, 0, 0};
            // The centroid is the mean of the face's corners, and the tip lies 0.1 from it along
            // the unit normal. The nine values are face number, corner count, 1, centroid and tip,
            // written once per face even when the face is split.
            for (const point& p : loop)
                for (int k = 0; k < 3; ++k)
                    centroid[k] += p[k] / double(loop.size());
            const point n = normalOf(loop);
            mesh.debugNormals.insert(mesh.debugNormals.end(),
                                     {double(f + 1), double(face.corners.size()), 1.0, centroid[0], centroid[1],
                                      centroid[2], centroid[0] + 0.1 * n[0], centroid[1] + 0.1 * n[1],
                                      centroid[2] + 0.1 * n[2]});
        }
    }
    return mesh;
}

meshFixture cubeFixture(const std::vector<int>& materials)
{
    meshFixture cube;
    cube.name = "Cube";
    cube.closed = true;
    // A unit cube at (10, 20, 30), its faces wound counter-clockwise seen from outside.
    for (int i = 0; i < 8; ++i)
        cube.vertices.push_back({10.0 + (i & 1), 20.0 + ((i >> 1) & 1), 30.0 + ((i >> 2) & 1)});
    // Vertex i above takes x from bit 0, y from bit 1 and z from bit 2, so vertex 5 is (11, 20,
    // 31).
    const std::vector<std::vector<int>> faces = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                                 {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // materials must hold at least six entries, one per face in this order.
    for (size_t f = 0; f < faces.size(); ++f)
        cube.faces.push_back({faces[f], materials[f], {}, 180, {}});
    return cube;
}

meshFixture coplanarQuadsFixture()
{
    meshFixture quads;
    quads.name = "Coplanar quads";
    quads.vertices = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    // The two quads share the side (1,4) and both face +z, so that edge gets angle 0 and every
    // other edge gets -99.
    quads.faces = {{{0, 1, 4, 3}, 1, {}, 180, {}}, {{1, 2, 5, 4}, 1, {}, 180, {}}};
    return quads;
}

meshFixture raisedCornerFixture(double raise, bool split)
{
    meshFixture square;
    square.name = split ? "Raised corner, split" : "Raised corner";
    square.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, raise}, {0, 1, 0}};
    fixtureFace face{{0, 1, 2, 3}, 1, {}, 0, {}};
    // When split, the diagonal from vertex 0 to vertex 2 becomes an inner edge with the face's
    // innerEdgeAngle of 0.
    if (split)
        face.triangles = {{0, 1, 2}, {0, 2, 3}};
    square.faces = {face};
    return square;
}

meshFixture lShapedFixture()
{
    meshFixture l;
    l.name = "L-shaped n-gon";
    // An L: 2 x 2 with the upper right 1 x 1 square cut away.
    l.vertices = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    // The fan from corner 0 adds the inner edges (0,2), (0,3) and (0,4), numbered 7 to 9 after the
    // six outline edges.
    fixtureFace face{{0, 1, 2, 3, 4, 5}, 1, {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}}, 180, {}};
    l.faces = {face};
    return l;
}

meshFixture threeFaceEdgeFixture()
{
    meshFixture fin;
    fin.name = "Three faces on one edge";
    // Three quads hanging on the edge (0,0,0)-(1,0,0): one along +y, one along +z, one along -y.
    fin.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1}, {0, 0, 1}, {1, -1, 0}, {0, -1, 0}};
    // All three faces use the side (0,1), so it keeps -99. With duplicateNonManifold each of the
    // three sides on it gets a new edge of angle 180.
    fin.faces = {{{0, 1, 2, 3}, 1, {}, 180, {}}, {{1, 0, 5, 4}, 1, {}, 180, {}}, {{0, 1, 6, 7}, 1, {}, 180, {}}};
    return fin;
}

meshFixture texturedQuadFixture()
{
    meshFixture quad;
    quad.name = "Textured quad";
    quad.vertices = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
    // One u, v pair per corner: (0,0), (1,0), (1,0.5), (0,0.5).
    quad.faces = {{{0, 1, 2, 3}, 1, {}, 180, {0.0, 0.0, 1.0, 0.0, 1.0, 0.5, 0.0, 0.5}}};
    return quad;
}

void nameTexture(importSession& session, const IO::Location&, Int32 k)
{
    // The location is not read, and k indexes the session's textures directly, so texture k must
    // already exist.
    session.data.textures[size_t(k)].gdlName = "text_" + std::to_string(k);
}

}  // namespace gdltest
