// A run that is stopped (Ctrl-C, SIGTERM, SIGHUP) tidies up and says so: its folder in TMPDIR is
// gone, "hostsim: interrupted" is the last line on standard error, and it ends with 128 + the
// signal. A part being saved when the stop comes is saved whole, and nothing of the save is left
// beside it; the reader program does not outlive hostsim. Each case sends a real signal to a
// hostsim that waits for something real: a script or a scene's material library that is a pipe no
// one writes to, or the lock of the library's folder, which the test holds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "CasePrinting.hpp"
#include "HostsimUser.hpp"

namespace clitest {
namespace {

using qbtest::PrintTo;

struct StopCase {
    const char* what;
    int signal;
    int exitCode;
};

const StopCase stopCases[] = {
    {"CtrlC", SIGINT, 130},
    {"Terminate", SIGTERM, 143},
    {"HangUp", SIGHUP, 129},
};

// A named pipe in the folder: whoever opens it to read waits until someone opens it to write.
fs::path Pipe(const fs::path& folder, const std::string& name)
{
    const fs::path pipe = folder / name;
    if (mkfifo(pipe.c_str(), 0644) != 0)
        throw std::runtime_error("cannot make the pipe " + pipe.string());
    return pipe;
}

void ExpectStopped(const StartedHostsim::End& end, int exitCode)
{
    EXPECT_EQ(end.signal, 0) << "a signal ended hostsim\n" << end.errors;
    EXPECT_EQ(end.exitCode, exitCode) << end.errors << end.output;
    EXPECT_EQ(LastLine(end.errors), "hostsim: interrupted") << end.errors;
}

class HostsimStopped : public testing::TestWithParam<StopCase> {};

// The script comes through a pipe (as `--script <(...)` hands one over) that nothing writes to: the
// run has made its folder and waits for its script.
TEST_P(HostsimStopped, RemovesItsFolderSaysSoAndEndsWith128PlusTheSignal)
{
    HostsimUser user;
    const fs::path script = Pipe(user.Folder(), "script.json");
    const std::unique_ptr<StartedHostsim> run =
        user.Start("run " + Quoted(qbtest::TestAddOnPath("HostTestAddOn")) + " --script " + Quoted(script));
    ASSERT_TRUE(WaitFor([&] { return !fs::is_empty(user.Tmp()); })) << "no run folder was made";
    run->Signal(GetParam().signal);
    const StartedHostsim::End end = run->Wait();
    ExpectStopped(end, GetParam().exitCode);
    EXPECT_EQ(end.errors, "hostsim: interrupted\n");
    EXPECT_TRUE(fs::is_empty(user.Tmp())) << "the run's folder was left";
}

INSTANTIATE_TEST_SUITE_P(Signals, HostsimStopped, testing::ValuesIn(stopCases),
                         [](const auto& info) { return std::string(info.param.what); });

// Holds a folder's lock as another save of a part into it would: a save waits for it before it puts
// its part in place.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd < 0 || flock(fd, LOCK_EX) != 0)
            throw std::runtime_error("cannot lock " + folder.string());
    }
    ~FolderLock() { Release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    void Release()
    {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }

private:
    int fd;
};

// The names in the folder that begin with a dot: what a save leaves of itself.
std::vector<std::string> HiddenIn(const fs::path& folder)
{
    std::vector<std::string> hidden;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().front() == '.')
            hidden.push_back(entry.path().filename().string());
    return hidden;
}

// The stop comes while the part is written in its staging folder or waits there to be put in place:
// it waits for the save, which puts the whole part in place and removes what was its own.
TEST(HostsimStoppedWhileSaving, WaitsForTheSaveAndLeavesTheWholePartAndNothingOfTheSave)
{
    HostsimUser user;
    const fs::path library = user.Folder() / "library";
    // Where Scenova saves the cube's part, "cube": in a sub-folder named by the scene, in its own.
    const fs::path folder = library / "Scenova" / "cube";
    fs::create_directories(folder);
    FolderLock lock(folder);
    const std::unique_ptr<StartedHostsim> run = user.Start("import " + Quoted(Cube()) + " --library " + Quoted(library));
    ASSERT_TRUE(WaitFor([&] { return !HiddenIn(folder).empty(); })) << "the save never began";
    run->Signal(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(run->Running()) << "the stop did not wait for the save";
    lock.Release();
    ExpectStopped(run->Wait(), 143);
    EXPECT_TRUE(fs::is_regular_file(folder / "cube" / "libpartdata.xml"));
    EXPECT_TRUE(fs::is_regular_file(folder / "cube" / "scripts" / "3d.gdl"));
    EXPECT_EQ(HiddenIn(folder), std::vector<std::string>());
    EXPECT_TRUE(fs::is_empty(user.Tmp())) << "the run's folder was left";
}

// The scene's material library is a pipe that nothing writes to: the reader program waits for it.
// A stop ends hostsim, and the reader with it: sent to hostsim alone, or to the whole job as Ctrl-C
// on a terminal, which the reader leaves to hostsim (it does not end as if it had crashed).
struct ReaderStopCase {
    const char* what;
    bool toTheJob;
};

const ReaderStopCase readerStopCases[] = {{"ToHostsim", false}, {"ToTheJob", true}};

class HostsimStoppedWhileReading : public testing::TestWithParam<ReaderStopCase> {};

TEST_P(HostsimStoppedWhileReading, TheReaderEndsWithHostsim)
{
    HostsimUser user;
    Pipe(user.Folder(), "looks.mtl");
    const fs::path scene =
        qbtest::WriteFile(user.Folder() / "scene.obj", "mtllib looks.mtl\no Cube\nv 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n");
    const std::unique_ptr<StartedHostsim> run = user.Start("import " + Quoted(scene));
    std::vector<pid_t> readers;
    ASSERT_TRUE(WaitFor([&] { return !(readers = ChildrenOf(run->Pid())).empty(); })) << "no reader was started";
    GetParam().toTheJob ? run->SignalJob(SIGINT) : run->Signal(SIGINT);
    const StartedHostsim::End end = run->Wait();
    ExpectStopped(end, 130);
    EXPECT_EQ(end.output.find("crashed"), std::string::npos) << end.output;
    for (pid_t reader : readers)
        EXPECT_TRUE(WaitFor([reader] { return HasEnded(reader); }, 10)) << "the reader " << reader << " outlived hostsim";
    EXPECT_TRUE(fs::is_empty(user.Tmp())) << "the run's folder was left";
}

INSTANTIATE_TEST_SUITE_P(Signals, HostsimStoppedWhileReading, testing::ValuesIn(readerStopCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace clitest
