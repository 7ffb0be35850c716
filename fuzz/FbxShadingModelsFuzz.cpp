// The FBX shading-model reader of the scene reader program: any bytes, binary records or text.
// It must end, and every model it gives names a material's model.
#include <cstdint>
#include <string_view>

#include "FbxShadingModels.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fbxShadingModels models = readFbxShadingModelsFrom(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [material, model] : models)
        if (model.size() > size || material.size() > size)
            __builtin_trap();
    return 0;
}
