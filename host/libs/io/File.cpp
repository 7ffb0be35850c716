/*
 * Wraps files and folders at a location using std::filesystem, stdio and POSIX calls, and maps
 * failures to GSErrCode values. Constructors check the location once and record a status that Open
 * and the access checks consult. Before each open, read, write, close, folder creation, copy or
 * delete, the code asks FileFaults::Take whether a test queued an error for that operation and
 * path. When one is returned, it is answered instead of doing the operation, except that Close
 * still releases its handle.
 */
#include "IO/File.hpp"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "FileFaultTaking.hpp"
#include "HostAPI/HostErrors.h"

namespace fs = std::filesystem;

namespace IO {
namespace {

using FileFaults::Operation;

GSErrCode InjectedFault(Operation operation, const Location& location)
{
    return FileFaults::Take(operation, location.ToUtf8Path());
}

fs::path ToFsPath(const Location& location) { return fs::u8path(location.ToUtf8Path()); }

// Unlisted errors become ErrIO; EDQUOT maps to ErrDiskFull, like ENOSPC.
GSErrCode FromErrno(int error)
{
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return ErrFileNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return ErrAccessDenied;
        case EEXIST:
            return ErrAlreadyExists;
        case ENOSPC:
        case EDQUOT:
            return ErrDiskFull;
        default:
            return ErrIO;
    }
}

// Makes the file, failing when anything has its name; a link at the name is not followed.
std::FILE* OpenNew(const fs::path& path)
{
    // O_EXCL makes the call fail with EEXIST when the name is taken, which FromErrno turns into
    // ErrAlreadyExists. The mode 0644 is further cut by the process umask.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return nullptr;
    std::FILE* handle = ::fdopen(descriptor, "wb");
    if (handle == nullptr) {
        // On a failed fdopen the file just made is removed, and errno is restored so the caller
        // maps the fdopen error rather than one from close or unlink.
        const int error = errno;
        ::close(descriptor);
        ::unlink(path.c_str());
        errno = error;
    }
    return handle;
}

}  // namespace

File::File(const Location& location, OnNotFound onNotFound) : location(location)
{
    std::error_code ec;
    fs::path path = ToFsPath(location);
    if (location.IsEmpty()) {
        status = ErrFileNotFound;
    } else if (fs::is_directory(path, ec)) {
        status = ErrAccessDenied;
    } else if (!fs::exists(path, ec)) {
        if (onNotFound == Create) {
            if (GSErrCode injected = InjectedFault(Operation::Open, location); injected != NoError) {
                status = injected;
                return;
            }
            // Create makes an empty file and closes it at once; Open opens it later.
            std::FILE* made = std::fopen(path.c_str(), "wb");
            status = made == nullptr ? FromErrno(errno) : NoError;
            if (made != nullptr)
                std::fclose(made);
        } else {
            status = ErrFileNotFound;
        }
    }
}

File::~File() { Close(); }

bool File::IsReadable() const
{
    if (status != NoError)
        return false;
    fs::path path = ToFsPath(location);
    std::error_code ec;
    return fs::is_regular_file(path, ec) && ::access(path.c_str(), R_OK) == 0;
}

bool File::IsWriteable() const
{
    if (status != NoError)
        return false;
    return ::access(ToFsPath(location).c_str(), W_OK) == 0;
}

GSErrCode File::Open(OpenMode mode)
{
    // A new file is made by the opening, which alone tells whether the name is free.
    if (status != NoError && mode != WriteNewMode)
        return status;
    // Closing first means reopening a File never leaves the earlier stdio handle open.
    Close();
    if (GSErrCode injected = InjectedFault(Operation::Open, location); injected != NoError)
        return injected;
    if (mode == WriteNewMode) {
        handle = OpenNew(ToFsPath(location));
        if (handle == nullptr)
            return FromErrno(errno);
        // A new file made here also clears a failed status from construction, so later status
        // checks pass.
        status = NoError;
        return NoError;
    }
    const char* how = "rb";
    switch (mode) {
        case ReadMode: how = "rb"; break;
        // Both write modes use r+b, which needs an existing file and keeps its contents; only
        // WriteEmptyMode truncates or creates.
        case WriteMode: how = "r+b"; break;
        case ReadWriteMode: how = "r+b"; break;
        case WriteEmptyMode: how = "wb"; break;
        case WriteNewMode: break;
    }
    handle = std::fopen(ToFsPath(location).c_str(), how);
    return handle == nullptr ? FromErrno(errno) : NoError;
}

GSErrCode File::ReadBin(char* buffer, GSSize size, GSSize* read)
{
    if (handle == nullptr)
        return ErrNotOpen;
    if (size < 0 || (buffer == nullptr && size > 0))
        return APIERR_BADPARS;
    if (GSErrCode injected = InjectedFault(Operation::Read, location); injected != NoError) {
        if (read != nullptr)
            *read = 0;
        return injected;
    }
    size_t got = std::fread(buffer, 1, static_cast<size_t>(size), handle);
    if (read != nullptr)
        *read = static_cast<GSSize>(got);
    // A short read with a stream error is ErrIO. Reaching the end is NoError when read reports the
    // count and ErrIO when it is absent: asking 100 bytes with 40 left gives *read = 40 and
    // NoError.
    if (got < static_cast<size_t>(size))
        return std::ferror(handle) ? ErrIO : (read != nullptr ? NoError : ErrIO);
    return NoError;
}

GSErrCode File::WriteBin(const char* buffer, GSSize size)
{
    if (handle == nullptr)
        return ErrNotOpen;
    if (size < 0 || (buffer == nullptr && size > 0))
        return APIERR_BADPARS;
    if (GSErrCode injected = InjectedFault(Operation::Write, location); injected != NoError)
        return injected;
    return std::fwrite(buffer, 1, static_cast<size_t>(size), handle) == static_cast<size_t>(size) ? NoError
                                                                                                 : FromErrno(errno);
}

GSErrCode File::GetDataLength(UInt64* length) const
{
    if (length == nullptr)
        return APIERR_BADPARS;
    std::error_code ec;
    // The size is read by path, not through the open handle, and any error counts as
    // ErrFileNotFound.
    auto size = fs::file_size(ToFsPath(location), ec);
    if (ec)
        return ErrFileNotFound;
    *length = size;
    return NoError;
}

GSErrCode File::Close()
{
    if (handle == nullptr)
        return NoError;
    // A failing close still lets the handle go, as the system's close does.
    const GSErrCode injected = InjectedFault(Operation::Close, location);
    int result = std::fclose(handle);
    handle = nullptr;
    // An injected error is answered in place of the fclose result.
    if (injected != NoError)
        return injected;
    return result == 0 ? NoError : FromErrno(errno);
}

Folder::Folder(const Location& location, OnNotFound onNotFound) : location(location)
{
    std::error_code ec;
    fs::path path = ToFsPath(location);
    if (location.IsEmpty()) {
        status = ErrFileNotFound;
    } else if (fs::is_directory(path, ec)) {
        status = NoError;
    } else if (fs::exists(path, ec)) {
        // A file at the path, rather than a folder, is refused as ErrAccessDenied.
        status = ErrAccessDenied;
    } else if (onNotFound == Create) {
        if (GSErrCode injected = InjectedFault(Operation::CreateFolder, location); injected != NoError) {
            status = injected;
            return;
        }
        fs::create_directories(path, ec);
        status = ec ? FromErrno(ec.value()) : NoError;
    } else {
        status = ErrFileNotFound;
    }
}

bool Folder::IsWriteable() const
{
    // Adding entries to a folder needs both write and search permission.
    return status == NoError && ::access(ToFsPath(location).c_str(), W_OK | X_OK) == 0;
}

namespace FileSystem {

GSErrCode CreateFolder(const Location& location)
{
    if (location.IsEmpty())
        return APIERR_BADPARS;
    fs::path path = ToFsPath(location);
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return ErrAlreadyExists;
    if (!fs::exists(path, ec)) {
        if (GSErrCode injected = InjectedFault(Operation::CreateFolder, location); injected != NoError)
            return injected;
        // create_directory makes only the last component, so a missing parent fails with its error
        // in ec.
        if (fs::create_directory(path, ec))
            return NoError;
    }
    // Another process may have made the folder since the looks above.
    std::error_code lookError;
    if (fs::is_directory(path, lookError))
        return ErrAlreadyExists;
    // Arriving here with no error or with file_exists means a non-folder has the name, answered as
    // ErrAccessDenied; a regular file present from the start takes this path with an empty ec.
    return !ec || ec == std::errc::file_exists ? ErrAccessDenied : FromErrno(ec.value());
}

bool Exists(const Location& location)
{
    std::error_code ec;
    return !location.IsEmpty() && fs::exists(ToFsPath(location), ec);
}

bool IsFolder(const Location& location)
{
    std::error_code ec;
    return !location.IsEmpty() && fs::is_directory(ToFsPath(location), ec);
}

GSErrCode Copy(const Location& from, const Location& to)
{
    // The fault is looked up by the destination path, and an existing destination is overwritten.
    if (GSErrCode injected = InjectedFault(Operation::Copy, to); injected != NoError)
        return injected;
    std::error_code ec;
    fs::copy_file(ToFsPath(from), ToFsPath(to), fs::copy_options::overwrite_existing, ec);
    return ec ? FromErrno(ec.value()) : NoError;
}

GSErrCode Delete(const Location& location)
{
    if (GSErrCode injected = InjectedFault(Operation::Delete, location); injected != NoError)
        return injected;
    std::error_code ec;
    if (!fs::remove(ToFsPath(location), ec))
        return ec ? FromErrno(ec.value()) : ErrFileNotFound;
    return NoError;
}

}  // namespace FileSystem
}  // namespace IO
