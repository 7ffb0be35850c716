// Handovers of many small records, as a broken or hostile reader could send them: a root node and
// then `count` records of one kind, each of an empty name.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The kinds: "node", "mesh", "material", "lambert", "phong", "texture", "fileTexture",
// "layeredTexture". Without bodies the stream ends after the records' heads, its header claiming
// `claimedPayload` bytes; with them every record has the smallest body its kind allows (a
// material no property, a mesh no polygon) and the stream is whole.
std::vector<char> manyRecordsStream(const std::string& kind, std::uint32_t count, bool bodies, std::uint64_t claimedPayload);
