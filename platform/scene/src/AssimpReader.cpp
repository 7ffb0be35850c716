/*
 * Puts the Open Asset Import Library behind the platform's reader interface. Open checks the file
 * header, reads the scene into a library importer and fills in the file info. When the file's
 * content names another format than its extension, it reads the bytes from memory as that format.
 * For OBJ files it records the material libraries' illumination models while reading. For FBX
 * files it reads the file's own shading models when the library leaves some out. Read must follow
 * a successful Open. It builds the platform scene, sets axes, original up axis and unit per
 * format, and then frees the library's scene.
 */
#include "AssimpReader.hpp"

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/material.h>
#include <assimp/metadata.h>
#include <assimp/scene.h>

#include <fstream>
#include <iterator>
#include <string>

#include "AssimpSceneBuilder.hpp"
#include "FbxShadingModels.hpp"
#include "MtlIllumination.hpp"
#include "SceneReaderProcess.hpp"
#include "FileHeader.hpp"

namespace {

// The library states an FBX material's shading model only when it is Phong. (The material it
// makes up for geometry without one is not the file's.)
bool someMaterialWithoutShadingModel(const aiScene& scene)
{
    for (unsigned index = 0; index < scene.mNumMaterials; ++index) {
        const aiMaterial& material = *scene.mMaterials[index];
        int model = 0;
        // The library's default material is skipped, so geometry without material alone does not
        // start a second read of the file.
        if (material.Get(AI_MATKEY_SHADING_MODEL, model) != AI_SUCCESS && !isLibraryDefault(material)) {
            return true;
        }
    }
    return false;
}

// The format hint for reading from memory; an unknown format gives an empty hint.
const char* extensionOf(SceneFormat format)
{
    switch (format) {
        case SceneFormat::fbx: return "fbx";
        case SceneFormat::obj: return "obj";
        case SceneFormat::threeDs: return "3ds";
        case SceneFormat::dae: return "dae";
        case SceneFormat::dxf: return "dxf";
        case SceneFormat::unknown: break;
    }
    return "";
}

// "7.4.0"
std::string versionText(const int version[3])
{
    return std::to_string(version[0]) + "." + std::to_string(version[1]) + "." + std::to_string(version[2]);
}

bool isTextFormat(SceneFormat format) { return format == SceneFormat::obj || format == SceneFormat::dxf; }

// A number from the scene's metadata, whatever its stored type.
bool metadataNumber(const aiScene& scene, const char* key, double& value)
{
    const aiMetadata* metadata = scene.mMetaData;
    if (!metadata) {
        return false;
    }
    // Only the first entry with the key counts. A stored type other than the four below reports
    // failure and leaves value unchanged.
    for (unsigned index = 0; index < metadata->mNumProperties; ++index) {
        if (metadata->mKeys[index] != aiString(key)) {
            continue;
        }
        const aiMetadataEntry& entry = metadata->mValues[index];
        switch (entry.mType) {
            case AI_INT32: value = *static_cast<const int32_t*>(entry.mData); return true;
            case AI_UINT64: value = double(*static_cast<const uint64_t*>(entry.mData)); return true;
            case AI_FLOAT: value = *static_cast<const float*>(entry.mData); return true;
            case AI_DOUBLE: value = *static_cast<const double*>(entry.mData); return true;
            default: return false;
        }
    }
    return false;
}

// FBX files state their axes and unit; the library leaves the data as the file has it.
void setFbxGlobalSettings(const aiScene& source, FbxGlobalSettings& settings)
{
    // Each value keeps this default when the metadata lacks its key or stores it in an unread
    // type.
    double up = 1, upSign = 1, front = 2, frontSign = 1, coord = 0, coordSign = 1;
    metadataNumber(source, "UpAxis", up);
    metadataNumber(source, "UpAxisSign", upSign);
    metadataNumber(source, "FrontAxis", front);
    metadataNumber(source, "FrontAxisSign", frontSign);
    metadataNumber(source, "CoordAxis", coord);
    metadataNumber(source, "CoordAxisSign", coordSign);
    // Any non-negative value, zero included, counts as a positive sign.
    auto sign = [](double value) { return value < 0 ? -1 : 1; };
    const FbxAxisSystem stated({int(up), sign(upSign)}, {int(front), sign(frontSign)}, {int(coord), sign(coordSign)});
    // Axes that do not make a valid system fall back to Y up, right-handed.
    settings.SetAxisSystem(stated.IsValid() ? stated : FbxAxisSystem(FbxAxisSystem::eYUpRightHanded));

    double originalUp = -1;
    // Falls back to the stated up axis. A value outside 0 to 2, or none at all, gives -1.
    if (!metadataNumber(source, "OriginalUpAxis", originalUp)) {
        metadataNumber(source, "UpAxis", originalUp);
    }
    settings.SetOriginalUpAxis(originalUp >= 0 && originalUp <= 2 ? int(originalUp) : -1);

    double unitScale = 1.0;
    metadataNumber(source, "UnitScaleFactor", unitScale);
    // A missing factor keeps 1.0. A zero or negative one falls back to centimetres.
    settings.SetSystemUnit(unitScale > 0.0 ? FbxSystemUnit(unitScale) : FbxSystemUnit::cm);
}

// State runs from Open to Read: the path, the header, the shading sources gathered while reading,
// and the importer that owns the scene until Read releases it.
class AssimpReader : public FbxReaderBackend {
public:
    bool Open(const char* path, FbxIOSettings*, FbxFileInfo& info, FbxStatus& status) override
    {
        filePath = path;
        header = readFileHeader(filePath);
        // The FBX flag and version are filled in before any check, so the caller has them even
        // when Open fails.
        info.isFbx = header.isFbx;
        std::copy(header.version, header.version + 3, info.version);
        if (!header.readable) {
            status.SetCode(FbxStatus::eFailure, "The file cannot be opened");
            return false;
        }
        if (header.format == SceneFormat::unknown) {
            status.SetCode(FbxStatus::eInvalidFile, "The file is of no supported format (FBX, OBJ, 3DS, DAE, DXF)");
            return false;
        }
        if (isTextFormat(header.format) && header.hasNulBytes) {
            status.SetCode(FbxStatus::eInvalidFile, "The file is not a text file");
            return false;
        }
        if (header.colladaContent && header.format != SceneFormat::dae) {
            status.SetCode(FbxStatus::eInvalidFile, "The file holds a COLLADA document but is not named .dae");
            return false;
        }
        if (header.bigEndian) {
            // The library takes every number of a binary FBX file as little-endian, so it reads
            // none of such a file (or misreads it).
            status.SetCode(olderThanFbx71(header.version) ? FbxStatus::eInvalidFileVersion : FbxStatus::eInvalidFile,
                           "The file is a big-endian binary FBX file of version " + versionText(header.version) +
                               ", which the library does not read");
            return false;
        }
        // The importer is made only once the header checks pass.
        importer = std::make_unique<Assimp::Importer>();
        importer->SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, true);
        // shading is assigned before reading, because the IO handler writes the illumination
        // models into this member while the library reads the file's material libraries.
        shading = shadingSource{header.format == SceneFormat::obj, {}};
        if (shading.fromMtl) {
            importer->SetIOHandler(new IlluminationWatchingIO(filePath, shading.illumination));
        }
        // A texture names its embedded image by number ("*0", "*1" ...): the images' own file
        // names need not differ.
        importer->SetPropertyBool(AI_CONFIG_IMPORT_FBX_EMBEDDED_TEXTURES_LEGACY_NAMING, true);
        // When the content matches the extension the library reads by path. Otherwise the bytes
        // are read with the content's format as hint.
        scene = header.format == header.extensionFormat ? importer->ReadFile(filePath, 0) : readAs(header.format);
        if (!scene) {
            const bool oldFbx = header.isFbx && olderThanFbx71(header.version);
            // A failed read of an FBX file older than 7.1 reports a version error. The message is
            // the library's, taken before the importer is dropped.
            status.SetCode(oldFbx ? FbxStatus::eInvalidFileVersion : FbxStatus::eInvalidFile, importer->GetErrorString());
            importer.reset();
            return false;
        }
        if (header.format == SceneFormat::fbx && someMaterialWithoutShadingModel(*scene)) {
            shading.fbxModels = readFbxShadingModels(filePath);
        }
        // Each animation becomes a take with the same name; the first one becomes the active
        // stack.
        for (unsigned index = 0; index < scene->mNumAnimations; ++index) {
            const std::string name = scene->mAnimations[index]->mName.C_Str();
            info.animStacks.push_back(FbxTakeInfo{name, std::string(), name, true});
        }
        if (!info.animStacks.empty()) {
            info.activeAnimStack = info.animStacks.front().mName;
        }
        return true;
    }

    bool Read(FbxScene* target, FbxIOSettings*, FbxStatus& status) override
    {
        // Also covers a second Read, since the first one clears scene.
        if (!scene) {
            status.SetCode(FbxStatus::eFailure, "The file was not opened");
            return false;
        }
        // The scene folder is the path up to its last slash or backslash, or "." for a bare file
        // name.
        const size_t separator = filePath.find_last_of("/\\");
        AssimpSceneBuilder(*scene, *target, separator == std::string::npos ? "." : filePath.substr(0, separator), shading).build();
        FbxGlobalSettings& settings = target->GetGlobalSettings();
        if (header.format == SceneFormat::fbx) {
            setFbxGlobalSettings(*scene, settings);
        } else {
            // The library brings the other formats to Y up; COLLADA also to metres.
            settings.SetAxisSystem(FbxAxisSystem(FbxAxisSystem::eYUpRightHanded));
            settings.SetOriginalUpAxis(header.format == SceneFormat::dae ? header.statedUpAxis : -1);
            settings.SetSystemUnit(header.format == SceneFormat::dae ? FbxSystemUnit::m : FbxSystemUnit::cm);
        }
        // The library frees its own scene.
        importer.reset();
        scene = nullptr;
        return true;
    }

private:
    // A file whose content names another format than its extension is read as the content says.
    const aiScene* readAs(SceneFormat format)
    {
        // Reads the whole file into memory; a file that cannot be opened gives an empty buffer.
        std::ifstream file(filePath, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return importer->ReadFileFromMemory(bytes.data(), bytes.size(), 0, extensionOf(format));
    }

    std::string filePath;
    FileHeader header;
    shadingSource shading;
    std::unique_ptr<Assimp::Importer> importer;
    const aiScene* scene = nullptr;
};

}  // namespace

std::unique_ptr<FbxReaderBackend> makeAssimpReader() { return std::make_unique<AssimpReader>(); }

// The library reader is the one this backend makes.
std::unique_ptr<FbxReaderBackend> FbxMakeLibraryReader() { return makeAssimpReader(); }
