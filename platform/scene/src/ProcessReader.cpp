// The reader program as a reader backend: started for every file with limits on its memory and
// time, watched until it has handed over its stream and ended, and ended at once when the user
// stops the read.
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "SceneReaderProcess.hpp"
#include "SceneReaderProtocol.hpp"
#include "SceneStream.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How often the reader's progress, memory and the user's stop are looked at.
constexpr int watchMilliseconds = 20;

std::string folderOf(const std::string& path)
{
    const size_t separator = path.find_last_of('/');
    return separator == std::string::npos ? std::string(".") : path.substr(0, separator);
}

std::uint64_t fileSize(const char* path)
{
    struct stat status {};
    return ::stat(path, &status) == 0 ? std::uint64_t(status.st_size) : 0;
}

// Resident memory of a process in bytes; 0 when it cannot be read.
std::uint64_t residentBytes(pid_t pid)
{
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    std::uint64_t pages = 0;
    std::uint64_t resident = 0;
    statm >> pages >> resident;
    return resident * std::uint64_t(sysconf(_SC_PAGESIZE));
}

// The handed-over stream's room: mapped with its pages made at once, which costs far less than
// taking them one fault at a time as the stream arrives.
struct unmapRoom {
    std::size_t size = 0;
    void operator()(char* room) const
    {
        if (room) {
            ::munmap(room, size);
        }
    }
};
using streamRoom = std::unique_ptr<char, unmapRoom>;

streamRoom mapRoom(std::size_t size)
{
    const std::size_t mapped = std::max<std::size_t>(size, 1);
    void* room = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return room == MAP_FAILED ? streamRoom(nullptr, unmapRoom{}) : streamRoom(static_cast<char*>(room), unmapRoom{mapped});
}

// Why the reader's read failed, as the report line says it.
enum class Failure { none, missing, crashed, outOfMemory, tookTooLong, stopped, damaged };

class ProcessReader : public FbxReaderBackend {
public:
    explicit ProcessReader(FbxReaderProcessOptions options) : options(std::move(options)) {}
    ~ProcessReader() override { endChild(); }

    void SetProgressCallback(FbxProgressCallback callback, void* args) override
    {
        progress = callback;
        progressArgs = args;
    }

    bool StartAhead(const char* path) override
    {
        const std::string program = readerProgram();
        if (child > 0 || ::access(program.c_str(), X_OK) != 0) {
            return false;
        }
        memoryLimit = options.limits.MemoryFor(fileSize(path));
        if (!start(program, path)) {
            return false;
        }
        startedPath = path;
        return true;
    }

    bool Open(const char* path, FbxIOSettings*, FbxFileInfo& info, FbxStatus& status) override
    {
        const std::string program = readerProgram();
        // A reader started ahead on this file goes on; its time is counted from here.
        const bool startedAhead = child > 0 && startedPath == path;
        if (!startedAhead) {
            endChild();
            if (::access(program.c_str(), X_OK) != 0) {
                return fail(status, Failure::missing, program);
            }
        }
        const std::uint64_t size = fileSize(path);
        deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(options.limits.SecondsFor(size)));
        if (!startedAhead) {
            memoryLimit = options.limits.MemoryFor(size);
            if (!start(program, path)) {
                return fail(status, Failure::missing, program);
            }
        }
        const Failure failure = watch();
        if (failure != Failure::none) {
            return fail(status, failure, program);
        }
        decoder = std::make_unique<SceneStreamDecoder>(payload.get(), payloadSize);
        if (!decoder->ReadOutcome(outcome)) {
            return fail(status, Failure::damaged, program);
        }
        info = outcome.info;
        if (!outcome.opened) {
            status = outcome.status;
            return false;
        }
        return true;
    }

    bool Read(FbxScene* scene, FbxIOSettings*, FbxStatus& status) override
    {
        if (!decoder) {
            status.SetCode(FbxStatus::eFailure, "The file was not opened");
            return false;
        }
        bool read = outcome.read;
        if (!read) {
            status = outcome.status;
        } else if (!decoder->ReadScene(*scene)) {
            fail(status, Failure::damaged, std::string());
            read = false;
        }
        decoder.reset();
        payload.reset();
        return read;
    }

private:
    std::string readerProgram() const
    {
        return options.program.empty() ? FbxDefaultReaderProgram() : options.program;
    }

    bool fail(FbxStatus& status, Failure failure, const std::string& program)
    {
        switch (failure) {
            case Failure::none: break;
            case Failure::missing: status.SetCode(FbxStatus::eFailure, "The scene reader is missing: " + program); break;
            case Failure::crashed: status.SetCode(FbxStatus::eFailure, "The scene reader crashed " + exitText); break;
            case Failure::outOfMemory: status.SetCode(FbxStatus::eInsufficientMemory, "The scene reader ran out of memory"); break;
            case Failure::tookTooLong: status.SetCode(FbxStatus::eFailure, "The scene reader took too long"); break;
            case Failure::stopped: status.SetCode(FbxStatus::eFailure, "The scene reader was stopped"); break;
            case Failure::damaged:
                status.SetCode(FbxStatus::eFailure, "The scene reader handed over a damaged scene");
                break;
        }
        decoder.reset();
        payload.reset();
        return false;
    }

    bool start(const std::string& program, const char* path)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            return false;
        }
        output = ends[0];
        // The pipe is made wide so that large scenes pass in few steps.
        ::fcntl(output, F_SETPIPE_SZ, 1 << 20);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // Duplicated onto the descriptor the program writes to (which clears close-on-exec);
        // a write end that is that descriptor already is first moved out of the way.
        int writeEnd = ends[1];
        if (writeEnd == scenereader::outputDescriptor) {
            writeEnd = ::fcntl(ends[1], F_DUPFD_CLOEXEC, scenereader::outputDescriptor + 1);
            ::close(ends[1]);
        }
        posix_spawn_file_actions_adddup2(&actions, writeEnd, scenereader::outputDescriptor);

        const std::string descriptor = std::to_string(scenereader::outputDescriptor);
        const std::string memory = std::to_string(memoryLimit);
        std::string programArg = program;
        std::string pathArg = path;
        std::string descriptorArg = descriptor;
        std::string memoryArg = memory;
        char* arguments[] = {programArg.data(), pathArg.data(), descriptorArg.data(), memoryArg.data(), nullptr};
        const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(writeEnd);
        if (spawned != 0) {
            child = -1;
            ::close(output);
            output = -1;
            return false;
        }
        return true;
    }

    // Takes the stream and waits for the program's end, within the limits.
    Failure watch()
    {
        bool streamEnded = false;
        int exitStatus = 0;
        Clock::time_point nextCheck;
        for (;;) {
            const Clock::time_point now = Clock::now();
            if (now >= nextCheck) {
                nextCheck = now + std::chrono::milliseconds(watchMilliseconds);
                if (progress && !progress(progressArgs, 0.0f, "Reading")) {
                    return kill(Failure::stopped);
                }
                if (now >= deadline) {
                    return kill(Failure::tookTooLong);
                }
                if (residentBytes(child) > memoryLimit) {
                    return kill(Failure::outOfMemory);
                }
            }
            if (!streamEnded) {
                pollfd ready{output, POLLIN, 0};
                const int polled = ::poll(&ready, 1, watchMilliseconds);
                if (polled > 0 && !take(streamEnded)) {
                    return kill(Failure::damaged);
                }
                continue;
            }
            const pid_t ended = ::waitpid(child, &exitStatus, WNOHANG);
            if (ended == child) {
                child = -1;
                break;
            }
            ::usleep(1000 * watchMilliseconds / 4);
        }
        if (WIFSIGNALED(exitStatus)) {
            exitText = "(signal " + std::to_string(WTERMSIG(exitStatus)) + ")";
            return Failure::crashed;
        }
        const int code = WIFEXITED(exitStatus) ? WEXITSTATUS(exitStatus) : -1;
        if (code == scenereader::exitOutOfMemory) {
            return Failure::outOfMemory;
        }
        if (code != scenereader::exitDone) {
            exitText = "(exit code " + std::to_string(code) + ")";
            return Failure::crashed;
        }
        return payload && received == payloadSize ? Failure::none : Failure::damaged;
    }

    // Reads what the pipe holds: the header first, then the payload it announces. False for a
    // stream that is not one or is longer than announced.
    bool take(bool& ended)
    {
        char* target = nullptr;
        std::size_t room = 0;
        if (!payload) {
            target = header + headerReceived;
            room = sceneStreamHeaderSize - headerReceived;
        } else {
            target = payload.get() + received;
            room = payloadSize - received;
        }
        char overflow[1];
        const ssize_t count = ::read(output, room > 0 ? target : overflow, room > 0 ? room : 1);
        if (count < 0) {
            return errno == EINTR || errno == EAGAIN;
        }
        if (count == 0) {
            ended = true;
            ::close(output);
            output = -1;
            return true;
        }
        if (room == 0) {
            return false;
        }
        if (!payload) {
            headerReceived += std::size_t(count);
            if (headerReceived == sceneStreamHeaderSize) {
                std::uint64_t announced = 0;
                // The reader cannot have held more than its memory allowed.
                if (!ReadSceneStreamHeader(header, announced) || announced > memoryLimit) {
                    return false;
                }
                payloadSize = std::size_t(announced);
                payload = mapRoom(payloadSize);
                if (!payload) {
                    return false;
                }
            }
        } else {
            received += std::size_t(count);
        }
        return true;
    }

    Failure kill(Failure why)
    {
        endChild();
        return why;
    }

    void endChild()
    {
        if (child > 0) {
            ::kill(child, SIGKILL);
            int ignored = 0;
            while (::waitpid(child, &ignored, 0) < 0 && errno == EINTR) {
            }
            child = -1;
        }
        if (output >= 0) {
            ::close(output);
            output = -1;
        }
    }

    FbxReaderProcessOptions options;
    FbxProgressCallback progress = nullptr;
    void* progressArgs = nullptr;
    std::uint64_t memoryLimit = 0;
    Clock::time_point deadline;
    pid_t child = -1;
    std::string startedPath;  // the file the running reader reads, when it was started ahead
    int output = -1;
    char header[sceneStreamHeaderSize] = {};
    std::size_t headerReceived = 0;
    streamRoom payload{nullptr, unmapRoom{}};
    std::size_t payloadSize = 0;
    std::size_t received = 0;
    std::string exitText;
    SceneReadOutcome outcome;
    std::unique_ptr<SceneStreamDecoder> decoder;
};

}  // namespace

std::uint64_t FbxReaderLimits::MemoryFor(std::uint64_t fileSize) const
{
    const std::uint64_t grown = fileSize > UINT64_MAX / std::max<std::uint64_t>(memoryPerFileByte, 1)
                                    ? UINT64_MAX
                                    : fileSize * memoryPerFileByte;
    return std::max(memoryFloor, grown);
}

double FbxReaderLimits::SecondsFor(std::uint64_t fileSize) const
{
    return secondsFloor + secondsPerMegabyte * double(fileSize) / (1024.0 * 1024.0);
}

std::unique_ptr<FbxReaderBackend> FbxMakeProcessReader(FbxReaderProcessOptions options)
{
    return std::make_unique<ProcessReader>(std::move(options));
}

std::string FbxDefaultReaderProgram()
{
    // The module that holds this code: the add-on when a host loaded it, else the program.
    std::string module;
    Dl_info info{};
    link_map* map = nullptr;
    if (::dladdr1(reinterpret_cast<void*>(&FbxDefaultReaderProgram), &info, reinterpret_cast<void**>(&map),
                  RTLD_DL_LINKMAP) != 0 &&
        map && map->l_name && map->l_name[0] != '\0') {
        module = map->l_name;
    } else {
        char self[4096];
        const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
        module = length > 0 ? std::string(self, size_t(length)) : std::string();
    }
    return folderOf(module) + "/" + scenereader::programName;
}
