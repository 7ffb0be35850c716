// The default reader backend: the scene is read by the reader program in a process of its own,
// under limits, and handed back as a scene stream. A crash, a limit, a stop or a damaged handover
// ends the read with a status that says which; the calling process is never touched by it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "FbxImporter.hpp"

struct FbxReaderLimits {
    // Address space of the reader: this floor, or this many bytes per byte of the file.
    std::uint64_t memoryFloor = std::uint64_t(2) << 30;
    std::uint64_t memoryPerFileByte = 24;
    // Time of the reader: this floor in seconds plus this much per megabyte of the file.
    double secondsFloor = 30.0;
    double secondsPerMegabyte = 1.0;

    std::uint64_t MemoryFor(std::uint64_t fileSize) const;
    double SecondsFor(std::uint64_t fileSize) const;
};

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
