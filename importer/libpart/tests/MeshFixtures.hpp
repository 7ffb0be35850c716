// Mesh records built by hand for the tests, the way the mesh conversion leaves them: edges
// numbered in order of first use with whole-degree angles (-99 where an edge does not join exactly
// two polygons), signed edge references, split polygons as several records under one polygon,
// material chains, per-corner UVs and, on request, the debug normals.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "scene/ImportSession.hpp"

namespace gdltest {

using point = std::array<double, 3>;

struct fixtureFace {
    std::vector<int> corners;  // 0-based vertex indices, in order
    int material = 1;          // 1-based material number
    // When not empty the face is split: triangles as corner positions (into `corners`).
    std::vector<std::array<int, 3>> triangles;
    int innerEdgeAngle = 180;  // the angle of the edges that splitting adds
    std::vector<double> uvs;   // u, v per corner (textured meshes only)
};

struct meshFixture {
    std::string name;
    std::vector<point> vertices;
    std::vector<fixtureFace> faces;
    // Sides on an edge of three or more polygons get an edge of their own (angle 180) and the
    // shared edge keeps -99, as the conversion does.
    bool duplicateNonManifold = true;
    bool closed = false;  // the faces enclose a volume, oriented outward
};

// The mesh record of a fixture; with debugNormals the nine debug values per polygon are filled
// (normal scale 0.1).
meshRecord buildMeshRecord(const meshFixture& fixture, bool debugNormals = false);

// The polygon loops of a fixture as point lists: one per record (face, or triangle of a split face).
std::vector<std::vector<point>> fixtureLoops(const meshFixture& fixture);

// Area of a planar loop, and the signed volume that a closed set of loops encloses.
double loopArea(const std::vector<point>& loop);
double signedVolume(const std::vector<std::vector<point>>& loops);

// The scenes the round trip is run on.
meshFixture cubeFixture(const std::vector<int>& materials = {1, 1, 1, 1, 1, 1});
meshFixture coplanarQuadsFixture();
meshFixture raisedCornerFixture(double raise, bool split);
meshFixture lShapedFixture();
meshFixture threeFaceEdgeFixture();
meshFixture texturedQuadFixture();

// Names texture k as the library-part writer does ("text_k"), without touching files.
void nameTexture(importSession& session, const IO::Location& image, Int32 k);

}  // namespace gdltest
