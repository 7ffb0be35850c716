#include "TextureFiles.hpp"

#include "DG/DG.h"
#include "GdlText.hpp"
#include "IO/File.hpp"
#include "PictureRegistration.hpp"
#include "TexturePathLookup.hpp"
#include "base/FileHelpers.hpp"
#include "base/PathText.hpp"
#include "base/SafeNames.hpp"
#include "base/TextConversion.hpp"
#include "scene/ImportSession.hpp"
#include "scene/SessionReport.hpp"

namespace {

enum replacementAnswer : short { answerYes = 1, answerNoToAll = 3 };

bool fileExists(const std::string& path) { return IO::File(utf8ToLocation(path.c_str())).IsReadable(); }

short askForReplacement(const std::string& path)
{
    const std::string message = "Texture file can not be found:\n\"" + path + "\"\n \nDo you want to find a replacement file?";
    return DGAlert(-3, "Scenova - WARNING", utf8ToUniString(message.c_str()), "", "Yes", "No", "No to All");
}

// An earlier texture of the list was copied under that name from another file.
bool takenByOtherFile(const std::vector<textureRecord>& textures, Int32 textureIndex, const std::string& name)
{
    const textureRecord& texture = textures[size_t(textureIndex)];
    for (Int32 j = 0; j < textureIndex; ++j) {
        const textureRecord& earlier = textures[size_t(j)];
        if (earlier.libraryLocation.IsEmpty() || earlier.sourcePath == texture.sourcePath)
            continue;
        if (sameTextIgnoringCase(pathFileName(earlier.libraryLocation.ToUtf8Path()), name))
            return true;
    }
    return false;
}

void reportTextureNotLoaded(const importSession& session, const textureRecord& texture)
{
    reportMessage(session, msgWarning, "TEXTURE - can not load file: %s (maybe wrong image format for ArchiCad?)",
                  texture.sourcePath.c_str());
}

// The folder holds a file or folder of that name (without regard to case) that is not a copy of
// the source.
bool holdsOtherFile(const IO::Location& folder, const std::string& name, const std::string& sourcePath)
{
    IO::Location target = folder;
    if (target.AppendToLocal(IO::Name(name.c_str())) != NoError)
        return true;
    const std::string existing = findFileIgnoringCase(target.ToUtf8Path());
    if (existing.empty())
        return IO::FileSystem::Exists(target);
    std::string source;
    return !readWholeFile(utf8ToLocation(sourcePath.c_str()), source) || !fileHolds(utf8ToLocation(existing.c_str()), source);
}

}  // namespace

void copyTextureFile(importSession& session, const IO::Location& targetFolder, Int32 textureIndex)
{
    std::vector<textureRecord>& textures = session.data.textures;
    if (textureIndex < 0 || size_t(textureIndex) >= textures.size())
        return;
    textureRecord& texture = textures[size_t(textureIndex)];
    texture.libraryLocation = IO::Location();
    if (resolveTextureFile(session, pathDirectory(session.scenePath), texture)) {
        IO::Location copy = targetFolder;
        const std::string name = textureTargetName(session, targetFolder, textureIndex);
        if (isCopyableImage(texture.sourcePath, name) && copy.AppendToLocal(IO::Name(name.c_str())) == NoError)
            texture.libraryLocation = copy;
        else
            reportTextureNotLoaded(session, texture);
    }
    texture.gdlName = "text_" + std::to_string(textureIndex);
}

void placeTextureFiles(importSession& session)
{
    for (textureRecord& texture : session.data.textures) {
        if (texture.libraryLocation.IsEmpty())
            continue;
        IO::Location folder = texture.libraryLocation;
        IO::Name name;
        IO::Location copied;
        if (folder.GetLastLocalName(&name) != NoError || folder.DeleteLastLocalName() != NoError ||
            !registerFileAsLibraryPart(folder, texture.sourcePath, name.ToUtf8(), copied)) {
            texture.libraryLocation = IO::Location();
            reportTextureNotLoaded(session, texture);
        }
    }
}

bool resolveTextureFile(importSession& session, const std::string& sceneFolder, textureRecord& texture)
{
    if (fileExists(texture.sourcePath))
        return true;
    const std::string besideScene = sceneFolder + "\\" + texture.sourcePath;
    if (fileExists(besideScene)) {
        texture.sourcePath = besideScene;
        return true;
    }
    // As on the system the scene was made on: names match without regard to case, and a file
    // moved with the scene is found beside it.
    std::vector<std::string> candidates = {texture.sourcePath, besideScene};
    if (!sceneFolder.empty())
        candidates.push_back(sceneFolder + "\\" + pathFileName(texture.sourcePath));
    for (const std::string& candidate : candidates) {
        const std::string found = fileExists(candidate) ? candidate : findFileIgnoringCase(candidate);
        if (!found.empty() && fileExists(found)) {
            texture.sourcePath = found;
            return true;
        }
    }
    if (session.noToAll)
        return false;
    const std::string remembered = applyTextureFolder(session, texture.sourcePath);
    if (!remembered.empty()) {
        texture.sourcePath = remembered;
        return true;
    }
    switch (askForReplacement(texture.sourcePath)) {
        case answerYes: {
            const IO::Location chosen = browseReplacementTexture(texture.sourcePath);
            if (chosen.IsEmpty() || !IO::File(chosen).IsReadable())
                return false;
            const std::string newPath = uniStringToUtf8(locationToPath(chosen));
            rememberTextureFolder(session, texture.sourcePath, newPath);
            texture.sourcePath = newPath;
            return true;
        }
        case answerNoToAll:
            session.noToAll = 1;
            return false;
        default:
            return true;  // "No": the copy fails and is reported
    }
}

std::string applyTextureFolder(const importSession& session, const std::string& path)
{
    for (size_t e = 0; e < session.textureFolderFrom.size() && e < session.textureFolderTo.size(); ++e) {
        // Names match without regard to case, as in the other texture lookups.
        const std::string& prefix = session.textureFolderFrom[e];
        if (prefix.size() >= path.size() || !sameTextIgnoringCase(path.substr(0, prefix.size()), prefix))
            continue;
        std::string rest = path.substr(prefix.size());
        for (char& c : rest)
            if (c == '/')
                c = '\\';
        const std::string candidate = session.textureFolderTo[e] + rest;
        return fileExists(candidate) ? candidate : findFileIgnoringCase(candidate);
    }
    return std::string();
}

IO::Location browseReplacementTexture(const std::string& path)
{
    const std::string fileName = pathFileName(path);
    const DGTypePopupItem imageFiles{"Image files", imageFileExtensions, FourCC("IMG ")};
    const IO::Location start = utf8ToLocation(fileName.c_str());
    IO::Location chosen;
    if (DGGetOpenFile(&chosen, 1, &imageFiles, &start, utf8ToUniString(("Replacement for: " + fileName).c_str()), 1))
        return chosen;
    return IO::Location();
}

void rememberTextureFolder(importSession& session, std::string oldPath, std::string newPath)
{
    std::string a = pathFileName(oldPath);
    std::string b = pathFileName(newPath);
    bool matched = false;
    while (!a.empty() && !b.empty() && sameTextIgnoringCase(a, b)) {
        oldPath = pathDirectory(oldPath);
        newPath = pathDirectory(newPath);
        a = pathFileName(oldPath);
        b = pathFileName(newPath);
        matched = true;
    }
    if (matched && !oldPath.empty() && !newPath.empty()) {
        session.textureFolderFrom.push_back(oldPath);
        session.textureFolderTo.push_back(newPath);
    }
}

std::string textureTargetName(const importSession& session, const IO::Location& targetFolder, Int32 textureIndex)
{
    const std::vector<textureRecord>& textures = session.data.textures;
    const std::string& sourcePath = textures[size_t(textureIndex)].sourcePath;
    // The copy's name is what the script's texture definition can name as it is.
    const std::string own = safeFileName(gdlStringText(pathFileName(sourcePath)));
    std::string name = own;
    for (Int32 number = 1; takenByOtherFile(textures, textureIndex, name) || holdsOtherFile(targetFolder, name, sourcePath);
         ++number)
        name = numberedFileName(own, number);
    return name;
}
