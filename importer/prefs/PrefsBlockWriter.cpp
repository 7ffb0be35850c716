/*
 * Serialises every named item of a store into records, in this machine's own byte order. The same
 * code only counts bytes when it is given no buffer. Each record's body is measured before it is
 * written, because the header comes first and must hold the body's lengths.
 */
#include <algorithm>
#include <cstring>
#include <string_view>

#include "prefs/PrefsBlock.hpp"

namespace {

// The largest value of the 16-bit data and list length fields.
constexpr USize maxFieldBytes = 0xFFFF;

// Appends bytes to the buffer, or only counts them when there is none.
class blockOutput {
public:
    explicit blockOutput(char* buffer) : buffer(buffer) {}

    void bytes(const void* data, USize size)
    {
        if (buffer != nullptr && size > 0)
            std::memcpy(buffer + position, data, size);
        position += size;
    }
    template <typename T>
    void value(T v)
    {
        bytes(&v, sizeof v);
    }
    USize size() const { return position; }

private:
    char* buffer;
    USize position = 0;
};

// The code units of a text that fit into `maxUnits`, never splitting a surrogate pair.
std::u16string_view fittingUnits(const GS::UniString& text, USize maxUnits)
{
    std::u16string_view units(text.Utf16());
    if (units.size() <= maxUnits)
        return units;
    USize cut = maxUnits;
    // A cut right after a high surrogate would leave half a pair, so it steps back one unit. For
    // a, b, D83D, DE00 with 3 units allowed, the result is a, b.
    if (cut > 0 && units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF)
        --cut;
    return units.substr(0, cut);
}

// The texts of a UniString item. Texts too long for the record's 16-bit data length are cut.
void writeTexts(blockOutput& out, const prefsItem& item)
{
    const auto& values = std::get<std::vector<GS::UniString>>(item.data);
    USize perElement = item.count == 0 ? maxFieldBytes : maxFieldBytes / item.count;
    // Each element takes 2 length bytes, its units and a NUL unit. For one element the limit is
    // 32765 units, 65534 bytes in all, inside the 16-bit data length.
    USize maxUnits = perElement >= 4 ? (perElement - 2) / 2 - 1 : 0;
    for (USize e = 0; e < item.count; ++e) {
        std::u16string_view units = fittingUnits(values[e], maxUnits);
        auto byteLength = static_cast<UInt16>((units.size() + 1) * sizeof(char16_t));
        out.value(byteLength);
        out.bytes(units.data(), units.size() * sizeof(char16_t));
        out.value(char16_t(0));
    }
}

void writeValues(blockOutput& out, const prefsItem& item)
{
    std::visit(
        [&](const auto& values) {
            using Values = std::decay_t<decltype(values)>;
            if constexpr (!std::is_same_v<Values, std::monostate> &&
                          !std::is_same_v<Values, std::vector<GS::UniString>>)
                out.bytes(values.data(), sizeof(typename Values::value_type) * item.count);
        },
        item.data);
}

// The name of each element's value; a value without a name is stored as an empty text, which
// reads back as the default.
void writeListTexts(blockOutput& out, const prefsItem& item)
{
    const auto& values = std::get<std::vector<Int16>>(item.data);
    int names = prefsValueNameCount(item);
    for (USize e = 0; e < item.count; ++e) {
        Int16 value = values[e];
        const char* name = value >= 1 && value <= names ? item.valueNames[value - 1] : "";
        // At most 254 characters are written, so the length byte, which counts the NUL, stays
        // within 255.
        USize length = std::min<USize>(std::strlen(name), 254);
        out.value(static_cast<UInt8>(length + 1));
        out.bytes(name, length);
        out.value(char(0));
    }
}

void writeBody(blockOutput& out, const prefsItem& item, USize* dataLength, USize* listLength)
{
    USize start = out.size();
    if (item.type == prefsUniString)
        writeTexts(out, item);
    else
        writeValues(out, item);
    *dataLength = out.size() - start;
    start = out.size();
    // Without value names no list texts are written, and the reader keeps the stored numbers as
    // they are.
    if (item.type == prefsList && item.valueNames != nullptr)
        writeListTexts(out, item);
    *listLength = out.size() - start;
}

void writeRecord(blockOutput& out, const prefsItem& item)
{
    // The name is cut to 254 characters, so its length with the NUL fits the one-byte field.
    USize nameLength = std::min<USize>(std::strlen(item.name), 254) + 1;
    USize dataLength = 0;
    USize listLength = 0;
    blockOutput measure(nullptr);
    // A counting pass gives the lengths the header needs. The second writeBody below then produces
    // the same bytes.
    writeBody(measure, item, &dataLength, &listLength);

    out.value(static_cast<UInt32>(prefsRecordHeaderSize + nameLength + dataLength + listLength));
    out.value(item.type);
    out.value(UInt8(0));
    out.value(item.flags);
    out.value(item.count);
    out.value(static_cast<UInt8>(nameLength));
    out.value(static_cast<UInt16>(dataLength));
    out.value(static_cast<UInt16>(listLength));
    out.value(UInt16(0));
    out.bytes(item.name, nameLength - 1);
    out.value(char(0));
    writeBody(out, item, &dataLength, &listLength);
}

}  // namespace

USize writePrefsBlock(const archiCad::prefsClass& store, char* buffer)
{
    blockOutput out(buffer);
    for (const prefsItem& item : store.items())
        if (item.name != nullptr)
            writeRecord(out, item);
    // Call this once with a null buffer to learn the size, then again with a buffer of that size.
    return out.size();
}
