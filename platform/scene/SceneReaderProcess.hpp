// The default reader backend: the scene is read by the reader program in a process of its own,
// under limits, and handed back as a scene stream. A crash, a limit, a stop or a damaged handover
// ends the read with a status that says which; the calling process is never touched by it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "FbxImporter.hpp"

struct FbxReaderLimits {
    // Memory of the reader (its address space): what the machine and the host's control groups
    // leave available when the read starts (FbxAvailableMemory), less what is kept for the host
    // (a quarter of it, at least hostFloor); never less than readerFloor, never more than
    // memoryCap. The file's size plays no part.
    std::uint64_t hostFloor = std::uint64_t(1) << 30;
    std::uint64_t readerFloor = std::uint64_t(256) << 20;
    std::uint64_t memoryCap = UINT64_MAX;
    // A reader that hands over no byte and takes no processor time for this many seconds has
    // stopped and is ended. A reader that moves is never ended for its time: the process
    // window's stop button is the user's limit.
    double idleSeconds = 60.0;

    std::uint64_t MemoryFor(std::uint64_t availableBytes) const;
};

// What a new process could get now, in bytes: the least of what the machine has available and
// the room under the memory limits of this process's control groups, which the reader, started
// from this process, runs in too and is ended by as the host would be. 0 when nothing is known.
std::uint64_t FbxAvailableMemory();

struct FbxReaderProcessOptions {
    std::string program;  // empty: the reader beside the module that holds this code
    FbxReaderLimits limits;
};

std::unique_ptr<FbxReaderBackend> FbxMakeProcessReader(FbxReaderProcessOptions options = {});

// The library's read in this process, with no process between: what the reader program itself
// runs. Benchmarks measure the handover against it.
std::unique_ptr<FbxReaderBackend> FbxMakeLibraryReader();

// The reader program that ships beside the module (add-on or program) that holds this code.
std::string FbxDefaultReaderProgram();
