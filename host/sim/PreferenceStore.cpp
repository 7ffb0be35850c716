/*
 * Keeps each add-on's preference block as one file named after its key in the store's folder: a
 * 16-byte header holding the sign, version, platform sign and data length, then the data. Read
 * takes in the whole file and answers nothing for a missing file, a wrong sign or a length that
 * disagrees with the bytes; only a file that cannot be read sets *failure. Write builds the same
 * layout, puts it in a fresh, uniquely named temporary file beside the target, and renames that
 * over the target. The temporary file is removed on any failure. Remove deletes the file and
 * ignores errors.
 */
#include "PreferenceStore.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "UnbrokenWork.hpp"
#include "UserFolders.hpp"

namespace sim {
namespace {

// File layout: "QBPF", int32 version, uint16 platform sign, uint16 0, int32 size, then the bytes.
constexpr char Magic[4] = {'Q', 'B', 'P', 'F'};
// Sign at offset 0, version at 4, platform sign at 8, two zero bytes at 10, size at 12; the data
// starts at 16.
constexpr size_t HeaderSize = 16;

// Makes a new file "<file>.<random>.tmp" beside the file, never through a name that is taken; the
// descriptor, or -1 with errno.
int CreateUniqueFile(const std::filesystem::path& file, std::filesystem::path& made)
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device random;
    // With O_EXCL, open fails with EEXIST when the name is taken, so only that error tries another
    // suffix; any other error, or 100 taken names in a row, answers -1.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix = ".";
        for (int i = 0; i < 12; ++i)
            suffix += digits[random() % 36];
        made = file;
        made += suffix + ".tmp";
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, const std::string& bytes)
{
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A write interrupted by a signal is retried, and a short write goes on from where it
        // stopped; zero or any other error answers false.
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// Reads the whole file; empty when it was read or is not there, else why it cannot be read.
std::string ReadFile(const std::filesystem::path& file, std::string& bytes)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? std::string() : file.string() + ": " + std::strerror(errno);
    struct stat status {};
    std::string why;
    if (::fstat(fd, &status) != 0)
        why = file.string() + ": " + std::strerror(errno);
    else if (S_ISDIR(status.st_mode))
        why = file.string() + ": is a folder, not a preferences file";
    char chunk[65536];
    while (why.empty()) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            why = file.string() + ": " + std::strerror(errno);
        if (count <= 0)
            break;
        bytes.append(chunk, static_cast<size_t>(count));
    }
    ::close(fd);
    return why;
}

}  // namespace

std::filesystem::path PreferenceStore::DefaultFolder()
{
    const std::filesystem::path config = HostConfigFolder();
    // An empty configuration folder gives an empty path, which Write refuses with "there is no
    // preferences folder".
    return config.empty() ? config : config / "preferences";
}

std::filesystem::path PreferenceStore::PathOf(const std::string& key) const { return folder / (key + ".prefs"); }

std::optional<StoredPreferences> PreferenceStore::Read(const std::string& key, std::string* failure) const
{
    std::string bytes;
    if (std::string why = ReadFile(PathOf(key), bytes); !why.empty()) {
        if (failure != nullptr)
            *failure = std::move(why);
        return std::nullopt;
    }
    // A file shorter than the header or with the wrong sign counts as damaged, with no failure
    // reported.
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), Magic, 4) != 0)
        return std::nullopt;
    StoredPreferences block;
    Int32 size = 0;
    // The fields are copied in the machine's own byte order, the same way Write stores them.
    std::memcpy(&block.version, bytes.data() + 4, 4);
    std::memcpy(&block.platformSign, bytes.data() + 8, 2);
    std::memcpy(&size, bytes.data() + 12, 4);
    // The stored size must match the bytes after the header exactly: a 26-byte file needs size 10,
    // so trailing or missing bytes count as damage.
    if (size < 0 || static_cast<size_t>(size) != bytes.size() - HeaderSize)
        return std::nullopt;
    block.data.assign(bytes.begin() + HeaderSize, bytes.end());
    return block;
}

bool PreferenceStore::Write(const std::string& key, const StoredPreferences& block, std::string* failure) const
{
    auto fail = [&](const std::string& why) {
        if (failure != nullptr)
            *failure = why;
        return false;
    };
    if (folder.empty())
        return fail("there is no preferences folder");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Checked apart from create_directories, which makes nothing when the folder already exists;
    // this also catches a file standing in the folder's place.
    if (!std::filesystem::is_directory(folder, ec))
        return fail(folder.string() + ": the folder cannot be made" + (ec ? ": " + ec.message() : std::string()));
    char header[HeaderSize] = {};
    std::memcpy(header, Magic, 4);
    Int32 size = static_cast<Int32>(block.data.size());
    std::memcpy(header + 4, &block.version, 4);
    std::memcpy(header + 8, &block.platformSign, 2);
    std::memcpy(header + 12, &size, 4);
    std::string bytes(header, HeaderSize);
    bytes.append(block.data.begin(), block.data.end());

    const UnbrokenWork work;  // a stop leaves no temporary file beside the preferences
    const std::filesystem::path target = PathOf(key);
    std::filesystem::path temporary;
    const int fd = CreateUniqueFile(target, temporary);
    if (fd < 0)
        return fail(target.string() + ": no temporary file can be made beside it: " + std::strerror(errno));
    const bool written = WriteAll(fd, bytes);
    // errno is saved before close can change it, so the failure names the write's error when
    // writing failed, else the close's.
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        const int err = written ? errno : writeError;
        std::filesystem::remove(temporary, ec);
        return fail(temporary.string() + ": " + std::strerror(err));
    }
    // The rename replaces the target in one step, so a reader finds either the old file or the
    // whole new one.
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return fail(target.string() + ": " + ec.message());
    }
    return true;
}

void PreferenceStore::Remove(const std::string& key) const
{
    std::error_code ec;
    std::filesystem::remove(PathOf(key), ec);
}

}  // namespace sim
