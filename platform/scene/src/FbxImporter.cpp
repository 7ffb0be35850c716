/*
 * Imports a file into a scene through a reader backend. The backend comes from an installed
 * factory, or from the process reader when no factory is set. A read-ahead can start a backend on
 * a path early and park it in one static slot. Initialize claims that backend when the path
 * matches, otherwise it makes a new one, and it then opens the file. Import must follow a
 * successful Initialize and reads into the given scene.
 */
#include "FbxImporter.hpp"

#include "SceneReaderProcess.hpp"

namespace {

FbxReaderFactory& installedFactory()
{
    static FbxReaderFactory factory;
    return factory;
}

std::unique_ptr<FbxReaderBackend> makeBackend()
{
    // An empty factory falls back to the process reader.
    return installedFactory() ? installedFactory()() : FbxMakeProcessReader();
}

// The read started ahead, until an importer takes it or its read-ahead ends.
struct readStartedAhead {
    const FbxReadAhead* owner = nullptr;
    std::string path;
    std::unique_ptr<FbxReaderBackend> backend;
};

readStartedAhead& pendingRead()
{
    static readStartedAhead pending;
    return pending;
}

// The backend that already reads the file, when a read-ahead started it.
std::unique_ptr<FbxReaderBackend> takeReadAhead(const char* path)
{
    readStartedAhead& pending = pendingRead();
    // Only a backend started for exactly this path is handed over. The slot's owner stays set, so
    // no new read-ahead can start until that owner is destroyed.
    if (path == nullptr || !pending.backend || pending.path != path)
        return nullptr;
    return std::move(pending.backend);
}

}  // namespace

FbxReadAhead::FbxReadAhead(const char* path)
{
    readStartedAhead& pending = pendingRead();
    // There is only one slot: while another read-ahead owns it, this one does nothing and started
    // stays unset.
    if (path == nullptr || pending.owner != nullptr)
        return;
    std::unique_ptr<FbxReaderBackend> backend = makeBackend();
    if (!backend || !backend->StartAhead(path))
        return;
    pending = readStartedAhead{this, path, std::move(backend)};
    started = true;
}

FbxReadAhead::~FbxReadAhead()
{
    // Only the owner clears the slot, which also releases a backend no importer claimed.
    if (pendingRead().owner == this)
        pendingRead() = readStartedAhead();
}

void FbxSetReaderFactory(FbxReaderFactory factory) { installedFactory() = std::move(factory); }

FbxImporter* FbxImporter::Create(FbxManager* manager, const char* name)
{
    return manager->Adopt(std::unique_ptr<FbxImporter>(new FbxImporter(*manager, name)));
}

void FbxImporter::Destroy() { GetFbxManager()->DestroyObject(this); }

bool FbxImporter::Initialize(const char* fileName, int, FbxIOSettings* ioSettings)
{
    status.Clear();
    info = FbxFileInfo();
    opened = false;
    // Without explicit settings, the manager's settings are used.
    settings = ioSettings ? ioSettings : GetFbxManager()->GetIOSettings();
    backend = takeReadAhead(fileName);
    if (!backend)
        backend = makeBackend();
    if (!backend) {
        status.SetCode(FbxStatus::eFailure, "No scene reader is available");
        return false;
    }
    backend->SetProgressCallback(progressCallback, progressArgs);
    // A null name never matches the parked read, so a fresh backend is made before this check
    // rejects the call.
    if (!fileName) {
        status.SetCode(FbxStatus::eInvalidParameter, "No file name given");
        return false;
    }
    opened = backend->Open(fileName, settings, info, status);
    // Ensures that a failed open always leaves an error code, even when the backend set none.
    if (!opened && !status.Error()) {
        status.SetCode(FbxStatus::eFailure, "The file could not be opened");
    }
    return opened;
}

void FbxImporter::GetFileVersion(int& major, int& minor, int& revision) const
{
    major = info.version[0];
    minor = info.version[1];
    revision = info.version[2];
}

FbxTakeInfo* FbxImporter::GetTakeInfo(int index)
{
    // An out-of-range index gives null.
    return index >= 0 && index < GetAnimStackCount() ? &info.animStacks[index] : nullptr;
}

bool FbxImporter::Import(FbxScene* scene)
{
    if (!opened || !scene) {
        // The message tells a missing scene apart from an importer that was never opened.
        status.SetCode(FbxStatus::eFailure, opened ? "No scene given" : "The importer is not initialized");
        return false;
    }
    status.Clear();
    const bool read = backend->Read(scene, settings, status);
    if (!read && !status.Error()) {
        status.SetCode(FbxStatus::eFailure, "The file could not be read");
    }
    return read;
}
