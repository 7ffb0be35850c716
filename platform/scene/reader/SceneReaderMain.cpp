// The scene reader program: reads one scene file with the Open Asset Import Library, in a
// process of its own so that whatever the library does on a damaged file cannot reach the host,
// and hands the platform scene over as a scene stream.
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "AddressSanitizer.hpp"
#include "AssimpReader.hpp"
#include "SceneReaderProtocol.hpp"
#include "SceneStream.hpp"

#ifdef QB_SCENE_READER_FAULTS
#include "ReaderFaults.hpp"
#endif

namespace {

// Writes to the output descriptor: small pieces gathered, large arrays straight from memory.
class DescriptorSink : public SceneStreamSink {
public:
    explicit DescriptorSink(int descriptor) : descriptor(descriptor) {}

    bool Write(const void* bytes, std::size_t size) override
    {
        if (size >= sizeof buffer) {
            return Flush() && writeAll(bytes, size);
        }
        if (used + size > sizeof buffer && !Flush()) {
            return false;
        }
        std::memcpy(buffer + used, bytes, size);
        used += size;
        return true;
    }

    bool Flush()
    {
        const bool written = writeAll(buffer, used);
        used = 0;
        return written;
    }

private:
    bool writeAll(const void* bytes, std::size_t size)
    {
        const char* next = static_cast<const char*>(bytes);
        while (size > 0) {
            const ssize_t written = ::write(descriptor, next, size);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return false;
            }
            next += written;
            size -= std::size_t(written);
        }
        return true;
    }

    int descriptor;
    char buffer[64 * 1024];
    std::size_t used = 0;
};

// Address space beyond the limit makes allocations fail, which ends the program with its
// out-of-memory code. Under the address sanitizer the process has reserved terabytes of shadow
// memory before main, so there the add-on watches the program's memory instead.
void limitMemory(unsigned long long bytes)
{
#ifndef QB_ADDRESS_SANITIZER
    const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
    setrlimit(RLIMIT_AS, &limit);
#else
    (void)bytes;
#endif
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

[[noreturn]] void outOfMemory() { _exit(scenereader::exitOutOfMemory); }

// A reader whose host has ended (crashed, killed) must not read on: the system kills this process
// when its parent ends. (For a host with threads, it is the end of the thread that started the
// reader: the host's import runs on its one user-interface thread.) A host that ended between
// starting this program and this request is no longer its parent: then this ends now. A stop from
// the terminal (Ctrl-C, a hang-up), which reaches every process of the job, is the host's to answer:
// the reader ends with the host, never before it as if it had crashed.
void endWithHost(pid_t host)
{
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != host) {
        _exit(scenereader::exitHostGone);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        return scenereader::exitUsage;
    }
    endWithHost(pid_t(std::atol(argv[4])));
    const std::string scenePath = argv[1];
    const int descriptor = std::atoi(argv[2]);
    const unsigned long long memoryLimit = std::strtoull(argv[3], nullptr, 10);
    std::set_new_handler(outOfMemory);
    limitMemory(memoryLimit);
#ifdef QB_SCENE_READER_FAULTS
    readerfaults::BeforeReading();
#endif

    FbxManager* manager = FbxManager::Create();
    FbxIOSettings* settings = FbxIOSettings::Create(manager, "IOSRoot");
    FbxScene* scene = FbxScene::Create(manager, "");
    std::unique_ptr<FbxReaderBackend> reader = makeAssimpReader();
    SceneReadOutcome outcome;
    outcome.opened = reader->Open(scenePath.c_str(), settings, outcome.info, outcome.status);
    if (outcome.opened) {
        outcome.read = reader->Read(scene, settings, outcome.status);
    }
    reader.reset();

    DescriptorSink sink(descriptor);
#ifdef QB_SCENE_READER_FAULTS
    readerfaults::FaultySink faulty(sink, memoryLimit);
    const bool written = WriteSceneStream(outcome, outcome.read ? scene : nullptr, faulty) && faulty.Finish(sink);
#else
    const bool written = WriteSceneStream(outcome, outcome.read ? scene : nullptr, sink) && sink.Flush();
#endif
    // The stream ends here, before the process: the add-on takes the scene while this process's
    // memory is given back. Whatever the library left behind goes with the process: no
    // destructors, no leak report.
    ::close(descriptor);
    _exit(written ? scenereader::exitDone : scenereader::exitWriteFailed);
}
