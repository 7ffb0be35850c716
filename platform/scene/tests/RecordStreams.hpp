// Handovers of many small records, as a broken or hostile reader could send them: a root node and
// then many records of one kind, each of an empty name; many animation stacks; nodes nested very
// deeply.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// `count` records of a kind after the root: "node", "mesh", "material", "lambert", "phong",
// "texture", "fileTexture", "layeredTexture". Without bodies the stream ends after the records'
// heads, its header claiming `claimedPayload` bytes; with them every record has the smallest body
// its kind allows (a material no property, a mesh no polygon) and the stream is whole. The
// outcome before the scene carries `stacks` animation stacks of empty texts.
std::vector<char> manyRecordsStream(const std::string& kind, std::uint32_t count, bool bodies,
                                    std::uint64_t claimedPayload, std::uint32_t stacks = 0);
// A whole handover whose nodes form one chain `depth` deep below the root, the deepest (or, with
// `meshOnEveryLevel`, every one) carrying a mesh of one triangle.
std::vector<char> nodeChainStream(std::uint32_t depth, bool meshOnEveryLevel = false);
// The handover the words say: "KIND COUNT" and "bodies" after them for whole records
// (manyRecordsStream), "stack COUNT" for that many animation stacks before a scene of the root
// alone, "chain DEPTH" for nodes nested that deep and "chain DEPTH meshes" for such a chain with the
// mesh on every level (nodeChainStream).
std::vector<char> handoverOf(const std::string& records, std::uint64_t claimedPayload);
