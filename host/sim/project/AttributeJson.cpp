/*
 * Converts one attribute type's table to and from its project-file JSON list. Reading walks the
 * list in order: it places each entry at its index, leaves null holes for skipped indices, and
 * adds layer flags, material values or layer statuses depending on the type. Writing skips the
 * holes and always writes each entry's index, so the holes come back the same on the next read.
 * Bad input throws `std::runtime_error`.
 */
#include "AttributeJson.hpp"

#include <cstring>
#include <stdexcept>

#include "JsonNumbers.hpp"

namespace sim::project {
namespace {

using nlohmann::json;

// Missing keys count as false. Any other flag bits already in the header are replaced.
void ReadFlags(HostAttrHead& head, const json& value)
{
    head.flags = static_cast<Int16>((value.value("hidden", false) ? HostLayerFlag_Hidden : 0) |
                                    (value.value("locked", false) ? HostLayerFlag_Locked : 0));
}

// An absent key keeps the current values. A present key must be an array of exactly three finite
// numbers.
void ReadRGB(double (&rgb)[3], const json& value, const char* name)
{
    if (!value.contains(name))
        return;
    const json& list = value.at(name);
    if (!list.is_array() || list.size() != 3)
        throw std::runtime_error(std::string(name) + " must have three values");
    for (size_t i = 0; i < 3; ++i)
        rgb[i] = FiniteNumber(list[i]);
}

// Every missing material field reads as 0, and a missing texture as an empty path.
void ReadMaterial(AttributeEntry& entry, const json& value)
{
    HostMaterialRecord& m = entry.record.material;
    m.ambientPc = WholeField<Int16>(value, "ambientPc", 0);
    m.diffusePc = WholeField<Int16>(value, "diffusePc", 0);
    m.specularPc = WholeField<Int16>(value, "specularPc", 0);
    m.transpPc = WholeField<Int16>(value, "transpPc", 0);
    m.shine = WholeField<Int16>(value, "shine", 0);
    m.emissionAtt = WholeField<Int16>(value, "emissionAtt", 0);
    m.textureFlags = WholeField<Int16>(value, "textureFlags", 0);
    ReadRGB(m.surfaceRGB, value, "surfaceRGB");
    ReadRGB(m.specularRGB, value, "specularRGB");
    ReadRGB(m.emissionRGB, value, "emissionRGB");
    entry.texturePath = value.value("texture", std::string());
}

json MaterialToJson(const AttributeEntry& entry)
{
    const HostMaterialRecord& m = entry.record.material;
    auto rgb = [](const double (&c)[3]) { return json::array({c[0], c[1], c[2]}); };
    json out = {{"ambientPc", m.ambientPc},   {"diffusePc", m.diffusePc},       {"specularPc", m.specularPc},
                {"transpPc", m.transpPc},     {"shine", m.shine},               {"emissionAtt", m.emissionAtt},
                {"textureFlags", m.textureFlags}, {"surfaceRGB", rgb(m.surfaceRGB)}, {"specularRGB", rgb(m.specularRGB)},
                {"emissionRGB", rgb(m.emissionRGB)}};
    // The texture is written only when there is one; reading it back gives the same empty path.
    if (!entry.texturePath.empty())
        out["texture"] = entry.texturePath;
    return out;
}

}  // namespace

AttributeTable AttributesFromJson(Int32 typeID, const json& list)
{
    if (!list.is_array())
        throw std::runtime_error("attributes must be a list");
    AttributeTable table;
    for (const auto& value : list) {
        // With no "index", the entry takes the next slot: after entries at 1 and 3 the table has 3
        // slots, so it gets 4.
        const Int32 index = WholeField<Int32>(value, "index", static_cast<Int32>(table.entries.size()) + 1);
        const std::string name = value.value("name", std::string());
        // Indices must be strictly rising and at most 0x7FFF so that they fit `Int16`. After index
        // 3, an explicit 2 or 3 throws.
        if (index <= static_cast<Int32>(table.entries.size()) || index > 0x7FFF)
            throw std::runtime_error("attribute \"" + name + "\": indices must rise");
        // The name must fit the header array with its terminator, so its length must stay below
        // the array's size.
        if (name.empty() || name.size() >= sizeof(HostAttrHead::name))
            throw std::runtime_error("attribute " + std::to_string(index) + ": a name of 1 to 255 bytes is needed");
        // Growing to `index` slots leaves any skipped slots null (deleted), and `back()` is then
        // the slot for this index.
        table.entries.resize(static_cast<size_t>(index));
        AttributeEntry entry;
        entry.record.header.typeID = typeID;
        entry.record.header.index = static_cast<Int16>(index);
        // Copies the terminating null as well; the length check above guarantees the room.
        std::memcpy(entry.record.header.name, name.c_str(), name.size() + 1);
        entry.name = GS::UniString(name);
        if (typeID == HostLayerID)
            ReadFlags(entry.record.header, value);
        if (typeID == HostMaterialID)
            ReadMaterial(entry, value);
        if (typeID == HostLayerCombID) {
            // "layers" is optional, and each status needs a "layer" index.
            for (const auto& status : value.value("layers", json::array())) {
                HostLayerStat stat{};
                stat.lInd = WholeNumber<Int16>(status.at("layer"));
                HostAttrHead flags{};
                ReadFlags(flags, status);
                stat.lFlags = flags.flags;
                entry.layerStats.push_back(stat);
            }
            entry.record.layerComb.lNumb = static_cast<Int16>(entry.layerStats.size());
        }
        table.entries.back() = std::move(entry);
    }
    return table;
}

json AttributesToJson(Int32 typeID, const AttributeTable& table)
{
    json list = json::array();
    for (size_t i = 0; i < table.entries.size(); ++i) {
        if (!table.entries[i])
            continue;
        const AttributeEntry& entry = *table.entries[i];
        // The index is written even for consecutive entries, so holes are kept on the next read.
        json out = {{"index", i + 1}, {"name", entry.name.ToUtf8()}};
        const Int16 flags = entry.record.header.flags;
        if (typeID == HostLayerID)
            out.update({{"hidden", (flags & HostLayerFlag_Hidden) != 0}, {"locked", (flags & HostLayerFlag_Locked) != 0}});
        if (typeID == HostMaterialID)
            out.update(MaterialToJson(entry));
        if (typeID == HostLayerCombID) {
            json layers = json::array();
            for (const HostLayerStat& stat : entry.layerStats)
                layers.push_back({{"layer", stat.lInd},
                                  {"hidden", (stat.lFlags & HostLayerFlag_Hidden) != 0},
                                  {"locked", (stat.lFlags & HostLayerFlag_Locked) != 0}});
            out["layers"] = layers;
        }
        list.push_back(out);
    }
    return list;
}

}  // namespace sim::project
