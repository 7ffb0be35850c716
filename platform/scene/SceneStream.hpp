// The handover of a read scene between the reader program and the add-on: the outcome of the
// read (what opening found, success or the library's error) and the platform scene itself, in a
// compact binary form of our own.
//
// A stream is a fixed header (magic, format version, payload length) followed by the payload.
// Bulk arrays (control points, corners, UVs ...) travel as raw runs of bytes: both ends are the
// same build on the same machine. The decoder trusts nothing: every count is checked against the
// bytes left, every reference against what it names, and a stream that fails a check is refused
// as a whole.
//
// Everything the stream carries is written in SceneStreamWriter.cpp and read back in
// SceneStreamReader.cpp, in the same order; a new field goes into both and raises the version.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FbxImporter.hpp"

// What the reader learnt: the file facts of opening, whether opening and reading succeeded, and
// the status (with the library's error text) when one of them failed.
struct SceneReadOutcome {
    FbxFileInfo info;
    bool opened = false;
    bool read = false;
    FbxStatus status;
};

// Where an encoded stream goes; false ends the writing.
class SceneStreamSink {
public:
    virtual ~SceneStreamSink() = default;
    virtual bool Write(const void* bytes, std::size_t size) = 0;
};

constexpr std::size_t sceneStreamHeaderSize = 24;
constexpr std::uint32_t sceneStreamVersion = 1;

// Writes the header, the outcome and, when given, the scene. False when the sink refused.
bool WriteSceneStream(const SceneReadOutcome& outcome, const FbxScene* scene, SceneStreamSink& sink);
// The whole stream in memory.
std::vector<char> EncodeSceneStream(const SceneReadOutcome& outcome, const FbxScene* scene);

// Checks the header's magic and version and answers the payload's length; false for a header of
// another form or version.
bool ReadSceneStreamHeader(const void* header, std::uint64_t& payloadSize);

// Where a decoder takes a payload's bytes from, in order.
class SceneStreamSource {
public:
    virtual ~SceneStreamSource() = default;
    // Fills all `size` bytes; false when the stream ends before or the source gives up.
    virtual bool Read(void* target, std::size_t size) = 0;
};

// Reads one payload (the bytes after the header) as it arrives: first the outcome, then the
// scene into a scene of the caller. Bulk arrays go from the source straight into the scene's own
// arrays, and nothing is taken beyond the payload's length. Each step answers false for a
// damaged payload (or a source that gave up).
class SceneStreamDecoder {
public:
    SceneStreamDecoder(SceneStreamSource& source, std::uint64_t payloadSize) : source(&source), size(payloadSize) {}
    // A payload held in memory.
    SceneStreamDecoder(const char* payload, std::size_t size);
    ~SceneStreamDecoder();

    // Each animation stack is charged with its entry and what the caller keeps of it besides.
    bool ReadOutcome(SceneReadOutcome& outcome, const FbxAnimStackCost& keptPerStack = {});
    // True when the payload carries a scene after the outcome.
    bool HasScene() const { return hasScene; }
    // Fills the scene (below its root node, its global settings); false, with the scene holding
    // what was read so far, for a damaged scene or trailing bytes.
    bool ReadScene(FbxScene& scene);
    // After a step answered false: whether the payload was refused for its size rather than for
    // damage, its records taking more memory than the bytes that came allow (four times them and
    // 64 MB), as a whole stream of very many records can.
    bool RefusedForSize() const { return refusedForSize; }

private:
    std::unique_ptr<SceneStreamSource> ownSource;
    SceneStreamSource* source;
    std::uint64_t size;
    std::uint64_t consumed = 0;
    std::uint64_t charged = 0;  // what the decoded records take, the outcome's stacks first
    bool outcomeRead = false;
    bool hasScene = false;
    bool refusedForSize = false;
};
