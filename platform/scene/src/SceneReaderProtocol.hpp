// How the add-on and the reader program talk: the program's name, its command line and the exit
// codes that say why it ended.
//
//     scenova-reader SCENE-FILE OUTPUT-FD MEMORY-LIMIT-BYTES HOST-PID
//
// The program reads the scene, writes one scene stream (SceneStream.hpp) to OUTPUT-FD and ends
// with readerExitDone, also when the library could not read the file: that outcome is in the
// stream. It ends with its host, the process HOST-PID that started it: at once when that is no
// longer its parent as it starts, and by the system's hand when the host ends later.
#pragma once

namespace scenereader {

constexpr const char* programName = "scenova-reader";
constexpr int outputDescriptor = 3;

constexpr int exitDone = 0;
constexpr int exitUsage = 64;
constexpr int exitOutOfMemory = 65;
constexpr int exitWriteFailed = 66;
constexpr int exitHostGone = 67;

}  // namespace scenereader
