/*
 * Parses a stored preference block record by record and applies each record to the declared item
 * of the same name. A blockInput bounds every read and converts multi-byte numbers from the
 * writing machine's byte order by the platform sign. parseRecord checks one record's header and
 * fields into a parsedRecord, and applyRecord then copies its values into the matching item or
 * hands a mismatched record to versionUpdate. Records are applied as soon as they are read, so a
 * damaged record stops the walk after its predecessors have already changed the store.
 */
#include <cstring>
#include <string>

#include "prefs/PrefsBlock.hpp"

namespace {

// A bounded view of the block: every read checks that it stays inside.
class blockInput {
public:
    blockInput(const char* bytes, USize size, UInt16 platformSign) : bytes(bytes), size(size), sign(platformSign) {}

    // The test is written as a subtraction after offset <= size, so offset + length cannot
    // overflow. Each record is checked with this once, and the reads inside it rely on that check.
    bool fits(USize offset, USize length) const { return offset <= size && length <= size - offset; }
    const char* at(USize offset) const { return bytes + offset; }
    template <typename T>
    T raw(USize offset) const
    {
        T v;
        std::memcpy(&v, bytes + offset, sizeof v);
        return v;
    }
    UInt16 u16(USize offset) const
    {
        UInt16 v = raw<UInt16>(offset);
        IVUShort(sign, &v);
        return v;
    }
    UInt32 u32(USize offset) const
    {
        UInt32 v = raw<UInt32>(offset);
        IVULong(sign, &v);
        return v;
    }
    UInt16 platformSign() const { return sign; }

private:
    const char* bytes;
    USize size;
    UInt16 sign;
};

struct recordHeader {
    UInt32 length;
    UInt8 type;
    UInt8 count;
    UInt8 nameLength;
    UInt16 dataLength;
    UInt16 listLength;
};

// One record as read, before it is applied to the store.
struct parsedRecord {
    std::string name;
    prefsItem values;                 // a temporary item of the record's type and count
    std::vector<std::string> texts;   // list texts, one per element; empty when the record has none
};

recordHeader readHeader(const blockInput& in, USize offset)
{
    // Header byte offsets are 0 for the length, 4 for the type, 8 for the count, 9 for the name
    // length, 10 for the data length and 12 for the list length. Byte 5, the flags at 6 and bytes
    // 14 and 15 are not read.
    return {in.u32(offset),      in.raw<UInt8>(offset + 4), in.raw<UInt8>(offset + 8), in.raw<UInt8>(offset + 9),
            in.u16(offset + 10), in.u16(offset + 12)};
}

void swapElement(UInt16 sign, UInt8&) { (void)sign; }
void swapElement(UInt16 sign, Int8&) { (void)sign; }
void swapElement(UInt16 sign, Int16& v) { IVShort(sign, &v); }
void swapElement(UInt16 sign, Int32& v) { IVLong(sign, &v); }
void swapElement(UInt16 sign, float& v) { IVFloat(sign, &v); }
void swapElement(UInt16 sign, double& v) { IVDouble(sign, &v); }
void swapElement(UInt16 sign, floatPair& v)
{
    for (float& f : v.values)
        IVFloat(sign, &f);
}
void swapElement(UInt16 sign, floatTriple& v)
{
    for (float& f : v.values)
        IVFloat(sign, &f);
}
void swapElement(UInt16 sign, vector2D& v)
{
    IVDouble(sign, &v.x);
    IVDouble(sign, &v.y);
}
void swapElement(UInt16 sign, vector3D& v)
{
    IVDouble(sign, &v.x);
    IVDouble(sign, &v.y);
    IVDouble(sign, &v.z);
}

// Texts: per element a byte length and the UTF-16 text up to its NUL, inside the data.
bool readTexts(const blockInput& in, USize start, USize length, prefsItem& item)
{
    auto& values = std::get<std::vector<GS::UniString>>(item.data);
    USize position = 0;
    for (USize e = 0; e < item.count; ++e) {
        // Two bytes for the element's length must remain inside the data. The subtraction form
        // avoids overflow.
        if (!(position <= length && 2 <= length - position))
            return false;
        USize bytes = in.u16(start + position);
        position += 2;
        if (bytes > length - position)
            return false;
        std::u16string text;
        bool ended = false;
        // Scans whole code units up to the first NUL; units after it within the stated byte length
        // are skipped. A text with no NUL inside its bytes fails. For "Ab" the length is 6, and
        // the element takes 8 bytes.
        for (USize unit = 0; 2 * unit + 2 <= bytes; ++unit) {
            UInt16 code = in.u16(start + position + 2 * unit);
            if (code == 0) {
                ended = true;
                break;
            }
            text.push_back(static_cast<char16_t>(code));
        }
        if (!ended)
            return false;
        values[e] = GS::UniString(std::move(text));
        position += bytes;
    }
    // Every data byte must belong to an element, so trailing bytes also mark the record as
    // damaged.
    return position == length;
}

bool readValues(const blockInput& in, USize start, USize length, prefsItem& item)
{
    // The data must hold exactly count elements of the record's type before anything is copied.
    if (length != prefsElementSize(item.type) * item.count)
        return false;
    std::visit(
        [&](auto& values) {
            using Values = std::decay_t<decltype(values)>;
            if constexpr (!std::is_same_v<Values, std::monostate> &&
                          !std::is_same_v<Values, std::vector<GS::UniString>>) {
                std::memcpy(values.data(), in.at(start), length);
                for (USize e = 0; e < item.count; ++e)
                    swapElement(in.platformSign(), values[e]);
            }
        },
        item.data);
    return true;
}

bool readListTexts(const blockInput& in, USize start, USize length, UInt8 count, std::vector<std::string>& texts)
{
    USize position = 0;
    for (USize e = 0; e < count; ++e) {
        if (position >= length)
            return false;
        USize textLength = in.raw<UInt8>(start + position);
        ++position;
        // The length byte counts the NUL, so it cannot be zero, and its last byte must be the NUL.
        // "Metric" is stored as 7, then the six letters and a NUL.
        if (textLength == 0 || textLength > length - position || *in.at(start + position + textLength - 1) != '\0')
            return false;
        texts.emplace_back(in.at(start + position));
        position += textLength;
    }
    return position == length;
}

// Checks and reads the record at offset; false when it is damaged.
bool parseRecord(const blockInput& in, USize offset, const recordHeader& header, parsedRecord& record)
{
    // The record must be at least a header long and lie wholly inside the block. The field lengths
    // must then add up to its length, which keeps every later read inside the record.
    if (header.length < prefsRecordHeaderSize || !in.fits(offset, header.length))
        return false;
    if (header.length != prefsRecordHeaderSize + header.nameLength + header.dataLength + header.listLength)
        return false;
    // A zero name length would make the NUL check read before the name.
    if (header.nameLength == 0 || header.type >= prefsTypeCount)
        return false;
    USize nameStart = offset + prefsRecordHeaderSize;
    if (*in.at(nameStart + header.nameLength - 1) != '\0')
        return false;
    record.name = in.at(nameStart);

    record.values.type = header.type;
    record.values.count = header.count;
    // The temporary item gets storage of the record's own type and count. This lets a record that
    // does not match its declared item still be read and handed to versionUpdate.
    record.values.data = makePrefsValues(header.type, header.count);
    USize dataStart = nameStart + header.nameLength;
    bool dataRead = header.type == prefsUniString ? readTexts(in, dataStart, header.dataLength, record.values)
                                                   : readValues(in, dataStart, header.dataLength, record.values);
    if (!dataRead)
        return false;
    return header.listLength == 0 ||
           readListTexts(in, dataStart + header.dataLength, header.listLength, header.count, record.texts);
}

// A list value: the position of the stored text among the value names, else the default; a
// stored number outside the list also gives the default.
void settleListValues(prefsItem& item, const std::vector<std::string>& texts)
{
    auto& values = std::get<std::vector<Int16>>(item.data);
    int names = prefsValueNameCount(item);
    for (USize e = 0; e < item.count; ++e) {
        if (!texts.empty()) {
            // Each element starts from the default slot after the values. It then takes the
            // 1-based position of a value name equal to its stored text, so an empty or unknown
            // text keeps the default.
            values[e] = values[item.count];
            for (int n = 0; n < names; ++n)
                if (texts[e] == item.valueNames[n])
                    values[e] = static_cast<Int16>(n + 1);
        } else if (names > 0 && (values[e] < 1 || values[e] > names)) {
            values[e] = values[item.count];
        }
    }
}

void copyValues(prefsItem& target, const prefsItem& source)
{
    std::visit(
        [&](auto& values) {
            using Values = std::decay_t<decltype(values)>;
            if constexpr (!std::is_same_v<Values, std::monostate>) {
                const auto& stored = std::get<Values>(source.data);
                // Only the count elements are copied, so the declared item's default and limit
                // slots after them stay as declared.
                for (USize e = 0; e < target.count; ++e)
                    values[e] = stored[e];
            }
        },
        target.data);
}

void applyRecord(archiCad::prefsClass& store, UInt16 platformSign, Int32 version, const parsedRecord& record)
{
    int index = store.findPrefsItemByName(record.name.c_str());
    prefsItem* declared = index >= 0 ? &store.items()[static_cast<USize>(index)] : nullptr;
    if (declared != nullptr && declared->type == record.values.type && declared->count == record.values.count) {
        copyValues(*declared, record.values);
        if (declared->type == prefsList)
            settleListValues(*declared, record.texts);
        return;
    }
    // Here the type or count differ, or no item has the name. versionUpdate's answer is ignored,
    // so a record it cannot convert leaves the store unchanged, and reading goes on.
    versionUpdate(store, platformSign, version, record.name.c_str(), record.values, declared);
}

}  // namespace

bool readPrefsBlock(archiCad::prefsClass& store, UInt16 platformSign, Int32 version, const char* bytes, USize size,
                    bool resetFirst)
{
    // The reset comes before the size checks, so an empty block still restores the defaults when
    // asked.
    if (resetFirst)
        store.resetPrefsToDefaults();
    // A block of header size or less holds no record, since a record also needs a name byte, so it
    // counts as fully read.
    if (size <= prefsRecordHeaderSize)
        return true;
    if (bytes == nullptr)
        return false;
    blockInput in(bytes, size, platformSign);
    USize offset = 0;
    // A tail of header size or less is ignored. The offset grows by at least a header plus a name
    // each time, so the loop ends. For example, size 100 with the last record ending at 90 stops
    // with 10 bytes unread.
    while (size - offset > prefsRecordHeaderSize) {
        recordHeader header = readHeader(in, offset);
        parsedRecord record;
        if (!parseRecord(in, offset, header, record))
            return false;
        applyRecord(store, platformSign, version, record);
        offset += header.length;
    }
    return true;
}

bool versionUpdate(archiCad::prefsClass& store, UInt16 platformSign, Int32 version, const char* keyName,
                   const prefsItem& record, prefsItem* declared)
{
    (void)store;
    (void)platformSign;
    (void)version;
    (void)keyName;
    // Only a bool record with the declared list's count converts. For example, stored bools {0, 1}
    // become list values {1, 2}.
    if (declared == nullptr || record.type != prefsBool || declared->type != prefsList ||
        record.count != declared->count)
        return false;
    const auto& stored = std::get<std::vector<UInt8>>(record.data);
    auto& values = std::get<std::vector<Int16>>(declared->data);
    for (USize e = 0; e < declared->count; ++e)
        values[e] = stored[e] != 0 ? 2 : 1;
    return true;
}
