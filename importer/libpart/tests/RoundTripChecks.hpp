// Checks shared by the round-trip tests: a body read back from the 3D script against the mesh
// record it was written from.
#pragma once
#include <string>
#include <vector>

#include "GdlReader.hpp"
#include "MeshFixtures.hpp"

namespace gdltest {

// Vertices to the digits written, edges with their status against the threshold, polygons in
// material-chain order with their material, references, UVs and status, and each polygon's loop
// closing through its signed edges. Answers the read polygons' corner loops.
std::vector<std::vector<point>> expectBodyMatches(const readBody& body, const meshRecord& mesh, Int32 threshold,
                                                  const std::string& what);

// The corner loops of a mesh record's written polygons, followed through its own edges.
std::vector<std::vector<point>> recordLoops(const meshRecord& mesh);

double totalArea(const std::vector<std::vector<point>>& loops);

}  // namespace gdltest
