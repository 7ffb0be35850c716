// How the add-on and the reader program talk: the program's name, its command line and the exit
// codes that say why it ended.
//
//     scenova-reader SCENE-FILE OUTPUT-FD MEMORY-LIMIT-BYTES
//
// The program reads the scene, writes one scene stream (SceneStream.hpp) to OUTPUT-FD and ends
// with readerExitDone, also when the library could not read the file: that outcome is in the
// stream.
#pragma once

namespace scenereader {

constexpr const char* programName = "scenova-reader";
constexpr int outputDescriptor = 3;

constexpr int exitDone = 0;
constexpr int exitUsage = 64;
constexpr int exitOutOfMemory = 65;
constexpr int exitWriteFailed = 66;

}  // namespace scenereader
