#include "base/FileHelpers.hpp"

#include <algorithm>
#include <filesystem>
#include <limits>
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
    const GSErrCode closed = output.Close();
    if (result == NoError)
        result = closed;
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

bool readWholeFile(const IO::Location& file, std::string& bytes)
{
    IO::File input(file, IO::File::Fail);
    UInt64 length = 0;
    if (input.Open(IO::File::ReadMode) != NoError || input.GetDataLength(&length) != NoError ||
        length > UInt64(std::numeric_limits<GSSize>::max()))
        return false;
    bytes.assign(static_cast<size_t>(length), '\0');
    GSSize read = 0;
    const bool complete = length == 0 || (input.ReadBin(bytes.data(), static_cast<GSSize>(length), &read) == NoError &&
                                          static_cast<UInt64>(read) == length);
    input.Close();
    return complete;
}

GSErrCode writeNewFile(const IO::Location& file, std::string_view bytes)
{
    return writeNew(file, [&](IO::File& output) {
        return bytes.empty() ? NoError : output.WriteBin(bytes.data(), static_cast<GSSize>(bytes.size()));
    });
}

namespace {

std::filesystem::file_status statusWithoutLinks(const IO::Location& location)
{
    std::error_code error;
    return location.IsEmpty() ? std::filesystem::file_status()
                              : std::filesystem::symlink_status(std::filesystem::path(location.ToUtf8Path()), error);
}

}  // namespace

bool isPlainFile(const IO::Location& file) { return std::filesystem::is_regular_file(statusWithoutLinks(file)); }

bool isPlainFolder(const IO::Location& folder) { return std::filesystem::is_directory(statusWithoutLinks(folder)); }

bool fileHolds(const IO::Location& file, std::string_view bytes)
{
    std::string content;
    return readWholeFile(file, content) && content == bytes;
}

IO::Location addonDataFolder()
{
    Int32 folderId = HostFolder_AddOnData;
    IO::Location folder;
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
