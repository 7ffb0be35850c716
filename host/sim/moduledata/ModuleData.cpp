// Module data of the project: per add-on, named blocks with their version and platform sign.
// They take part in undo and are saved in the project file's "moduleData" section:
//   {"moduleData": {"<add-on key>": {"<name>": {"version": 1, "platformSign": 22359, "data": "0a1b..."}}}}
#include <cstring>
#include <map>
#include <stdexcept>

#include "../JsonNumbers.hpp"
#include "../AddOn.hpp"
#include "../FunctionRegistry.hpp"
#include "../HexText.hpp"
#include "../Host.hpp"
#include "../ProjectFile.hpp"
#include "HostAPI/ModuleData.h"

namespace sim {
namespace {

// One stored block: the caller's version number, the platform sign (this platform's unless given)
// and the raw bytes.
struct ModuleBlock {
    Int32 version = 0;
    UInt16 platformSign = GS::ThisPlatformSign;
    std::vector<char> data;
};

// Blocks by add-on key, then by name.
using ModuleBlocks = std::map<std::string, std::map<std::string, ModuleBlock>>;

// The host area holding every add-on's blocks; deriving from `HostArea` is what brings them into
// undo.
class ModuleDataArea : public HostArea {
public:
    explicit ModuleDataArea(Host&) {}
    // Copies the whole map, so a snapshot does not change with later stores.
    std::shared_ptr<const void> Snapshot() const override { return std::make_shared<ModuleBlocks>(blocks); }
    void Restore(const std::shared_ptr<const void>& snapshot) override
    {
        // Replaces the current blocks with the snapshot's copy; the snapshot must have come from
        // `Snapshot` of this area.
        blocks = *static_cast<const ModuleBlocks*>(snapshot.get());
    }
    ModuleBlocks blocks;
};

// Looks up the calling add-on's storage key, then the UTF-8 form of the name. Returns null if
// either is missing. The pointer points into the map and is valid only until the map changes.
const ModuleBlock* Find(HostAddOnToken token, const GS::UniString& name)
{
    ModuleBlocks& blocks = HostOf(token).Get<ModuleDataArea>().blocks;
    auto addOn = blocks.find(AddOnOf(token).StorageKey());
    if (addOn == blocks.end())
        return nullptr;
    auto block = addOn->second.find(name.ToUtf8());
    return block == addOn->second.end() ? nullptr : &block->second;
}

// Reports version and platform sign without copying the data, so `dataHdl` is set to null.
GSErrCode GetInfo(HostAddOnToken token, HostModuleData* info, const GS::UniString& name)
{
    if (info == nullptr)
        return APIERR_BADPARS;
    const ModuleBlock* block = Find(token, name);
    if (block == nullptr)
        return APIERR_NOMODULEDATA;
    info->dataVersion = block->version;
    info->platformSign = block->platformSign;
    info->dataHdl = nullptr;
    return NoError;
}

GSErrCode Get(HostAddOnToken token, HostModuleData* info, const GS::UniString& name)
{
    if (info == nullptr)
        return APIERR_BADPARS;
    const ModuleBlock* block = Find(token, name);
    if (block == nullptr)
        return APIERR_NOMODULEDATA;
    // The caller owns this handle. A block with no bytes still gets a zero-size handle.
    GSHandle handle = BMhAll(static_cast<GSSize>(block->data.size()));
    if (handle == nullptr)
        return APIERR_MEMFULL;
    // Bytes are copied only when there are some.
    if (!block->data.empty())
        std::memcpy(*handle, block->data.data(), block->data.size());
    info->dataVersion = block->version;
    info->platformSign = block->platformSign;
    info->dataHdl = handle;
    return NoError;
}

// An empty name is rejected. A null `dataHdl` stores a block with no bytes. A block of the same
// name is overwritten.
GSErrCode Store(HostAddOnToken token, const HostModuleData* info, const GS::UniString& name)
{
    if (info == nullptr || name.IsEmpty())
        return APIERR_BADPARS;
    ModuleBlock block;
    block.version = info->dataVersion;
    block.platformSign = info->platformSign;
    if (info->dataHdl != nullptr) {
        GSSize size = BMhGetSize(info->dataHdl);
        // Copies exactly `BMhGetSize` bytes, so the block's length follows the handle's size.
        block.data.assign(*info->dataHdl, *info->dataHdl + size);
    }
    // `operator[]` creates the add-on's map on its first store.
    HostOf(token).Get<ModuleDataArea>().blocks[AddOnOf(token).StorageKey()][name.ToUtf8()] = std::move(block);
    return NoError;
}

// A missing version reads as 0, a missing platform sign as this platform's, and missing data as an
// empty hex text.
void LoadModuleData(Host& host, const nlohmann::json& section)
{
    ModuleBlocks blocks;
    for (const auto& [addOn, named] : section.items()) {
        for (const auto& [name, stored] : named.items()) {
            ModuleBlock block;
            block.version = WholeField<decltype(block.version)>(stored, "version", 0);
            block.platformSign = WholeField<decltype(block.platformSign)>(stored, "platformSign", GS::ThisPlatformSign);
            block.data = FromHex(stored.value("data", std::string()), "moduleData");
            blocks[addOn][name] = std::move(block);
        }
    }
    // The blocks are read into a local map and only then replace the area's blocks, so a load that
    // throws partway leaves the previous blocks in place.
    host.Get<ModuleDataArea>().blocks = std::move(blocks);
}

nlohmann::json SaveModuleData(Host& host)
{
    // Starts as an object so that a project with no blocks still saves `{}`.
    nlohmann::json section = nlohmann::json::object();
    for (const auto& [addOn, named] : host.Get<ModuleDataArea>().blocks)
        for (const auto& [name, block] : named)
            section[addOn][name] = {
                {"version", block.version}, {"platformSign", block.platformSign}, {"data", ToHex(block.data)}};
    return section;
}

// Wires the three API calls and the project section's load and save to this area.
void RegisterModuleData(FunctionRegistry& registry)
{
    SIM_REGISTER(registry, HostGetModuleDataInfo, GetInfo);
    SIM_REGISTER(registry, HostGetModuleData, Get);
    SIM_REGISTER(registry, HostStoreModuleData, Store);
    RegisterProjectSection({"moduleData", LoadModuleData, SaveModuleData});
}

}  // namespace

const AreaRegistration moduleDataArea(RegisterModuleData);

}  // namespace sim
