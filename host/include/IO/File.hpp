// Files and folders of the host's InputOutput library.
#pragma once
#include <cstdio>
#include "IO/Location.hpp"

namespace IO {

// Error answers of the InputOutput library.
constexpr GSErrCode ErrFileNotFound = static_cast<GSErrCode>(0x81010301);
constexpr GSErrCode ErrAccessDenied = static_cast<GSErrCode>(0x81010302);
constexpr GSErrCode ErrIO = static_cast<GSErrCode>(0x81010303);
constexpr GSErrCode ErrAlreadyExists = static_cast<GSErrCode>(0x81010304);
constexpr GSErrCode ErrNotOpen = static_cast<GSErrCode>(0x81010305);
constexpr GSErrCode ErrDiskFull = static_cast<GSErrCode>(0x81010306);

class GS_EXPORT File {
public:
    enum OnNotFound { Fail = 0, Create = 1 };
    // WriteNewMode makes the file and opens it for writing in one step: it answers ErrAlreadyExists
    // when anything (a file, a folder, a link, even one that leads nowhere) has the name, and
    // never writes through a link.
    enum OpenMode { ReadMode, WriteMode, ReadWriteMode, WriteEmptyMode, WriteNewMode };

    explicit File(const Location& location, OnNotFound onNotFound = Fail);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    GSErrCode GetStatus() const { return status; }
    bool IsReadable() const;
    bool IsWriteable() const;

    GSErrCode Open(OpenMode mode);
    // Reads up to `size` bytes; `read` (when given) answers how many came.
    GSErrCode ReadBin(char* buffer, GSSize size, GSSize* read = nullptr);
    GSErrCode WriteBin(const char* buffer, GSSize size);
    GSErrCode GetDataLength(UInt64* length) const;
    GSErrCode Close();

private:
    Location location;
    GSErrCode status = NoError;
    std::FILE* handle = nullptr;
};

class GS_EXPORT Folder {
public:
    enum OnNotFound { Fail = 0, Create = 1 };
    explicit Folder(const Location& location, OnNotFound onNotFound = Fail);
    GSErrCode GetStatus() const { return status; }
    bool IsWriteable() const;
    const Location& GetLocation() const { return location; }

private:
    Location location;
    GSErrCode status = NoError;
};

namespace FileSystem {
// 0 when made, ErrAlreadyExists when a folder is already there, another error otherwise.
GS_EXPORT GSErrCode CreateFolder(const Location& location);
GS_EXPORT bool Exists(const Location& location);
GS_EXPORT bool IsFolder(const Location& location);
GS_EXPORT GSErrCode Copy(const Location& from, const Location& to);
GS_EXPORT GSErrCode Delete(const Location& location);
}  // namespace FileSystem

}  // namespace IO
