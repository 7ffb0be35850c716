#include "StopSignals.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

#include "UnbrokenWork.hpp"

namespace hostsim {
namespace {

namespace fs = std::filesystem;

constexpr int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler touches: lock-free, so safe in a handler.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> noted{0};
std::atomic<int> pipeWriteEnd{-1};

extern "C" void NoteStop(int signal)
{
    const int savedErrno = errno;
    noted.store(signal);
    const unsigned char number = static_cast<unsigned char>(signal);
    // The pipe never blocks the handler: a full pipe has a stop in it already.
    [[maybe_unused]] const ssize_t written = ::write(pipeWriteEnd.load(), &number, 1);
    errno = savedErrno;
}

struct StopState {
    std::mutex mutex;
    fs::path folder;
    bool stopping = false;
    bool runEnded = false;  // the run ended before a stop came: its exit code stands
};

// Never destroyed: a stop may come while the process ends.
StopState& State()
{
    static StopState* state = new StopState;
    return *state;
}

[[noreturn]] void Stop(int signal)
{
    sim::HoldOffUnbrokenWork();
    fs::path folder;
    {
        std::lock_guard lock(State().mutex);
        folder = State().folder;
    }
    // What was printed goes out, and nothing is printed after the stop's line.
    flockfile(stdout);
    std::fflush(stdout);
    flockfile(stderr);
    // The run may still make files in its folder meanwhile: removed until it is gone.
    std::error_code error;
    for (int attempt = 0; attempt < 100 && !folder.empty() && fs::exists(fs::symlink_status(folder, error)); ++attempt)
        fs::remove_all(folder, error);
    std::fputs("hostsim: interrupted\n", stderr);
    std::fflush(stderr);
    ::_exit(128 + signal);
}

void ServeStops(int readEnd)
{
    unsigned char number = 0;
    while (::read(readEnd, &number, 1) != 1)
        if (errno != EINTR)
            return;
    {
        std::lock_guard lock(State().mutex);
        if (State().runEnded)
            return;
        State().stopping = true;
    }
    Stop(number);
}

}  // namespace

void StopOnSignals()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;  // the signals keep their default: they end the process
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
    try {
        std::thread(ServeStops, ends[0]).detach();
    } catch (const std::system_error&) {
        ::close(ends[0]);
        ::close(ends[1]);
        return;
    }
    pipeWriteEnd.store(ends[1]);
    for (int signal : stopSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction handling {};
        handling.sa_handler = NoteStop;
        handling.sa_flags = SA_RESTART;
        sigemptyset(&handling.sa_mask);
        for (int other : stopSignals)
            sigaddset(&handling.sa_mask, other);
        ::sigaction(signal, &handling, nullptr);
    }
}

void RemoveOnStop(const fs::path& folder)
{
    std::lock_guard lock(State().mutex);
    State().folder = folder;
}

int EndUnlessStopped(int exitCode)
{
    std::unique_lock lock(State().mutex);
    if (State().stopping || noted.load() != 0) {
        lock.unlock();
        for (;;)
            ::pause();  // the stop ends the process
    }
    State().runEnded = true;
    return exitCode;
}

}  // namespace hostsim
