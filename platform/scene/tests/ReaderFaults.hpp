// Faults of the test build of the reader program, chosen by the environment variable
// QB_SCENE_READER_FAULT: "crash", "hog" (memory without end), "hang", and for the handover
// "truncate" (half the stream), "corrupt" (a damaged end marker), "noise" (no stream at all),
// "overlong" (bytes after the stream), "crash-midway" and "hang-midway" (half the stream, then
// a crash or a hang).
// Only the test build of the program has these; the shipped one has no such switch.
#pragma once
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
    }
}

// Gathers the stream and writes it as the fault wants.
class FaultySink : public SceneStreamSink {
public:
    explicit FaultySink(SceneStreamSink& target) : target(target) {}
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
    SceneStreamSink& target;
    std::vector<char> stream;
};

}  // namespace readerfaults
