// Copying files in blocks, folders opened once, the add-on data folder and the shell.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CasePrinting.hpp"
#include "IO/File.hpp"
#include "IO/FileFaults.hpp"
#include "ScenovaTestHost.hpp"
#include "base/FileHelpers.hpp"

namespace {

using qbtest::PrintTo;

std::string contentOf(const std::filesystem::path& file)
{
    // Reads in binary mode, so the bytes come back exactly as they are on disk, with no
    // line-ending changes.
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Builds an IO::Location from the path's native text, so every call under test gets the same path
// the filesystem helpers use.
IO::Location at(const std::filesystem::path& path) { return IO::Location(path.c_str()); }

// Whether `run` answers true in a child process whose files may not grow past 10000 bytes.
bool trueWithFilesOfAtMost10000Bytes(const std::function<bool()>& run)
{
    // The fork confines the file-size limit to the child, so the test process itself can still
    // write freely. A failed fork answers false, which makes the test fail instead of pass.
    pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child, so the code under test sees the failure and can react to it.
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and hard limits are both 10000 bytes, so a 20000-byte file cannot be completed.
        rlimit limit{10000, 10000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit skips the exit handlers and test-framework state the child inherits from the
        // parent. Exit code 0 carries a true result from run().
        _exit(run() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only a normal exit with code 0 counts as true. A crash or a death by signal answers false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(CopyFileBlocks, CopiesWholeFilesOfEverySize)
{
    qbtest::TempFolder temp;
    // The sizes cover the empty file, one byte, and one below, at and one above 8192, plus 20000,
    // which spans several such spans.
    for (size_t size : {size_t(0), size_t(1), size_t(8191), size_t(8192), size_t(8193), size_t(20000)}) {
        SCOPED_TRACE(size);
        std::string data;
        for (size_t i = 0; i < size; ++i)
            data.push_back(static_cast<char>(i * 7 + i / 256));
        auto source = qbtest::WriteFile(temp / ("source" + std::to_string(size)), data);
        auto target = temp / ("target" + std::to_string(size));
        EXPECT_EQ(copyToNewFile(at(source), at(target)), NoError);
        EXPECT_EQ(contentOf(target), data);
    }
}

// Whatever has the name stays as it was, and nothing is written where a link leads.
TEST(CopyFileBlocks, NeverWritesThroughANameThatIsTaken)
{
    namespace fs = std::filesystem;
    qbtest::TempFolder temp;
    const auto source = qbtest::WriteFile(temp / "short.png", "new");
    const auto outside = qbtest::WriteFile(temp / "outside" / "kept.png", "outside");
    const auto existing = qbtest::WriteFile(temp / "long.png", std::string(30000, 'o'));
    // Each name below is taken in a different way: a folder, a link to a file outside, and a link
    // to a file that does not exist. Following the last link would create outside/planted.png,
    // which the check at the end rules out.
    fs::create_directory(temp / "folder.png");
    fs::create_symlink(outside, temp / "link.png");
    fs::create_symlink(temp / "outside" / "planted.png", temp / "dangling.png");
    // short.png is the source itself, so copying onto its own name must also be refused.
    for (const char* name : {"long.png", "folder.png", "link.png", "dangling.png", "short.png"}) {
        SCOPED_TRACE(name);
        // Both the copy and the single write must answer IO::ErrAlreadyExists, not a generic
        // error, whatever kind of entry holds the name.
        EXPECT_EQ(copyToNewFile(at(source), at(temp / name)), IO::ErrAlreadyExists);
        EXPECT_EQ(writeNewFile(at(temp / name), "new"), IO::ErrAlreadyExists);
    }
    EXPECT_EQ(contentOf(existing), std::string(30000, 'o'));
    EXPECT_EQ(contentOf(outside), "outside");
    EXPECT_EQ(contentOf(source), "new");
    EXPECT_FALSE(fs::exists(temp / "outside" / "planted.png"));
    EXPECT_TRUE(fs::is_symlink(temp / "dangling.png"));
    // isPlainFile is true only for a regular file reached without a link. Both the symlink to a
    // file and the folder answer false.
    EXPECT_TRUE(isPlainFile(at(existing)));
    EXPECT_FALSE(isPlainFile(at(temp / "link.png")));
    EXPECT_FALSE(isPlainFile(at(temp / "folder.png")));
    fs::create_directory_symlink(temp / "outside", temp / "linked-folder");
    EXPECT_TRUE(isPlainFolder(at(temp / "folder.png")));
    // A folder counts only when it is reached by its own name: a symlink that leads to a real
    // folder is still refused.
    EXPECT_FALSE(isPlainFolder(at(temp / "linked-folder")));
}

TEST(CopyFileBlocks, FailsCleanly)
{
    qbtest::TempFolder temp;
    auto source = qbtest::WriteFile(temp / "texture.png", "pixels");
    // A missing source gives an error before any target file is made.
    EXPECT_NE(copyToNewFile(at(temp / "missing.png"), at(temp / "out.png")), NoError);
    EXPECT_FALSE(std::filesystem::exists(temp / "out.png"));
    EXPECT_NE(copyToNewFile(at(source), at(temp / "no-folder" / "out.png")), NoError);
    std::filesystem::create_directory(temp / "a-folder");
    // Copying fails when the target names a folder that already exists, and again when the source
    // itself is a folder. Neither case may leave out.png behind.
    EXPECT_NE(copyToNewFile(at(source), at(temp / "a-folder")), NoError);
    EXPECT_NE(copyToNewFile(at(temp / "a-folder"), at(temp / "out.png")), NoError);
    EXPECT_FALSE(std::filesystem::exists(temp / "out.png"));
    EXPECT_NE(copyToNewFile(at(source), at(source)), NoError);  // never empties its own source
    EXPECT_EQ(contentOf(source), "pixels");
}

TEST(CopyFileBlocks, AFailedWriteLeavesNoPartialTarget)
{
    qbtest::TempFolder temp;
    auto source = qbtest::WriteFile(temp / "big.png", std::string(20000, 'x'));
    auto target = temp / "copy.png";
    // The third block cannot be written.
    EXPECT_TRUE(trueWithFilesOfAtMost10000Bytes([&] {
        // Both the failure and the absence of the target are checked inside the child, because
        // only there is the size limit in force. The lambda's result becomes the child's exit
        // code.
        return copyToNewFile(at(source), at(target)) != NoError && !std::filesystem::exists(target);
    }));
}

// The file library fails part way: the copy or the write answers false and leaves no file
// behind that could pass for a whole one.
struct ioFaultCase {
    const char* name;
    IO::FileFaults::Operation operation;
    int passes;  // operations of that kind on the target that work first
};

class CopyAndWriteFault : public testing::TestWithParam<ioFaultCase> {
protected:
    // The fault scope is a fixture member, so it is in place for each parameterised case.
    IO::FileFaults::Scope faults;
    qbtest::TempFolder temp;
};

TEST_P(CopyAndWriteFault, AnswersFalseAndLeavesNoTarget)
{
    const ioFaultCase& c = GetParam();
    const auto source = qbtest::WriteFile(temp / "source.png", std::string(20000, 'x'));
    const auto copy = temp / "copy.png";
    // FailAfter lets c.passes operations of the chosen kind on the copy path succeed and then
    // fails the next one with IO::ErrIO. For example, SecondBlockNotWritten lets one write through
    // and fails the second.
    IO::FileFaults::FailAfter(c.operation, c.passes, IO::ErrIO, copy.string());
    // The injected error must come back unchanged, the target must be removed, and the source must
    // be left untouched.
    EXPECT_EQ(copyToNewFile(at(source), at(copy)), IO::ErrIO);
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(contentOf(source), std::string(20000, 'x'));
    // The faults are cleared so that nothing left armed for the copy path affects the write below.
    IO::FileFaults::Clear();

    const auto written = temp / "written.png";
    // One write takes all the bytes.
    IO::FileFaults::FailAfter(c.operation, c.operation == IO::FileFaults::Operation::Write ? 0 : c.passes, IO::ErrIO,
                              written.string());
    EXPECT_EQ(writeNewFile(at(written), std::string(20000, 'y')), IO::ErrIO);
    EXPECT_FALSE(std::filesystem::exists(written));
}

// Four cases run in turn: the target cannot be made, the first write fails, the second write
// fails, and the target cannot be closed. The last argument names each case after
// ioFaultCase::name.
INSTANTIATE_TEST_SUITE_P(
    Faults, CopyAndWriteFault,
    testing::Values(ioFaultCase{"TargetNotMade", IO::FileFaults::Operation::Open, 0},
                    ioFaultCase{"FirstBlockNotWritten", IO::FileFaults::Operation::Write, 0},
                    ioFaultCase{"SecondBlockNotWritten", IO::FileFaults::Operation::Write, 1},
                    ioFaultCase{"TargetNotClosed", IO::FileFaults::Operation::Close, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk without room: the answer says so, and no partial file is left.
TEST(CopyFileBlocks, AFullDiskIsToldApart)
{
    IO::FileFaults::Scope faults;
    qbtest::TempFolder temp;
    const auto source = qbtest::WriteFile(temp / "source.png", std::string(20000, 'x'));
    for (auto operation : {IO::FileFaults::Operation::Write, IO::FileFaults::Operation::Close}) {
        IO::FileFaults::FailNext(operation, IO::ErrDiskFull, 1, (temp / "copy.png").string());
        // A disk-full failure from a write or from the close must come back as IO::ErrDiskFull, so
        // callers can tell it from other errors, and the partial copy must be gone.
        EXPECT_EQ(copyToNewFile(at(source), at(temp / "copy.png")), IO::ErrDiskFull);
        EXPECT_FALSE(std::filesystem::exists(temp / "copy.png"));
    }
}

TEST(CopyFileBlocks, ASourceThatCannotBeReadMakesNoTarget)
{
    IO::FileFaults::Scope faults;
    qbtest::TempFolder temp;
    const auto source = qbtest::WriteFile(temp / "source.png", std::string(20000, 'x'));
    for (auto operation : {IO::FileFaults::Operation::Open, IO::FileFaults::Operation::Read}) {
        // An open fails at once. A read is allowed one success first, so the failure comes after
        // copying has begun, and the target must still not exist afterwards.
        IO::FileFaults::FailAfter(operation, operation == IO::FileFaults::Operation::Read ? 1 : 0, IO::ErrIO,
                                  source.string());
        EXPECT_NE(copyToNewFile(at(source), at(temp / "copy.png")), NoError);
        EXPECT_FALSE(std::filesystem::exists(temp / "copy.png"));
        IO::FileFaults::Clear();
    }
}

// What stands at a folder's name when it is opened once.
struct openingCase {
    const char* name;
    const char* standing;  // "nothing", "folder", "link to a folder", "dangling link", "file"
    bool opens;
};

TEST(OpenedFolder, OpensOnlyAFolderAtItsOwnNameAndMakesOneWhereNothingIs)
{
    namespace fs = std::filesystem;
    const openingCase cases[] = {
        {"nothing: made", "nothing", true},
        {"a folder", "folder", true},
        {"a link to a folder", "link to a folder", false},
        {"a link that leads nowhere", "dangling link", false},
        {"a file", "file", false},
    };
    for (const openingCase& c : cases) {
        SCOPED_TRACE(c.name);
        qbtest::TempFolder temp;
        const fs::path outside = temp / "outside";
        fs::create_directory(outside);
        const fs::path media = temp / "chair.fbm";
        const std::string standing = c.standing;
        if (standing == "folder")
            fs::create_directory(media);
        else if (standing == "link to a folder")
            fs::create_directory_symlink(outside, media);
        else if (standing == "dangling link")
            fs::create_directory_symlink(temp / "nowhere", media);
        else if (standing == "file")
            qbtest::WriteFile(media, "a file");

        // The constructor opens the folder at media, or makes it when nothing stands there. Only
        // the "nothing" and "folder" cases open; links and a file are refused.
        const openedFolder folder(at(media));
        EXPECT_EQ(folder.isOpen(), c.opens);
        // Writing through a folder that did not open must fail too, not fall back to the path.
        EXPECT_EQ(folder.writeNewFile("wood.png", "image") == NoError, c.opens);
        if (c.opens) {
            EXPECT_EQ(contentOf(media / "wood.png"), "image");
        }
        // outside stays empty and nowhere is never created, so neither link was followed, not even
        // the dangling one.
        EXPECT_TRUE(fs::is_empty(outside));
        EXPECT_FALSE(fs::exists(temp / "nowhere"));
        if (standing == "file") {
            EXPECT_EQ(contentOf(media), "a file");
        }
    }
}

// The folder is moved away after it was opened and a link to another user's folder takes its
// name: the files are still made in the folder that was opened.
TEST(OpenedFolder, MakesItsFilesInTheFolderThatWasOpened)
{
    namespace fs = std::filesystem;
    qbtest::TempFolder temp;
    const fs::path media = temp / "chair.fbm";
    const fs::path outside = temp / "outside";
    fs::create_directory(outside);
    const openedFolder folder(at(media));
    ASSERT_TRUE(folder.isOpen());
    // After the rename, the opened folder lives at "moved", and media now leads somewhere else.
    fs::rename(media, temp / "moved");
    fs::create_directory_symlink(outside, media);

    EXPECT_EQ(folder.writeNewFile("wood.png", "image"), NoError);
    EXPECT_EQ(contentOf(temp / "moved" / "wood.png"), "image");
    // holdsFile looks through the same opened folder, so it finds the file at its moved place.
    EXPECT_TRUE(folder.holdsFile("wood.png", "image"));
    EXPECT_TRUE(fs::is_empty(outside));
}

// Names that are taken are never written through, and only a plain file of the folder's own with
// exactly the bytes holds them.
TEST(OpenedFolder, NeverWritesThroughANameThatIsTaken)
{
    namespace fs = std::filesystem;
    qbtest::TempFolder temp;
    const fs::path media = temp / "chair.fbm";
    const fs::path outside = qbtest::WriteFile(temp / "outside" / "kept.png", "image");
    qbtest::WriteFile(media / "same.png", "image");
    qbtest::WriteFile(media / "other.png", "other bytes");
    qbtest::WriteFile(media / "longer.png", "image and more");
    fs::create_directory(media / "folder.png");
    fs::create_symlink(outside, media / "link.png");
    fs::create_symlink(temp / "outside" / "planted.png", media / "dangling.png");
    const openedFolder folder(at(media));
    ASSERT_TRUE(folder.isOpen());
    for (const char* name : {"same.png", "other.png", "longer.png", "folder.png", "link.png", "dangling.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(folder.writeNewFile(name, "new"), IO::ErrAlreadyExists);
        // Only same.png counts as held. longer.png begins with the same bytes but is longer, so a
        // prefix match is not enough. other.png, the folder and both links all answer false.
        EXPECT_EQ(folder.holdsFile(name, "image"), std::string(name) == "same.png");
    }
    // Empty names, dot entries and names with a separator are all refused. A write therefore lands
    // only directly inside the folder, which the check on escaped.png confirms.
    for (const char* name : {"", ".", "..", "../escaped.png", "sub/name.png"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(folder.writeNewFile(name, "new"), NoError);
    }
    EXPECT_EQ(contentOf(outside), "image");
    EXPECT_FALSE(fs::exists(temp / "outside" / "planted.png"));
    EXPECT_FALSE(fs::exists(temp / "escaped.png"));
    // A missing file is not held, even when the expected content is empty.
    EXPECT_FALSE(folder.holdsFile("missing.png", ""));
}

TEST(OpenedFolder, AFailedWriteLeavesNoPartialFile)
{
    qbtest::TempFolder temp;
    const openedFolder folder(at(temp / "chair.fbm"));
    ASSERT_TRUE(folder.isOpen());
    // The same size limit as the copy test, applied to a write through an opened folder: it must
    // fail and leave no big.png.
    EXPECT_TRUE(trueWithFilesOfAtMost10000Bytes([&] {
        return folder.writeNewFile("big.png", std::string(20000, 'x')) != NoError &&
               !std::filesystem::exists(temp / "chair.fbm" / "big.png");
    }));
}

class DataFolder : public testing::Test {
protected:
    scenovatest::attachedHost attached;
};

TEST_F(DataFolder, IsScenovaInsideTheHostsAddOnDataFolderAndIsCreated)
{
    IO::Location folder = addonDataFolder();
    std::filesystem::path path = folder.ToUtf8Path();
    // The folder is named Scenova and sits directly in the host's add-on data folder. The call
    // creates it, and a second call returns an equal location.
    EXPECT_EQ(path.filename(), "Scenova");
    EXPECT_EQ(path.parent_path(), attached.host.AddOnDataFolder(*attached.addOn));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(addonDataFolder(), folder);  // a second call finds it
}

TEST_F(DataFolder, HostWithoutTheFolderGivesAnEmptyLocationAndCreatesNothing)
{
    // The host's environment request fails once, so addonDataFolder answers with an empty location
    // and creates nothing.
    attached.host.FailNext("HostEnvironmentRequest:GSPF", APIERR_GENERAL);
    EXPECT_TRUE(addonDataFolder().IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(attached.host.AddOnDataFolder(*attached.addOn) / "Scenova"));
}

TEST_F(DataFolder, AFolderTheFileSystemRefusesGivesAnEmptyLocation)
{
    IO::FileFaults::Scope faults;
    // Folder creation is refused once. The first call answers with an empty location; the next
    // call creates the folder, so the earlier failure is not remembered.
    IO::FileFaults::FailNext(IO::FileFaults::Operation::CreateFolder, IO::ErrAccessDenied);
    EXPECT_TRUE(addonDataFolder().IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(attached.host.AddOnDataFolder(*attached.addOn) / "Scenova"));
    EXPECT_FALSE(addonDataFolder().IsEmpty());  // made on the next call
}

TEST_F(DataFolder, ShellOpensTheTextItIsGiven)
{
    // The text is handed over as given, whether it is a web address or a Windows path. The host
    // records both calls in order.
    openWithShell("https://example.com/scenova");
    openWithShell("C:\\models\\readme.txt");
    EXPECT_EQ(attached.host.Shell().opened,
              (std::vector<std::string>{"https://example.com/scenova", "C:\\models\\readme.txt"}));
}

}  // namespace

namespace {

// What may stand at a scene's path: only a regular file that opens is a scene to read.
TEST(ReadableSceneFile, IsARegularFileThatOpens)
{
    qbtest::TempFolder temp;
    const auto scene = qbtest::WriteFile(temp / "scene.obj", "v 0 0 0\n");
    const auto empty = qbtest::WriteFile(temp / "empty.obj", "");
    std::filesystem::create_directory(temp / "folder.obj");
    // Each case stands for a different kind of entry. There is a named pipe, a link to the
    // /dev/null device, and a link to a regular file, which is followed and counts as readable.
    // There is also a path that runs through a file and a file with no permissions at all.
    ASSERT_EQ(mkfifo((temp / "pipe.obj").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", temp / "device.obj");
    std::filesystem::create_symlink(scene, temp / "link.obj");
    std::filesystem::create_symlink(temp / "gone.obj", temp / "dangling.obj");
    const auto locked = qbtest::WriteFile(temp / "locked.obj", "v 0 0 0\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    // When the process runs as the super-user, the locked file still opens, so its expectation
    // flips.
    const bool locksHold = geteuid() != 0;  // the super-user opens every file

    const struct {
        std::filesystem::path path;
        bool readable;
    } cases[] = {
        {scene, true},
        {empty, true},
        {temp / "link.obj", true},
        {temp / "folder.obj", false},
        {temp / "pipe.obj", false},
        {temp / "device.obj", false},
        {temp / "dangling.obj", false},
        {temp / "missing.obj", false},
        {temp / "scene.obj" / "inside.obj", false},
        {locked, !locksHold},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isReadableSceneFile(at(c.path)), c.readable) << c.path;
    // An empty location is never readable.
    EXPECT_FALSE(isReadableSceneFile(IO::Location()));
}

}  // namespace
