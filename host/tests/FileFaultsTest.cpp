// The file library's failure injection: each kind of operation fails on demand with the error
// asked for, only on the locations asked for, once per fault, and changes nothing on the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "CasePrinting.hpp"
#include "IO/File.hpp"
#include "IO/FileFaults.hpp"
#include "QbTesting.hpp"

namespace {

using qbtest::PrintTo;
using IO::FileFaults::Operation;
namespace fs = std::filesystem;

// Reads the file's bytes unchanged, in binary mode, into a string for comparing with the expected
// content.
std::string FaultTestContent(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The operation on the folder "work" of a test folder that holds the file "old.txt" ("old").
struct OperationCase {
    const char* name;
    Operation operation;
    // Returns the operation's error code, which the test compares with NoError or the injected
    // error.
    std::function<GSErrCode(const fs::path& work)> run;
    // What the disk shows afterwards, failed or not.
    std::function<void(const fs::path& work, bool failed)> check;
};

IO::Location FaultTestLocation(const fs::path& path) { return IO::Location(path.c_str()); }

// Each step returns its error at once, so a fault injected into Create, Open, WriteBin or Close
// becomes the result of the run. Both the Write and the Close cases use it.
GSErrCode WriteNew(const fs::path& work)
{
    IO::File file(FaultTestLocation(work / "new.txt"), IO::File::Create);
    if (file.GetStatus() != NoError)
        return file.GetStatus();
    if (GSErrCode err = file.Open(IO::File::WriteEmptyMode); err != NoError)
        return err;
    if (GSErrCode err = file.WriteBin("new", 3); err != NoError)
        return err;
    return file.Close();
}

// Creating through the IO::File and IO::Folder constructors counts as Open and CreateFolder, as
// the MakeAMissing cases show.
const OperationCase OperationCases[] = {
    {"OpenToRead", Operation::Open,
     [](const fs::path& work) {
         IO::File file(FaultTestLocation(work / "old.txt"));
         return file.Open(IO::File::ReadMode);
     },
     [](const fs::path& work, bool) { EXPECT_EQ(FaultTestContent(work / "old.txt"), "old"); }},
    {"MakeAMissingFile", Operation::Open,
     [](const fs::path& work) { return IO::File(FaultTestLocation(work / "new.txt"), IO::File::Create).GetStatus(); },
     [](const fs::path& work, bool failed) { EXPECT_EQ(fs::exists(work / "new.txt"), !failed); }},
    {"Read", Operation::Read,
     [](const fs::path& work) {
         IO::File file(FaultTestLocation(work / "old.txt"));
         file.Open(IO::File::ReadMode);
         char buffer[4] = {};
         // Preset to 7 so the check sees that ReadBin itself sets the count: 3 on success, 0 when
         // the read fails.
         GSSize read = 7;
         GSErrCode err = file.ReadBin(buffer, 3, &read);
         EXPECT_EQ(read, err == NoError ? 3 : 0);
         return err;
     },
     [](const fs::path& work, bool) { EXPECT_EQ(FaultTestContent(work / "old.txt"), "old"); }},
    {"Write", Operation::Write, WriteNew,
     [](const fs::path& work, bool failed) { EXPECT_EQ(FaultTestContent(work / "new.txt"), failed ? "" : "new"); }},
    {"Close", Operation::Close, WriteNew,
     // The bytes were handed over before the close failed.
     [](const fs::path& work, bool) { EXPECT_EQ(FaultTestContent(work / "new.txt"), "new"); }},
    {"CreateFolder", Operation::CreateFolder,
     [](const fs::path& work) { return IO::FileSystem::CreateFolder(FaultTestLocation(work / "sub")); },
     [](const fs::path& work, bool failed) { EXPECT_EQ(fs::is_directory(work / "sub"), !failed); }},
    {"MakeAMissingFolder", Operation::CreateFolder,
     [](const fs::path& work) { return IO::Folder(FaultTestLocation(work / "a/b"), IO::Folder::Create).GetStatus(); },
     [](const fs::path& work, bool failed) { EXPECT_EQ(fs::is_directory(work / "a/b"), !failed); }},
    {"Copy", Operation::Copy,
     [](const fs::path& work) { return IO::FileSystem::Copy(FaultTestLocation(work / "old.txt"), FaultTestLocation(work / "copy.txt")); },
     [](const fs::path& work, bool failed) { EXPECT_EQ(fs::exists(work / "copy.txt"), !failed); }},
    {"Delete", Operation::Delete, [](const fs::path& work) { return IO::FileSystem::Delete(FaultTestLocation(work / "old.txt")); },
     [](const fs::path& work, bool failed) { EXPECT_EQ(fs::exists(work / "old.txt"), failed); }},
};

// The Scope member clears whatever faults a case leaves pending, as the last test shows, so one
// case cannot fail another.
class FileFault : public testing::TestWithParam<OperationCase> {
protected:
    IO::FileFaults::Scope faults;
    qbtest::TempFolder temp;

    // Each phase gets its own folder holding old.txt with "old", so every run starts from the same
    // disk state.
    fs::path Work(const char* name)
    {
        const fs::path work = temp / name;
        fs::create_directories(work);
        qbtest::WriteFile(work / "old.txt", "old");
        return work;
    }
};

TEST_P(FileFault, FailsOnceWithTheErrorAskedForAndOnlyWhereAsked)
{
    const OperationCase& c = GetParam();
    // A fault for another place is not taken.
    IO::FileFaults::FailNext(c.operation, IO::ErrAccessDenied, 1, "elsewhere");
    const fs::path untouched = Work("first");
    EXPECT_EQ(c.run(untouched), NoError);
    c.check(untouched, false);
    EXPECT_EQ(IO::FileFaults::Pending(), 1);
    IO::FileFaults::Clear();

    // This one is aimed at "second", which the failing folder's path contains. The run must return
    // exactly ErrIO and use the fault up.
    IO::FileFaults::FailNext(c.operation, IO::ErrIO, 1, "second");
    const fs::path failing = Work("second");
    EXPECT_EQ(c.run(failing), IO::ErrIO);
    c.check(failing, true);
    EXPECT_EQ(IO::FileFaults::Pending(), 0);

    // Taken once: the same operation again works.
    const fs::path again = Work("third");
    EXPECT_EQ(c.run(again), NoError);
    c.check(again, false);
}

INSTANTIATE_TEST_SUITE_P(Operations, FileFault, testing::ValuesIn(OperationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two ErrAccessDenied faults plus one ErrIO make 3 pending; they are taken in the order queued.
TEST(FileFaults, FaultsOfAKindAreTakenInTurnAndTheScopeClearsTheRest)
{
    qbtest::TempFolder temp;
    {
        IO::FileFaults::Scope faults;
        IO::FileFaults::FailNext(Operation::CreateFolder, IO::ErrAccessDenied, 2);
        IO::FileFaults::FailNext(Operation::CreateFolder, IO::ErrIO);
        EXPECT_EQ(IO::FileFaults::Pending(), 3);
        EXPECT_EQ(IO::FileSystem::CreateFolder(FaultTestLocation(temp / "x")), IO::ErrAccessDenied);
        EXPECT_EQ(IO::FileSystem::CreateFolder(FaultTestLocation(temp / "x")), IO::ErrAccessDenied);
        EXPECT_EQ(IO::FileFaults::Pending(), 1);
    }
    // The scope cleared the remaining ErrIO. "x" was never made, because both earlier attempts
    // failed, so this call makes it.
    EXPECT_EQ(IO::FileFaults::Pending(), 0);
    EXPECT_EQ(IO::FileSystem::CreateFolder(FaultTestLocation(temp / "x")), NoError);

    IO::FileFaults::Scope faults;
    // Two CreateFolder calls pass, the third fails and the fourth, on the same path, works, so the
    // fault fires once.
    IO::FileFaults::FailAfter(Operation::CreateFolder, 2, IO::ErrIO);
    EXPECT_EQ(IO::FileSystem::CreateFolder(FaultTestLocation(temp / "y1")), NoError);
    EXPECT_EQ(IO::FileSystem::CreateFolder(FaultTestLocation(temp / "y2")), NoError);
    EXPECT_EQ(IO::FileSystem::CreateFolder(FaultTestLocation(temp / "y3")), IO::ErrIO);
    EXPECT_EQ(IO::FileSystem::CreateFolder(FaultTestLocation(temp / "y3")), NoError);
}

}  // namespace
