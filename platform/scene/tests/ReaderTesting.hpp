// Reading a fixture file through the platform's default reader.
#pragma once
#include <filesystem>
#include <string>

#include "PlatformTesting.hpp"

// Version and isFbx are read even when the file fails to open, so refused files still report them;
// code and error reflect the importer's status after both steps.
struct ReadResult {
    bool opened = false;
    bool imported = false;
    bool isFbx = false;
    int version[3] = {0, 0, 0};
    FbxStatus::EStatusCode code = FbxStatus::eSuccess;
    std::string error;
};

inline ReadResult readInto(TestScene& t, const std::filesystem::path& file)
{
    // Sets the reader factory back to the default before each read.
    FbxSetReaderFactory({});
    ReadResult result;
    FbxImporter* importer = FbxImporter::Create(t.manager, "");
    result.opened = importer->Initialize(file.string().c_str(), -1, FbxIOSettings::Create(t.manager, "IOSRoot"));
    importer->GetFileVersion(result.version[0], result.version[1], result.version[2]);
    result.isFbx = importer->IsFBX();
    // Import is tried only after a successful open; otherwise imported stays false.
    if (result.opened) {
        result.imported = importer->Import(t.scene);
    }
    result.code = importer->GetStatus().GetCode();
    result.error = importer->GetStatus().GetErrorString();
    importer->Destroy();
    return result;
}

// The first node below `node` (depth first) that carries a mesh.
inline FbxNode* firstMeshNode(FbxNode* node)
{
    // Only descendants are checked, never `node` itself; a child with a mesh wins before its own
    // subtree is searched.
    for (int child = 0; child < node->GetChildCount(); ++child) {
        FbxNode* found = node->GetChild(child)->GetMesh() ? node->GetChild(child) : firstMeshNode(node->GetChild(child));
        if (found) {
            return found;
        }
    }
    return nullptr;
}

// Depth first, `node` itself first; with duplicate names the first one met is returned, and
// nullptr when none matches.
inline FbxNode* findNode(FbxNode* node, const std::string& name)
{
    if (name == node->GetName()) {
        return node;
    }
    for (int child = 0; child < node->GetChildCount(); ++child) {
        if (FbxNode* found = findNode(node->GetChild(child), name)) {
            return found;
        }
    }
    return nullptr;
}
