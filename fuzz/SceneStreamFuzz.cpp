// The scene handover as the add-on decodes it: any bytes after a sound header. Whatever the
// stream claims, the decoder ends, and takes memory only for the bytes that came.
#include <cstdint>

#include "ScenePlatform.hpp"
#include "SceneStream.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::uint64_t payloadSize = 0;
    if (size < sceneStreamHeaderSize || !ReadSceneStreamHeader(data, payloadSize))
        return 0;
    SceneStreamDecoder decoder(reinterpret_cast<const char*>(data) + sceneStreamHeaderSize, size - sceneStreamHeaderSize);
    SceneReadOutcome outcome;
    if (!decoder.ReadOutcome(outcome) || !decoder.HasScene())
        return 0;
    FbxManager* manager = FbxManager::Create();
    decoder.ReadScene(*FbxScene::Create(manager, ""));
    manager->Destroy();
    return 0;
}
