// User data on attributes: per add-on, one block per attribute with its version and platform
// sign. It takes part in undo and is saved in the project file's "attributeUserData" section:
//   {"attributeUserData": [{"addOn": "<key>", "type": 6, "index": 2, "version": 1,
//                           "platformSign": 22359, "data": "0a1b..."}]}
#include <cstring>
#include <map>
#include <stdexcept>
#include <tuple>

#include "../JsonNumbers.hpp"
#include "../FunctionRegistry.hpp"
#include "../HandleCopies.hpp"
#include "../HexText.hpp"
#include "../ProjectFile.hpp"
#include "../project/ProjectArea.hpp"
#include "HostAPI/AttributeUserData.h"

namespace sim {
namespace {

// The default platformSign is this platform's, and LoadAttributeUserData keeps that default for
// entries that have none.
struct AttributeBlock {
    Int16 version = 0;
    UInt16 platformSign = GS::ThisPlatformSign;
    std::vector<char> data;
};

// Blocks by (add-on key, attribute type, index).
using AttributeBlocks = std::map<std::tuple<std::string, Int32, Int32>, AttributeBlock>;

// Undo works by whole copies: Snapshot copies the entire map into a shared pointer and Restore
// copies it back. A snapshot given to Restore must therefore come from this class's Snapshot.
class AttributeDataArea : public HostArea {
public:
    explicit AttributeDataArea(Host&) {}
    std::shared_ptr<const void> Snapshot() const override { return std::make_shared<AttributeBlocks>(blocks); }
    void Restore(const std::shared_ptr<const void>& snapshot) override
    {
        blocks = *static_cast<const AttributeBlocks*>(snapshot.get());
    }
    // Keyed by add-on, so two add-ons keep separate blocks on the same attribute.
    AttributeBlocks blocks;
};

// The key of the attribute's block, or an error when the attribute does not exist.
GSErrCode KeyOf(HostAddOnToken token, const HostAttrHead* head, std::tuple<std::string, Int32, Int32>* key)
{
    // The attribute must exist in the project state, and the key pairs it with the calling
    // add-on's key.
    if (head == nullptr)
        return APIERR_BADPARS;
    if (project::StateOf(token).FindAttribute(head->typeID, head->index) == nullptr)
        return APIERR_BADINDEX;
    *key = {project::AddOnKey(AddOnOf(token)), head->typeID, head->index};
    return NoError;
}

GSErrCode Get(HostAddOnToken token, const HostAttrHead* head, HostAttributeUserData* userData)
{
    std::tuple<std::string, Int32, Int32> key;
    // The attribute is checked before userData, so a missing attribute yields APIERR_BADINDEX even
    // when userData is null.
    if (GSErrCode err = KeyOf(token, head, &key); err != NoError)
        return err;
    if (userData == nullptr)
        return APIERR_BADPARS;
    const AttributeBlocks& blocks = HostOf(token).Get<AttributeDataArea>().blocks;
    auto block = blocks.find(key);
    if (block == blocks.end())
        return APIERR_NOUSERDATA;
    // The caller gets a handle made by HandleFromBytes from the block's bytes. When that fails,
    // APIERR_MEMFULL is returned and userData is left untouched.
    GSHandle data = HandleFromBytes(block->second.data);
    if (data == nullptr)
        return APIERR_MEMFULL;
    *userData = HostAttributeUserData{};
    userData->dataVersion = block->second.version;
    userData->platformSign = block->second.platformSign;
    userData->dataHdl = data;
    return NoError;
}

GSErrCode Set(HostAddOnToken token, const HostAttrHead* head, const HostAttributeUserData* userData)
{
    std::tuple<std::string, Int32, Int32> key;
    if (GSErrCode err = KeyOf(token, head, &key); err != NoError)
        return err;
    if (userData == nullptr)
        return APIERR_BADPARS;
    AttributeBlocks& blocks = HostOf(token).Get<AttributeDataArea>().blocks;
    // A null handle removes the add-on's block for the attribute, and removing a block that does
    // not exist still succeeds.
    if (userData->dataHdl == nullptr) {
        blocks.erase(key);
        return NoError;
    }
    AttributeBlock block;
    block.version = userData->dataVersion;
    block.platformSign = userData->platformSign;
    GSSize size = BMhGetSize(userData->dataHdl);
    // The version and sign stored are the caller's. The handle's full BMhGetSize bytes are copied
    // into the block.
    block.data.assign(*userData->dataHdl, *userData->dataHdl + size);
    // An existing block for the same key is replaced.
    blocks[key] = std::move(block);
    return NoError;
}

void LoadAttributeUserData(Host& host, const nlohmann::json& section)
{
    if (!section.is_array())
        throw std::runtime_error("attributeUserData is not a list");
    // Blocks are built aside and moved in only after every entry is read, so an exception leaves
    // the area's blocks as they were.
    AttributeBlocks blocks;
    for (const nlohmann::json& entry : section) {
        AttributeBlock block;
        block.version = WholeField<decltype(block.version)>(entry, "version", 0);
        block.platformSign = WholeField<decltype(block.platformSign)>(entry, "platformSign", GS::ThisPlatformSign);
        block.data = FromHex(entry.value("data", std::string()), "attributeUserData");
        // Missing fields default to an empty add-on key, type 0 and index 0, and a later entry
        // with the same key overwrites an earlier one. Attribute existence is not checked here.
        blocks[{entry.value("addOn", std::string()), WholeField<int>(entry, "type", 0), WholeField<int>(entry, "index", 0)}] =
            std::move(block);
    }
    host.Get<AttributeDataArea>().blocks = std::move(blocks);
}

nlohmann::json SaveAttributeUserData(Host& host)
{
    nlohmann::json section = nlohmann::json::array();
    // Entries come out in map order: by add-on key, then type, then index.
    for (const auto& [key, block] : host.Get<AttributeDataArea>().blocks)
        section.push_back({{"addOn", std::get<0>(key)},
                           {"type", std::get<1>(key)},
                           {"index", std::get<2>(key)},
                           {"version", block.version},
                           {"platformSign", block.platformSign},
                           {"data", ToHex(block.data)}});
    return section;
}

void RegisterAttributeUserData(FunctionRegistry& registry)
{
    SIM_REGISTER(registry, HostGetAttributeUserData, Get);
    SIM_REGISTER(registry, HostSetAttributeUserData, Set);
    // The section ties loading and saving to the project file's attributeUserData key.
    RegisterProjectSection({"attributeUserData", LoadAttributeUserData, SaveAttributeUserData});
}

}  // namespace

const AreaRegistration attributeUserDataArea(RegisterAttributeUserData);

}  // namespace sim
