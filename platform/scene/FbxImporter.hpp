// Reading a scene file into a scene. The importer is opened on a file (Initialize), tells what it
// found (FBX or not, file version, animation stacks), fills a scene (Import) and is destroyed.
// The reading itself is done by a reader backend: by default the reader program, which reads with
// the Open Asset Import Library in a process of its own (SceneReaderProcess.hpp); tests install a
// backend of their own.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FbxScene.hpp"

struct FbxTakeInfo {
    std::string mName;
    std::string mDescription;
    std::string mImportName;
    bool mSelect = true;
};

// What a backend learns when it opens a file.
struct FbxFileInfo {
    bool isFbx = false;
    int version[3] = {0, 0, 0};
    std::string activeAnimStack;
    std::vector<FbxTakeInfo> animStacks;
};

// Called while a file is read; answering false stops the reading.
using FbxProgressCallback = bool (*)(void* args, float percentage, const char* status);

class FbxReaderBackend {
public:
    virtual ~FbxReaderBackend() = default;
    // A backend that can be stopped asks the callback now and then while it reads.
    virtual void SetProgressCallback(FbxProgressCallback, void*) {}
    // Opens the file; false, with the status set, when it cannot be read. The info is filled as
    // far as the file allows, also on failure.
    virtual bool Open(const char* path, FbxIOSettings* settings, FbxFileInfo& info, FbxStatus& status) = 0;
    // Fills the scene (nodes, meshes, materials, axis system, unit); false, with the status set,
    // on failure.
    virtual bool Read(FbxScene* scene, FbxIOSettings* settings, FbxStatus& status) = 0;
    // Starts reading the file before it is opened, so that the read goes on while the caller does
    // other things; Open on the same path then goes on with that read. False when the backend
    // cannot start early (Open then reads as usual).
    virtual bool StartAhead(const char* /*path*/) { return false; }
};

using FbxReaderFactory = std::function<std::unique_ptr<FbxReaderBackend>()>;
// The backend of importers initialised from now on; an empty factory restores the default.
void FbxSetReaderFactory(FbxReaderFactory factory);

// A read started ahead of the importer that opens the same file: while it lives, the next
// importer initialised on that path goes on with this read instead of starting its own. One read
// ahead at a time; a read that no importer took is dropped with it.
class FbxReadAhead {
public:
    explicit FbxReadAhead(const char* path);
    ~FbxReadAhead();
    FbxReadAhead(const FbxReadAhead&) = delete;
    FbxReadAhead& operator=(const FbxReadAhead&) = delete;

    // Whether a read was started (the backend can start early and the file's reading began).
    bool Started() const { return started; }

private:
    bool started = false;
};

class FbxImporter : public FbxObject {
public:
    static FbxImporter* Create(FbxManager* manager, const char* name);
    void Destroy();

    // Opens the file (UTF-8 path); format -1 detects it from the file. The settings default to
    // the manager's.
    bool Initialize(const char* fileName, int fileFormat = -1, FbxIOSettings* settings = nullptr);
    void GetFileVersion(int& major, int& minor, int& revision) const;
    bool IsFBX() const { return info.isFbx; }
    int GetAnimStackCount() const { return int(info.animStacks.size()); }
    std::string GetActiveAnimStackName() const { return info.activeAnimStack; }
    FbxTakeInfo* GetTakeInfo(int index);
    bool Import(FbxScene* scene);
    FbxStatus& GetStatus() { return status; }
    // Asked while the file is opened and read; answering false stops the reading. Set it before
    // Initialize.
    void SetProgressCallback(FbxProgressCallback callback, void* args = nullptr)
    {
        progressCallback = callback;
        progressArgs = args;
    }

private:
    using FbxObject::FbxObject;
    std::unique_ptr<FbxReaderBackend> backend;
    FbxIOSettings* settings = nullptr;
    FbxFileInfo info;
    FbxStatus status;
    bool opened = false;
    FbxProgressCallback progressCallback = nullptr;
    void* progressArgs = nullptr;
};
