// The reader program as a reader backend: started for every file with a limit on its memory,
// watched until it has handed over its stream and ended, ended when it stops moving, and ended at
// once when the user stops the read. The stream is decoded as it arrives: Open takes the outcome,
// Read the scene, whose arrays go from the pipe straight into the scene's own.
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AvailableMemory.hpp"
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

// What a process has used so far; zeros when it cannot be read.
struct ProcessUsage {
    std::uint64_t residentBytes = 0;
    std::uint64_t processorTicks = 0;  // user and system time, in clock ticks
};

ProcessUsage usageOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the program's name (which may hold blanks), counted from 3 as proc(5)
    // counts them: 14 and 15 are the user and system time, 24 the resident pages.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return {};
    }
    std::istringstream fields(line.substr(nameEnd + 1));
    ProcessUsage usage;
    std::string field;
    for (int number = 3; number <= 24 && fields >> field; ++number) {
        if (number == 14 || number == 15) {
            usage.processorTicks += std::strtoull(field.c_str(), nullptr, 10);
        } else if (number == 24) {
            usage.residentBytes = std::strtoull(field.c_str(), nullptr, 10) * std::uint64_t(sysconf(_SC_PAGESIZE));
        }
    }
    return usage;
}

// This process's environment for the reader, whose heap asks for large pages: the library's
// read takes hundreds of megabytes of fresh memory, which costs far less that way. The memory
// limit is on address space and is not changed by it.
std::vector<std::string> readerEnvironment()
{
    constexpr const char* tunables = "GLIBC_TUNABLES=";
    constexpr const char* largePages = "glibc.malloc.hugetlb=1";
    std::vector<std::string> environment;
    std::string tuned = std::string(tunables) + largePages;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, tunables, std::strlen(tunables)) == 0) {
            tuned = std::string(*entry) + ":" + largePages;
        } else {
            environment.emplace_back(*entry);
        }
    }
    environment.push_back(tuned);
    return environment;
}

// Why the reader's read failed, as the report line says it.
enum class Failure { none, missing, crashed, outOfMemory, tookTooLong, stopped, damaged, refusedForSize };

// Both the backend and the decoder's source: SceneStreamSource::Read takes the stream's bytes.
class ProcessReader : public FbxReaderBackend, private SceneStreamSource {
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
        if (child > 0 || !startReader(path)) {
            return false;
        }
        startedPath = path;
        return true;
    }

    bool Open(const char* path, FbxIOSettings* settings, FbxFileInfo& info, FbxStatus& status) override
    {
        // A reader started ahead on this file goes on.
        if (child <= 0 || startedPath != path) {
            endChild();
            if (!startReader(path)) {
                return fail(status, Failure::missing);
            }
        }
        char header[sceneStreamHeaderSize];
        std::uint64_t payloadSize = 0;
        if (!Read(header, sizeof header)) {
            return fail(status, whyEnded());
        }
        // The reader cannot have held more than its memory allowed.
        if (!ReadSceneStreamHeader(header, payloadSize) || payloadSize > memoryLimit) {
            return fail(status, Failure::damaged);
        }
        decoder = std::make_unique<SceneStreamDecoder>(static_cast<SceneStreamSource&>(*this), payloadSize);
        if (!decoder->ReadOutcome(outcome, settings ? settings->GetAnimStackCost() : FbxAnimStackCost())) {
            return fail(status, whyEnded(refusal()));
        }
        if (!outcome.opened || !outcome.read) {
            // The stream ends here: the reader's end tells whether it is the whole story.
            const Failure failure = finish();
            if (failure != Failure::none) {
                return fail(status, failure);
            }
        }
        // The stacks were charged against the handover once: they move, not copied.
        info = std::move(outcome.info);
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
        if (!outcome.read) {
            status = outcome.status;
            decoder.reset();
            return false;
        }
        if (!decoder->ReadScene(*scene)) {
            return fail(status, whyEnded(refusal()));
        }
        const Failure failure = finish();
        if (failure != Failure::none) {
            return fail(status, failure);
        }
        decoder.reset();
        return true;
    }

private:
    std::string readerProgram() const
    {
        return options.program.empty() ? FbxDefaultReaderProgram() : options.program;
    }

    // Starts the reader program on the file, with the memory the machine has for it now; false
    // when the program is missing or could not be started.
    bool startReader(const char* path)
    {
        program = readerProgram();
        if (::access(program.c_str(), X_OK) != 0) {
            return false;
        }
        memoryLimit = options.limits.MemoryFor(FbxAvailableMemory());
        return start(path);
    }

    bool fail(FbxStatus& status, Failure failure)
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
            // A stream refused for its size may come from a whole file (a valid file of very many
            // records) as well as from a hostile reader: its text names the size as the cause.
            case Failure::refusedForSize:
                status.SetCode(FbxStatus::eRefusedForSize,
                               "The scene was refused for its size, not for damage: its records would take more "
                               "memory than the bytes handed over allow");
                break;
        }
        decoder.reset();
        endChild();
        return false;
    }

    bool start(const char* path)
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
        std::string hostArg = std::to_string(::getpid());
        char* arguments[] = {programArg.data(), pathArg.data(), descriptorArg.data(), memoryArg.data(), hostArg.data(), nullptr};
        std::vector<std::string> environment = readerEnvironment();
        std::vector<char*> environmentArgs;
        for (std::string& entry : environment) {
            environmentArgs.push_back(entry.data());
        }
        environmentArgs.push_back(nullptr);
        const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environmentArgs.data());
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

    // The stream as the decoder takes it: small reads from a buffer, large ones straight from the
    // pipe into their target, each wait watched (the user's stop, the reader's moves and memory).
    bool Read(void* target, std::size_t size) override
    {
        char* next = static_cast<char*>(target);
        const std::size_t buffered = std::min(size, bufferEnd - bufferStart);
        std::memcpy(next, buffer + bufferStart, buffered);
        bufferStart += buffered;
        next += buffered;
        size -= buffered;
        while (size > 0) {
            const bool direct = size >= sizeof buffer;
            const ssize_t count = receive(direct ? next : buffer, direct ? size : sizeof buffer);
            if (count <= 0) {
                return false;
            }
            if (direct) {
                next += count;
                size -= std::size_t(count);
            } else {
                bufferStart = 0;
                bufferEnd = std::size_t(count);
                const std::size_t taken = std::min(size, bufferEnd);
                std::memcpy(next, buffer, taken);
                bufferStart = taken;
                next += taken;
                size -= taken;
            }
        }
        return true;
    }

    // Waits, within the limits, until the pipe has bytes or ends, and reads up to `room` bytes;
    // 0 at the stream's end, -1 when the reader was ended (with `ended` saying why).
    ssize_t receive(char* target, std::size_t room)
    {
        if (output < 0) {
            return 0;
        }
        waitingSince(Clock::now());
        for (;;) {
            const Failure watched = watch();
            if (watched != Failure::none) {
                ended = watched;
                endChild();
                return -1;
            }
            pollfd ready{output, POLLIN, 0};
            if (::poll(&ready, 1, watchMilliseconds) <= 0) {
                continue;
            }
            const ssize_t count = ::read(output, target, room);
            if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
                continue;
            }
            if (count <= 0) {
                ::close(output);
                output = -1;
                return 0;
            }
            return count;
        }
    }

    // A wait for the reader starts: the time it may stand still is counted from here (bytes
    // that arrive end a wait, and the reader is not waited for while the add-on works).
    void waitingSince(Clock::time_point now) { lastMove = now; }

    // The user's stop, the reader's memory and whether it still moves, looked at every
    // watchMilliseconds.
    Failure watch()
    {
        const Clock::time_point now = Clock::now();
        if (now < nextCheck) {
            return Failure::none;
        }
        nextCheck = now + std::chrono::milliseconds(watchMilliseconds);
        if (progress && !progress(progressArgs, 0.0f, "Reading")) {
            return Failure::stopped;
        }
        const ProcessUsage usage = child > 0 ? usageOf(child) : ProcessUsage();
        if (usage.residentBytes > memoryLimit) {
            return Failure::outOfMemory;
        }
        if (usage.processorTicks != lastTicks) {
            lastTicks = usage.processorTicks;
            lastMove = now;
        }
        if (now - lastMove >= std::chrono::duration<double>(options.limits.idleSeconds)) {
            return Failure::tookTooLong;
        }
        return Failure::none;
    }

    // The whole stream has been taken: the pipe must end there and the reader end well.
    Failure finish()
    {
        char extra = 0;
        if (bufferStart < bufferEnd || receive(&extra, 1) != 0) {
            return whyEnded(Failure::damaged);
        }
        return waitForEnd(Failure::none);
    }

    // What the decoder's refusal of the stream says: refused for its size, or damaged.
    Failure refusal() const { return decoder->RefusedForSize() ? Failure::refusedForSize : Failure::damaged; }

    // Why the stream stopped short: a limit or stop that ended the reader, how the reader itself
    // ended, or a damaged stream from a reader that ended well.
    Failure whyEnded(Failure otherwise = Failure::damaged)
    {
        if (ended != Failure::none) {
            return ended;
        }
        if (output >= 0) {
            // The stream has bytes the decoder refused: the reader has nothing more to say.
            endChild();
            return otherwise;
        }
        return waitForEnd(otherwise);
    }

    // Waits, within the limits, for the reader to end after its stream ended; `ok` when it
    // ended well.
    Failure waitForEnd(Failure ok)
    {
        int exitStatus = 0;
        waitingSince(Clock::now());
        for (;;) {
            const pid_t done = child > 0 ? ::waitpid(child, &exitStatus, WNOHANG) : -1;
            if (done == child || done < 0) {
                child = -1;
                break;
            }
            const Failure watched = watch();
            if (watched != Failure::none) {
                endChild();
                return watched;
            }
            ::usleep(1000);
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
        return ok;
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
    std::string program;
    FbxProgressCallback progress = nullptr;
    void* progressArgs = nullptr;
    std::uint64_t memoryLimit = 0;
    Clock::time_point nextCheck;
    Clock::time_point lastMove;     // when the reader last handed over bytes or took processor time
    std::uint64_t lastTicks = 0;    // its processor time then
    pid_t child = -1;
    std::string startedPath;  // the file the running reader reads, when it was started ahead
    int output = -1;
    Failure ended = Failure::none;  // a limit or stop that ended the reader
    char buffer[64 * 1024];
    std::size_t bufferStart = 0;
    std::size_t bufferEnd = 0;
    std::string exitText;
    SceneReadOutcome outcome;
    std::unique_ptr<SceneStreamDecoder> decoder;
};

}  // namespace

std::uint64_t FbxReaderLimits::MemoryFor(std::uint64_t availableBytes) const
{
    const std::uint64_t kept = std::max(hostFloor, availableBytes / 4);
    const std::uint64_t reader = availableBytes > kept ? availableBytes - kept : 0;
    return std::min(memoryCap, std::max(readerFloor, reader));
}

std::uint64_t FbxAvailableMemory()
{
    // Nothing known (no /proc): the reader gets its floor.
    return availableMemory().value_or(0);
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
