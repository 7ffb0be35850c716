#include "scene/EmbeddedImages.hpp"

#include <vector>

#include "FbxScene.hpp"
#include "IO/File.hpp"
#include "base/FileHelpers.hpp"
#include "base/PathText.hpp"
#include "base/SafeNames.hpp"
#include "base/TextConversion.hpp"
#include "scene/ImportSession.hpp"

namespace {

constexpr int nameNumberLimit = 9999;
constexpr const char* mediaFolderExtension = ".fbm";
constexpr const char* unnamedImage = "embedded";

// The media folder inside `parent`, made when missing and opened once; not open when it cannot be
// written or is a link (which could lead anywhere).
openedFolder mediaFolderIn(IO::Location parent, const std::string& folderName)
{
    if (parent.IsEmpty() || parent.AppendToLocal(IO::Name(folderName.c_str())) != NoError)
        return openedFolder(IO::Location());
    return openedFolder(parent);
}

// The file in the folder that holds the bytes: a newly made one, or a plain file already there
// with these bytes; empty when the folder takes no file.
std::string placeIn(const openedFolder& folder, const std::string& name, const std::string& bytes)
{
    for (int number = 0; number <= nameNumberLimit; ++number) {
        const std::string fileName = number == 0 ? name : numberedFileName(name, number);
        IO::Location file = folder.location();
        if (file.AppendToLocal(IO::Name(fileName.c_str())) != NoError)
            return std::string();
        const GSErrCode made = folder.writeNewFile(fileName, bytes);
        if (made == NoError || (made == IO::ErrAlreadyExists && folder.holdsFile(fileName, bytes)))
            return file.ToUtf8Path();
        if (made != IO::ErrAlreadyExists)
            return std::string();
    }
    return std::string();
}

}  // namespace

std::string extractEmbeddedImage(const importSession& session, const FbxEmbeddedImage& image)
{
    std::string name = safeFileName(pathFileName(image.fileName));
    if (name.empty())
        name = unnamedImage;
    const std::string folderName = safeFileName(pathStem(session.scenePath)) + mediaFolderExtension;
    const std::string sceneFolder = pathDirectory(session.scenePath);
    const std::vector<IO::Location> parents = {utf8ToLocation(sceneFolder.empty() ? "." : sceneFolder.c_str()),
                                               addonDataFolder()};
    for (const IO::Location& parent : parents) {
        const openedFolder folder = mediaFolderIn(parent, folderName);
        if (!folder.isOpen())
            continue;
        const std::string path = placeIn(folder, name, image.content);
        if (!path.empty())
            return path;
    }
    return std::string();
}
