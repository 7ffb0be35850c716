#include "base/FileHelpers.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "HostAPI/HostAPI.h"
#include "HostAPI/Shell.h"
#include "IO/File.hpp"

namespace {

constexpr GSSize copyBlockSize = 8192;

// Copies source's bytes into the open target in blocks; false at the first short read or failed write.
bool copyBlocks(IO::File& source, IO::File& target, UInt64 length)
{
    std::vector<char> block(copyBlockSize);
    UInt64 offset = 0;
    while (offset < length) {
        GSSize size = static_cast<GSSize>(std::min<UInt64>(copyBlockSize, length - offset));
        GSSize read = 0;
        if (source.ReadBin(block.data(), size, &read) != NoError || read != size)
            return false;
        if (target.WriteBin(block.data(), size) != NoError)
            return false;
        offset += static_cast<UInt64>(size);
    }
    return true;
}

// Opens the target to be written from its start. A file that the opening made and could then not
// open is removed again: no empty file is left to pass for a written one.
bool openForWriting(IO::File& output, const IO::Location& target, bool existedBefore)
{
    if (output.Open(IO::File::WriteEmptyMode) == NoError)
        return true;
    if (!existedBefore)
        IO::FileSystem::Delete(target);
    return false;
}

}  // namespace

bool copyFileBlocks(const IO::Location& source, const IO::Location& target)
{
    if (source == target)
        return false;  // writing would empty the source first
    IO::File input(source, IO::File::Fail);
    if (input.Open(IO::File::ReadMode) != NoError)
        return false;
    UInt64 length = 0;
    if (input.GetDataLength(&length) != NoError)
        return false;

    const bool targetExisted = IO::FileSystem::Exists(target);
    IO::File output(target, IO::File::Create);
    if (!openForWriting(output, target, targetExisted))
        return false;
    bool copied = copyBlocks(input, output, length);
    copied = output.Close() == NoError && copied;
    input.Close();
    if (!copied)
        IO::FileSystem::Delete(target);
    return copied;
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

bool writeWholeFile(const IO::Location& file, std::string_view bytes)
{
    const bool fileExisted = IO::FileSystem::Exists(file);
    IO::File output(file, IO::File::Create);
    if (!openForWriting(output, file, fileExisted))
        return false;
    bool written = bytes.empty() || output.WriteBin(bytes.data(), static_cast<GSSize>(bytes.size())) == NoError;
    written = output.Close() == NoError && written;
    if (!written)
        IO::FileSystem::Delete(file);
    return written;
}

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
