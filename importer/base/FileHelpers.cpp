/*
 * Makes and checks files for the importer. New files made through the file library are removed
 * again when they are not written whole, and kinds of path are judged without following a final
 * link. An openedFolder opens its folder once and then makes or compares files by plain name
 * relative to that descriptor, so every later call works in the folder that was checked. Other
 * helpers find the add-on's data folder and test whether a scene file opens.
 */
#include "base/FileHelpers.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "HostAPI/HostAPI.h"
#include "HostAPI/Shell.h"
#include "IO/File.hpp"

namespace {

constexpr GSSize copyBlockSize = 8192;

// Copies source's bytes into the open target in blocks; the first failed read or write answers.
GSErrCode copyBlocks(IO::File& source, IO::File& target, UInt64 length)
{
    std::vector<char> block(copyBlockSize);
    UInt64 offset = 0;
    while (offset < length) {
        GSSize size = static_cast<GSSize>(std::min<UInt64>(copyBlockSize, length - offset));
        GSSize read = 0;
        // A read that returns fewer bytes than asked counts as an I/O error, since length was
        // measured beforehand.
        if (source.ReadBin(block.data(), size, &read) != NoError || read != size)
            return IO::ErrIO;
        if (const GSErrCode written = target.WriteBin(block.data(), size); written != NoError)
            return written;
        offset += static_cast<UInt64>(size);
    }
    return NoError;
}

// Makes the file, lets `fill` write it and closes it; a file that was made and then not written
// whole is removed again.
template <typename Fill>
GSErrCode writeNew(const IO::Location& file, Fill fill)
{
    IO::File output(file);
    if (const GSErrCode opened = output.Open(IO::File::WriteNewMode); opened != NoError)
        return opened;
    GSErrCode result = fill(output);
    // Close runs even after a failed fill, and its error is returned only when filling succeeded,
    // so the first failure wins.
    const GSErrCode closed = output.Close();
    if (result == NoError)
        result = closed;
    // Reached only after WriteNewMode opened the file, so the file deleted is the one made here.
    if (result != NoError)
        IO::FileSystem::Delete(file);
    return result;
}

}  // namespace

GSErrCode copyToNewFile(const IO::Location& source, const IO::Location& target)
{
    IO::File input(source, IO::File::Fail);
    UInt64 length = 0;
    if (const GSErrCode opened = input.Open(IO::File::ReadMode); opened != NoError)
        return opened;
    if (const GSErrCode measured = input.GetDataLength(&length); measured != NoError)
        return measured;
    return writeNew(target, [&](IO::File& output) { return copyBlocks(input, output, length); });
}

GSErrCode writeNewFile(const IO::Location& file, std::string_view bytes)
{
    return writeNew(file, [&](IO::File& output) {
        // Empty input skips the write and leaves an empty new file.
        return bytes.empty() ? NoError : output.WriteBin(bytes.data(), static_cast<GSSize>(bytes.size()));
    });
}

namespace {

std::filesystem::file_status statusWithoutLinks(const IO::Location& location)
{
    std::error_code error;
    // An empty location or a failed lookup gives a status that is neither a regular file nor a
    // folder, so both checks answer false; a link is reported as a link, not as its target.
    return location.IsEmpty() ? std::filesystem::file_status()
                              : std::filesystem::symlink_status(std::filesystem::path(location.ToUtf8Path()), error);
}

}  // namespace

bool isPlainFile(const IO::Location& file) { return std::filesystem::is_regular_file(statusWithoutLinks(file)); }

bool isPlainFolder(const IO::Location& folder) { return std::filesystem::is_directory(statusWithoutLinks(folder)); }

namespace {

// The file library's answer for a system error.
GSErrCode errorOf(int error)
{
    switch (error) {
        case EEXIST: return IO::ErrAlreadyExists;
        case ENOSPC:
        case EDQUOT: return IO::ErrDiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return IO::ErrAccessDenied;
        case ENOENT: return IO::ErrFileNotFound;
        default: return IO::ErrIO;
    }
}

// A plain name that stays inside the folder it is made in.
bool isPlainName(const std::string& name)
{
    // Rejecting every slash and the dot names keeps a name from reaching outside the opened folder
    // or into a subfolder.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

GSErrCode writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // An interrupted write is retried, and a write of zero bytes is treated as EIO so the loop
        // cannot spin.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return errorOf(written < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return NoError;
}

}  // namespace

openedFolder::openedFolder(const IO::Location& location) : at(location)
{
    if (location.IsEmpty())
        return;
    const std::string path = location.ToUtf8Path();
    ::mkdir(path.c_str(), 0777);  // nothing is made where anything stands
    // O_NOFOLLOW refuses a link as the last part of the path, and O_DIRECTORY refuses anything but
    // a folder, whatever mkdir found there.
    descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // What was opened is a folder that the import may write in.
    struct stat opened {};
    // Write permission is checked on the opened descriptor itself; on failure the descriptor is
    // closed and set to -1, which the destructor skips.
    if (::fstat(descriptor, &opened) != 0 || !S_ISDIR(opened.st_mode) || ::faccessat(descriptor, ".", W_OK, 0) != 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

openedFolder::openedFolder(openedFolder&& other) noexcept : at(other.at), descriptor(other.descriptor)
{
    // The moved-from object gives up the descriptor, so only one destructor closes it.
    other.descriptor = -1;
}

openedFolder::~openedFolder()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

GSErrCode openedFolder::writeNewFile(const std::string& name, std::string_view bytes) const
{
    if (!isOpen() || !isPlainName(name))
        return IO::ErrIO;
    // O_EXCL makes an existing name fail with EEXIST, returned as ErrAlreadyExists, so nothing
    // already there is overwritten.
    const int file = ::openat(descriptor, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0)
        return errorOf(errno);
    GSErrCode result = writeAll(file, bytes);
    if (::close(file) != 0 && result == NoError)
        result = errorOf(errno);
    // Removes only a file this call created, since O_EXCL ensured it was new.
    if (result != NoError)
        ::unlinkat(descriptor, name.c_str(), 0);
    return result;
}

bool openedFolder::holdsFile(const std::string& name, std::string_view bytes) const
{
    if (!isOpen() || !isPlainName(name))
        return false;
    // O_NONBLOCK keeps the open of a pipe from waiting for a writer; the fstat check below then
    // turns down anything but a regular file of exactly the expected size before reading.
    const int file = ::openat(descriptor, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat held {};
    if (::fstat(file, &held) != 0 || !S_ISREG(held.st_mode) || static_cast<size_t>(held.st_size) != bytes.size()) {
        ::close(file);
        return false;
    }
    std::string content(bytes.size(), '\0');
    size_t got = 0;
    while (got < content.size()) {
        const ssize_t read = ::read(file, content.data() + got, content.size() - got);
        if (read < 0 && errno == EINTR)
            continue;
        // End of file or an error stops reading; got then falls short and the comparison fails.
        if (read <= 0)
            break;
        got += static_cast<size_t>(read);
    }
    const bool same = got == bytes.size() && content == bytes;
    ::close(file);
    return same;
}

IO::Location addonDataFolder()
{
    Int32 folderId = HostFolder_AddOnData;
    IO::Location folder;
    // An empty location tells callers there is no data folder, and the add-on's own subfolder is
    // made when it is missing.
    if (HostEnvironmentRequest(FourCC("GSPF"), &folderId, &folder) != NoError || folder.IsEmpty())
        return IO::Location();
    folder.AppendToLocal(IO::Name("Scenova"));
    if (!IO::FileSystem::IsFolder(folder) && IO::FileSystem::CreateFolder(folder) != NoError)
        return IO::Location();
    return folder;
}

void openWithShell(const char* target) { WinShellOpen(target != nullptr ? target : ""); }

bool isReadableSceneFile(const IO::Location& file)
{
    IO::File scene(file);
    if (!scene.IsReadable())
        return false;
    // A regular file: opening it does not wait on a writer.
    if (scene.Open(IO::File::ReadMode) != NoError)
        return false;
    scene.Close();
    return true;
}
