/*
 * Brings each texture of the scene into the part's folder. It finds the source file, asking the
 * user for a replacement when needed, then copies it, registers the copy as a picture and names it
 * for the script. resolveTextureFile tries the path as given, then beside the scene, then
 * case-blind matches, then folder mappings learned earlier, and finally a file dialog. A chosen
 * replacement lets rememberTextureFolder record a mapping that later textures use, and the
 * session's noToAll flag stops further questions.
 */
#include "TextureFiles.hpp"

#include "DG/DG.h"
#include "GdlText.hpp"
#include "IO/File.hpp"
#include "PictureRegistration.hpp"
#include "TextureTargets.hpp"
#include "TexturePathLookup.hpp"
#include "base/PathText.hpp"
#include "base/SafeNames.hpp"
#include "base/TextConversion.hpp"
#include "scene/ImportSession.hpp"
#include "scene/SessionReport.hpp"

namespace {

// Only Yes and No to All are named; any other answer, No included, takes the default branch.
enum replacementAnswer : short { answerYes = 1, answerNoToAll = 3 };

bool fileExists(const std::string& path) { return IO::File(utf8ToLocation(path.c_str())).IsReadable(); }

short askForReplacement(const std::string& path)
{
    const std::string message = "Texture file can not be found:\n\"" + path + "\"\n \nDo you want to find a replacement file?";
    return DGAlert(-3, "Scenova - WARNING", utf8ToUniString(message.c_str()), "", "Yes", "No", "No to All");
}

void reportTextureNotLoaded(const importSession& session, const textureRecord& texture)
{
    reportMessage(session, msgWarning, "TEXTURE - can not load file: %s (maybe wrong image format for ArchiCad?)",
                  texture.sourcePath.c_str());
}

void reportCopyFailed(const importSession& session, const textureRecord& texture, GSErrCode error)
{
    // Only a full disk gets its own message, as an error; every other copy failure becomes the
    // load warning.
    if (error == IO::ErrDiskFull)
        reportMessage(session, msgError, "TEXTURE - can not copy file: %s (the disk is full)", texture.sourcePath.c_str());
    else
        reportTextureNotLoaded(session, texture);
}

// The copy in the part's folder, registered; empty when there is none.
IO::Location placeTexture(const importSession& session, textureTargets& targets, const textureRecord& texture)
{
    // The copy's name is what the script's texture definition can name as it is.
    const std::string own = safeFileName(gdlStringText(pathFileName(texture.sourcePath)));
    // The source must be readable and both names must carry an image extension, or nothing is
    // copied.
    if (!isCopyableImage(texture.sourcePath, own)) {
        reportTextureNotLoaded(session, texture);
        return IO::Location();
    }
    const textureTargets::placement placed = targets.place(texture.sourcePath, own);
    if (placed.copy.IsEmpty()) {
        reportCopyFailed(session, texture, placed.error);
        return IO::Location();
    }
    // A refused copy is removed only when placed.written is set.
    if (!registerPicture(placed.copy)) {
        if (placed.written)
            targets.remove(placed.copy);
        reportTextureNotLoaded(session, texture);
        return IO::Location();
    }
    return placed.copy;
}

}  // namespace

void copyTextureFile(importSession& session, textureTargets& targets, Int32 textureIndex)
{
    std::vector<textureRecord>& textures = session.data.textures;
    if (textureIndex < 0 || size_t(textureIndex) >= textures.size())
        return;
    textureRecord& texture = textures[size_t(textureIndex)];
    // Cleared first, so a texture that cannot be found or placed ends with an empty location.
    texture.libraryLocation = IO::Location();
    if (resolveTextureFile(session, pathDirectory(session.scenePath), texture))
        texture.libraryLocation = placeTexture(session, targets, texture);
    // The GDL name is set even when no file was placed and is unique per index: texture 3 gets
    // text_3.
    texture.gdlName = "text_" + std::to_string(textureIndex);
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
    // The bare file name beside the scene is tried only when there is a scene folder, since an
    // empty one would give a path starting with a backslash.
    if (!sceneFolder.empty())
        candidates.push_back(sceneFolder + "\\" + pathFileName(texture.sourcePath));
    for (const std::string& candidate : candidates) {
        const std::string found = fileExists(candidate) ? candidate : findFileIgnoringCase(candidate);
        if (!found.empty() && fileExists(found)) {
            texture.sourcePath = found;
            return true;
        }
    }
    // Once noToAll is set, later textures skip both the mappings and the question.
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
            // Cancelling the dialog or picking an unreadable file counts as not found.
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
        // A prefix must be shorter than the path and match its start without regard to case. With
        // prefix C:\old and path C:\Old\wood.jpg, the rest is \wood.jpg.
        if (prefix.size() >= path.size() || !sameTextIgnoringCase(path.substr(0, prefix.size()), prefix))
            continue;
        std::string rest = path.substr(prefix.size());
        for (char& c : rest)
            if (c == '/')
                c = '\\';
        const std::string candidate = session.textureFolderTo[e] + rest;
        // The first mapping whose prefix matches decides; later mappings are not tried.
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
    // The dialog opens at the missing file's name and filters by the same extensions that copies
    // must have.
    if (DGGetOpenFile(&chosen, 1, &imageFiles, &start, utf8ToUniString(("Replacement for: " + fileName).c_str()), 1))
        return chosen;
    return IO::Location();
}

void rememberTextureFolder(importSession& session, std::string oldPath, std::string newPath)
{
    std::string a = pathFileName(oldPath);
    std::string b = pathFileName(newPath);
    bool matched = false;
    // Strips equal trailing names from both paths. Old C:\a\tex\wood.jpg and new D:\b\tex\wood.jpg
    // leave C:\a and D:\b, which become a mapping.
    while (!a.empty() && !b.empty() && sameTextIgnoringCase(a, b)) {
        oldPath = pathDirectory(oldPath);
        newPath = pathDirectory(newPath);
        a = pathFileName(oldPath);
        b = pathFileName(newPath);
        matched = true;
    }
    // Nothing is stored unless at least the file names matched and both remaining folders are
    // non-empty.
    if (matched && !oldPath.empty() && !newPath.empty()) {
        session.textureFolderFrom.push_back(oldPath);
        session.textureFolderTo.push_back(newPath);
    }
}
