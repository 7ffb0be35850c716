// Faults of the test build of the reader program, chosen by the environment variable
// QB_SCENE_READER_FAULT: "crash", "hog" (memory without end), "hang", and for the handover
// "truncate" (half the stream), "corrupt" (a damaged end marker), "noise" (no stream at all),
// "overlong" (bytes after the stream), "crash-midway" and "hang-midway" (half the stream, then
// a crash or a hang), "claim" (a stream that claims the whole memory limit for its first array
// and ends before the array's bytes), "records" (a stream of many small records instead of the
// scene, as QB_SCENE_READER_RECORDS says: RecordStreams.hpp's handoverOf).
// Slow readers that are no fault: "busy" (a long read before the stream) and "drip" (the stream
// in small pieces with pauses between).
// Only the test build of the program has these; the shipped one has no such switch.
#pragma once
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "FbxScene.hpp"
#include "RecordStreams.hpp"
#include "SceneStream.hpp"

namespace readerfaults {

inline std::string fault()
{
    const char* value = std::getenv("QB_SCENE_READER_FAULT");
    return value ? value : "";
}

inline void BeforeReading()
{
    const std::string chosen = fault();
    if (chosen == "crash") {
        std::raise(SIGSEGV);
    } else if (chosen == "hog") {
        // Touched memory, a little at a time, the way a runaway reader grows. The blocks are kept
        // so that no compiler may leave the unused allocations out.
        std::vector<char*> kept;
        for (;;) {
            char* block = new char[1 << 20];
            std::memset(block, 1, 1 << 20);
            kept.push_back(block);
            usleep(200);
        }
    } else if (chosen == "hang") {
        for (;;) {
            pause();
        }
    } else if (chosen == "busy") {
        // Processor time and nothing else, for a while.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        volatile unsigned spun = 0;
        while (std::chrono::steady_clock::now() < until) {
            spun = spun + 1;
        }
    }
}

// A stream whose header claims `limit` bytes of payload and whose first array (an embedded
// image's bytes) claims all that is left of them, ended where the array's bytes would begin.
inline std::vector<char> claimingStream(std::uint64_t limit)
{
    FbxManager* manager = FbxManager::Create();
    FbxScene* scene = FbxScene::Create(manager, "");
    const std::string content = "the bytes of the one embedded image";
    scene->AddEmbeddedImage({"claim.png", content});
    SceneReadOutcome outcome;
    outcome.opened = outcome.read = true;
    std::vector<char> stream = EncodeSceneStream(outcome, scene);
    // The array's count comes before its bytes, with the padding that aligns them.
    const std::size_t bytesAt = std::size_t(std::search(stream.begin(), stream.end(), content.begin(), content.end()) - stream.begin());
    std::size_t countAt = bytesAt - sizeof(std::uint64_t);
    for (std::uint64_t count = 0; countAt > sceneStreamHeaderSize; --countAt) {
        std::memcpy(&count, stream.data() + countAt, sizeof count);
        if (count == content.size()) {
            break;
        }
    }
    const std::uint64_t payloadBefore = countAt + sizeof(std::uint64_t) - sceneStreamHeaderSize;
    const std::uint64_t claimed = limit - payloadBefore - (bytesAt - countAt - sizeof(std::uint64_t));
    std::memcpy(stream.data() + countAt, &claimed, sizeof claimed);
    // The payload's length is the header's last field.
    std::memcpy(stream.data() + sceneStreamHeaderSize - sizeof limit, &limit, sizeof limit);
    stream.resize(bytesAt);
    return stream;
}

// Gathers the stream and writes it as the fault wants.
class FaultySink : public SceneStreamSink {
public:
    FaultySink(SceneStreamSink& target, std::uint64_t memoryLimit) : target(target), memoryLimit(memoryLimit) {}
    bool Write(const void* bytes, std::size_t size) override
    {
        const char* first = static_cast<const char*>(bytes);
        stream.insert(stream.end(), first, first + size);
        return true;
    }
    template <class Flushing>
    bool Finish(Flushing& flushing)
    {
        const std::string chosen = fault();
        if (chosen == "truncate" || chosen == "crash-midway" || chosen == "hang-midway") {
            stream.resize(stream.size() / 2);
        } else if (chosen == "overlong") {
            stream.resize(stream.size() + 16, '\0');
        } else if (chosen == "corrupt") {
            stream.back() = char(stream.back() ^ 0x5A);
        } else if (chosen == "claim") {
            stream = claimingStream(memoryLimit);
        } else if (chosen == "records") {
            const char* records = std::getenv("QB_SCENE_READER_RECORDS");
            stream = handoverOf(records ? records : "", memoryLimit);
        } else if (chosen == "drip") {
            return drip(flushing);
        } else if (chosen == "noise") {
            stream.assign(4096, '\0');
            unsigned seed = 7;
            for (char& c : stream) {
                seed = seed * 1103515245u + 12345u;
                c = char(seed >> 16);
            }
        }
        const bool written = target.Write(stream.data(), stream.size()) && flushing.Flush();
        if (chosen == "crash-midway") {
            std::raise(SIGSEGV);
        } else if (chosen == "hang-midway") {
            for (;;) {
                pause();
            }
        }
        return written;
    }

private:
    template <class Flushing>
    bool drip(Flushing& flushing)
    {
        constexpr std::size_t pieces = 6;
        const std::size_t piece = stream.size() / pieces + 1;
        for (std::size_t start = 0; start < stream.size(); start += piece) {
            if (start > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
            }
            if (!target.Write(stream.data() + start, std::min(piece, stream.size() - start)) || !flushing.Flush()) {
                return false;
            }
        }
        return true;
    }

    SceneStreamSink& target;
    std::uint64_t memoryLimit;
    std::vector<char> stream;
};

}  // namespace readerfaults
