/*
 * Handles a part's parameter records in three forms: a ParameterSet with A and B held apart, a
 * plain handle of records, and the 'PARD' section block of a header followed by A, B and the list.
 * Lookups by name skip titles, so only value parameters are found. CheckList vets lists built
 * elsewhere, and DecodeSection applies it to a whole block, A and B included. The writers set each
 * record's index to its position in what they produce.
 */
#include "Parameters.hpp"

#include <cstring>
#include <set>

#include "LibraryText.hpp"

namespace sim::library {
namespace {

// Every record has this fixed size, so handles and section blocks are sized and split by it.
constexpr GSSize RecordSize = static_cast<GSSize>(sizeof(libPartParameter));

bool SameParameterName(const libPartParameter& parameter, const std::string& name)
{
    return ParameterName(parameter) == name;
}

libPartParameter SizeParameter(const char* name, const char* description, double value)
{
    return MakeParameter(HostParType_Length, name, description, value);
}

}  // namespace

libPartParameter* ParameterSet::Find(const std::string& name)
{
    // A linear search that returns the first value parameter of that name; a title of the same
    // name is passed over.
    for (libPartParameter& parameter : list)
        if (HoldsValue(parameter) && SameParameterName(parameter, name))
            return &parameter;
    return nullptr;
}

const libPartParameter* ParameterSet::Find(const std::string& name) const
{
    // The search itself only returns a pointer, and it comes back here as const.
    return const_cast<ParameterSet*>(this)->Find(name);
}

std::string ParameterName(const libPartParameter& parameter) { return NarrowField(parameter.name, HostParNameSize); }

bool IsKnownType(Int32 typeId)
{
    switch (typeId) {
        case HostParType_Integer:
        case HostParType_Length:
        case HostParType_Angle:
        case HostParType_RealNum:
        case HostParType_Material:
        case HostParType_FillPattern:
        case HostParType_PenColour:
        case HostParType_String:
        case HostParType_Boolean:
        case HostParType_Title:
            return true;
        default:
            return false;
    }
}

bool HoldsText(const libPartParameter& parameter) { return parameter.typeId == HostParType_String; }
bool HoldsValue(const libPartParameter& parameter) { return parameter.typeId != HostParType_Title; }

libPartParameter MakeParameter(Int32 typeId, const std::string& name, const std::string& description, double value,
                               Int16 flags)
{
    libPartParameter parameter{};
    parameter.typeId = typeId;
    parameter.flags = flags;
    SetNarrowField(parameter.name, HostParNameSize, name);
    SetWideField(parameter.description, HostParDescriptionSize, ToUtf16(description));
    parameter.value.real = value;
    return parameter;
}

libPartParameter MakeTextParameter(const std::string& name, const std::string& description, const std::string& value,
                                   Int16 flags)
{
    libPartParameter parameter = MakeParameter(HostParType_String, name, description, 0.0, flags);
    SetWideField(parameter.value.uStr, HostParStringSize, ToUtf16(value));
    return parameter;
}

GSErrCode ListFromHandle(GSConstHandle handle, std::vector<libPartParameter>* list)
{
    list->clear();
    if (handle == nullptr)
        return NoError;
    GSSize size = BMhGetSize(handle);
    // Refused are a negative size, a size that is not a whole number of records, and a nonempty
    // handle without its block; a null handle gives an empty list.
    if (size < 0 || size % RecordSize != 0 || (size > 0 && *handle == nullptr))
        return APIERR_BADPARS;
    list->resize(static_cast<USize>(size / RecordSize));
    if (size > 0)
        std::memcpy(list->data(), *handle, static_cast<USize>(size));
    return NoError;
}

GSHandle HandleFromList(const std::vector<libPartParameter>& list)
{
    GSHandle handle = BMhAllClear(static_cast<GSSize>(list.size()) * RecordSize);
    if (handle == nullptr)
        return nullptr;
    // Indexes are rewritten, so records from any source come out numbered 0, 1, 2 in list order.
    auto* records = reinterpret_cast<libPartParameter*>(*handle);
    for (USize i = 0; i < list.size(); ++i) {
        records[i] = list[i];
        records[i].index = static_cast<Int16>(i);
    }
    return handle;
}

GSErrCode CheckList(const std::vector<libPartParameter>& list)
{
    std::set<std::string> names;
    for (const libPartParameter& parameter : list) {
        // Only the ten types IsKnownType lists, with a typeMod of 0, pass.
        if (!IsKnownType(parameter.typeId) || parameter.typeMod != 0)
            return APIERR_BADPARS;
        // The whole name field is searched for a zero byte, so a name that fills the field without
        // one is refused, as is an empty name.
        if (std::memchr(parameter.name, 0, HostParNameSize) == nullptr || parameter.name[0] == '\0')
            return APIERR_BADNAME;
        // A text that fills the whole field is refused, the same limit ChangeValue applies.
        if (HoldsText(parameter) && WideField(parameter.value.uStr, HostParStringSize).size() >= HostParStringSize)
            return APIERR_BADPARS;
        // Titles stay out of the name set, so a title may share its name with another record; two
        // value parameters of one name give APIERR_BADNAME.
        if (HoldsValue(parameter) && !names.insert(ParameterName(parameter)).second)
            return APIERR_BADNAME;
    }
    return NoError;
}

ParameterSet BuildSet(const std::vector<libPartParameter>& list, double a, double b, bool isObject)
{
    ParameterSet set;
    set.a = a;
    set.b = b;
    bool hasHeight = false;
    for (const libPartParameter& parameter : list) {
        std::string name = ParameterName(parameter);
        // Value records named A or B are dropped because the set holds the sizes apart; a title of
        // either name stays in the list.
        if (HoldsValue(parameter) && (name == "A" || name == "B"))
            continue;
        hasHeight = hasHeight || (HoldsValue(parameter) && name == "ZZYZX");
        set.list.push_back(parameter);
    }
    // Only an object without a ZZYZX value parameter gets one, put first, as a length of 1.0.
    if (isObject && !hasHeight)
        set.list.insert(set.list.begin(), SizeParameter("ZZYZX", "Height", 1.0));
    return set;
}

GSHandle EncodeSection(const ParameterSet& set)
{
    std::vector<libPartParameter> records;
    records.reserve(set.list.size() + 2);
    // The block always begins with A and B built from the sizes, the order DecodeSection demands.
    records.push_back(SizeParameter("A", "Dimension 1", set.a));
    records.push_back(SizeParameter("B", "Dimension 2", set.b));
    records.insert(records.end(), set.list.begin(), set.list.end());

    // The count includes A and B: for a list of 3 records it is 5, and the block is sizeof header
    // + 5 x RecordSize bytes.
    ParamSectionHeader header{HostSect_Parameters, 1, static_cast<Int32>(records.size()), 0};
    GSSize size = static_cast<GSSize>(sizeof header) + static_cast<GSSize>(records.size()) * RecordSize;
    GSHandle handle = BMhAllClear(size);
    if (handle == nullptr)
        return nullptr;
    std::memcpy(*handle, &header, sizeof header);
    for (USize i = 0; i < records.size(); ++i) {
        // The index is set on the local copies, so the set itself keeps its records unchanged.
        records[i].index = static_cast<Int16>(i);
        std::memcpy(*handle + sizeof header + i * sizeof(libPartParameter), &records[i], sizeof(libPartParameter));
    }
    return handle;
}

std::optional<ParameterSet> DecodeSection(GSConstHandle data)
{
    if (data == nullptr || *data == nullptr)
        return std::nullopt;
    GSSize size = BMhGetSize(data);
    ParamSectionHeader header{};
    if (size < static_cast<GSSize>(sizeof header))
        return std::nullopt;
    std::memcpy(&header, *data, sizeof header);
    // A count below 2 leaves no room for A and B, and the size must match the count exactly; the
    // product is formed in 64 bits.
    if (header.code != HostSect_Parameters || header.version != 1 || header.count < 2 ||
        static_cast<Int64>(size) != static_cast<Int64>(sizeof header) + Int64(header.count) * RecordSize)
        return std::nullopt;
    std::vector<libPartParameter> records(static_cast<USize>(header.count));
    std::memcpy(records.data(), *data + sizeof header, records.size() * sizeof(libPartParameter));
    // A and B must lead by name and the whole block must pass CheckList, so an A or B repeated
    // further on is refused as a duplicate.
    if (ParameterName(records[0]) != "A" || ParameterName(records[1]) != "B" || CheckList(records) != NoError)
        return std::nullopt;
    ParameterSet set;
    set.a = records[0].value.real;
    set.b = records[1].value.real;
    set.list.assign(records.begin() + 2, records.end());
    return set;
}

}  // namespace sim::library
