// Damaged blocks: cut, with wrong lengths, unknown names or written in the other byte order.
// Each test block lives in a buffer of exactly its size, so that the sanitizer build catches any
// read past its end.
#include <gtest/gtest.h>

#include <algorithm>

#include "PrefsTestStores.hpp"
#include "ScenovaTestHost.hpp"

namespace {

using prefstest::allValues;
using prefstest::blockOf;
using prefstest::recordsOf;

// Reads and writes a field at any byte offset through memcpy, so unaligned offsets are fine;
// values are in this machine's byte order.
template <typename T>
T readAt(const std::vector<char>& block, USize offset)
{
    T v;
    std::memcpy(&v, block.data() + offset, sizeof v);
    return v;
}

template <typename T>
void writeAt(std::vector<char>& block, USize offset, T v)
{
    std::memcpy(block.data() + offset, &v, sizeof v);
}

// Reverses width bytes in place, turning one field into the other byte order.
void swapBytes(std::vector<char>& block, USize offset, USize width)
{
    std::reverse(block.begin() + static_cast<long>(offset), block.begin() + static_cast<long>(offset + width));
}

// The same block as a machine of the other byte order writes it.
std::vector<char> otherByteOrder(std::vector<char> block)
{
    // Walks the records as recordsOf finds them in the native block; each header field is read
    // before it gets swapped.
    for (const auto& span : recordsOf(block)) {
        USize header = span.offset;
        UInt8 type = static_cast<UInt8>(block[header + 4]);
        UInt8 count = static_cast<UInt8>(block[header + 8]);
        UInt8 nameLength = static_cast<UInt8>(block[header + 9]);
        USize data = header + prefsRecordHeaderSize + nameLength;
        // Each text element is a UInt16 byte length and then that many bytes of UTF-16 units; the
        // length is read before its own swap so the walk still steps by the native value.
        if (type == prefsUniString) {
            USize position = data;
            for (UInt8 e = 0; e < count; ++e) {
                UInt16 bytes = readAt<UInt16>(block, position);
                swapBytes(block, position, 2);
                for (USize unit = 0; unit < bytes / 2; ++unit)
                    swapBytes(block, position + 2 + 2 * unit, 2);
                position += 2 + bytes;
            }
        } else {
            USize size = prefsElementSize(type);
            // Pairs and triples swap per 4-byte float, 2D and 3D vectors per 8-byte double, other
            // types as whole elements; one-byte types skip the loop because component is 1. A
            // float triple of size 12 takes three 4-byte swaps per element.
            USize component = type >= prefsFloatPair ? (type <= prefsFloatTriple ? 4 : 8) : size;
            for (USize at = 0; component > 1 && at < size * count; at += component)
                swapBytes(block, data + at, component);
        }
        // The multi-byte header fields: the length at 0 and the 16-bit fields at 6, 10 and 12;
        // type, count and name length are single bytes.
        swapBytes(block, header, 4);
        for (USize field : {6, 10, 12})
            swapBytes(block, header + field, 2);
    }
    return block;
}

// A fresh store of the same kind holding only defaults, picked by overload so the templates work
// for both store kinds.
plugin::prefsClass makeLike(const plugin::prefsClass&) { return plugin::prefsClass(prefsInAddOnPreferences, 0, ""); }
prefstest::allTypesStore makeLike(const prefstest::allTypesStore&) { return prefstest::allTypesStore(); }

// Reads bytes into a fresh store of the same kind and answers the reader's result.
template <typename Store>
bool readInto(Store& fresh, const std::vector<char>& bytes, UInt16 sign = GS::ThisPlatformSign)
{
    // Copied so the buffer ends exactly where the bytes end; version 1 is what the storage code
    // writes.
    std::vector<char> exact(bytes);  // a buffer of exactly the block's size
    return readPrefsBlock(fresh, sign, 1, exact.data(), exact.size(), true);
}

// What a store holds when the records ending at or before `end` were read and no others.
template <typename Store>
std::vector<std::string> expectedAfter(const Store& filled, const std::vector<char>& block, USize end)
{
    // Starts from the defaults and copies the filled data only for records wholly before end;
    // records come in ascending offset, so the first one that crosses end stops the loop.
    Store expected = makeLike(filled);
    for (const auto& span : recordsOf(block)) {
        if (span.offset + span.length > end)
            break;
        int index = expected.findPrefsItemByName(span.name.c_str());
        expected.items()[static_cast<USize>(index)].data = filled.items()[static_cast<USize>(index)].data;
    }
    return allValues(expected);
}

class DamagedBlock : public testing::Test {
protected:
    scenovatest::attachedHost attached;

    // Both stores get values that differ from their defaults, so a record that was read can be
    // told apart from one that was skipped.
    DamagedBlock()
    {
        prefstest::fillWithOtherValues(filledPrefs);
        prefstest::fillWithOtherValues(filledAllTypes);
    }

    plugin::prefsClass filledPrefs{prefsInAddOnPreferences, 0, ""};
    prefstest::allTypesStore filledAllTypes;
};

template <typename Store>
void expectEveryCutReadsItsWholeRecords(const Store& filled)
{
    std::vector<char> block = blockOf(filled);
    auto spans = recordsOf(block);
    // cut runs from 0 to the full size, so the empty block, every prefix and the whole block are
    // all tried.
    for (USize cut = 0; cut <= block.size(); ++cut) {
        SCOPED_TRACE(cut);
        USize lastEnd = 0;
        for (const auto& span : spans)
            if (span.offset + span.length <= cut)
                lastEnd = span.offset + span.length;
        Store fresh = makeLike(filled);
        std::vector<char> cutBlock(block.begin(), block.begin() + static_cast<long>(cut));
        // Success is expected only when the bytes after the last whole record fit within one
        // header: with records ending at 40, cuts from 40 to 40 + prefsRecordHeaderSize must
        // succeed and longer partial records must fail.
        EXPECT_EQ(readInto(fresh, cutBlock), cut - lastEnd <= prefsRecordHeaderSize);
        // ASSERT stops at the first failing cut so one broken case does not repeat for every later
        // byte.
        ASSERT_EQ(allValues(fresh), expectedAfter(filled, block, cut));
    }
}

TEST_F(DamagedBlock, CutAtEveryByteKeepsTheWholeRecordsBeforeTheCut)
{
    expectEveryCutReadsItsWholeRecords(filledPrefs);
    expectEveryCutReadsItsWholeRecords(filledAllTypes);
    // Reading cut blocks must not write any report line.
    EXPECT_TRUE(attached.reportLines().empty());
}

TEST_F(DamagedBlock, DamagedFieldsStopTheReadingAtTheirRecord)
{
    std::vector<char> block = blockOf(filledAllTypes);
    auto spans = recordsOf(block);
    struct damage {
        const char* what;
        std::function<void(std::vector<char>&, USize)> apply;  // (block, record offset)
    };
    // Each damage hits one field of the record at the given offset; the read must answer false and
    // keep exactly the records before that one. The name length counts the name's terminating NUL,
    // which the last damage overwrites.
    const std::vector<damage> damages = {
        {"record length 0", [](auto& b, USize at) { writeAt<UInt32>(b, at, 0); }},
        {"record length 15", [](auto& b, USize at) { writeAt<UInt32>(b, at, 15); }},
        {"record length one short", [](auto& b, USize at) { writeAt<UInt32>(b, at, readAt<UInt32>(b, at) - 1); }},
        {"record length one long", [](auto& b, USize at) { writeAt<UInt32>(b, at, readAt<UInt32>(b, at) + 1); }},
        {"record length huge", [](auto& b, USize at) { writeAt<UInt32>(b, at, 0xFFFFFFF0u); }},
        {"name length 0", [](auto& b, USize at) { b[at + 9] = 0; }},
        {"name length 255", [](auto& b, USize at) { b[at + 9] = char(255); }},
        {"data length +1", [](auto& b, USize at) { writeAt<UInt16>(b, at + 10, readAt<UInt16>(b, at + 10) + 1); }},
        {"data length 0xFFFF", [](auto& b, USize at) { writeAt<UInt16>(b, at + 10, 0xFFFF); }},
        {"list length 0xFFFF", [](auto& b, USize at) { writeAt<UInt16>(b, at + 12, 0xFFFF); }},
        {"unknown type 12", [](auto& b, USize at) { b[at + 4] = 12; }},
        {"unknown type 255", [](auto& b, USize at) { b[at + 4] = char(255); }},
        {"count 0", [](auto& b, USize at) { b[at + 8] = 0; }},
        {"count 255", [](auto& b, USize at) { b[at + 8] = char(255); }},
        {"name without its NUL",
         [](auto& b, USize at) { b[at + prefsRecordHeaderSize + static_cast<UInt8>(b[at + 9]) - 1] = 'x'; }},
    };
    for (USize r = 0; r < spans.size(); ++r) {
        for (const damage& d : damages) {
            SCOPED_TRACE(spans[r].name + ": " + d.what);
            std::vector<char> damaged = block;
            d.apply(damaged, spans[r].offset);
            prefstest::allTypesStore fresh;
            EXPECT_FALSE(readInto(fresh, damaged));
            // Records after the damaged one stay at their defaults, even if they are intact.
            EXPECT_EQ(allValues(fresh), expectedAfter(filledAllTypes, block, spans[r].offset));
        }
    }
}

TEST_F(DamagedBlock, TextsThatOverrunTheirRecordStopTheReading)
{
    std::vector<char> block = blockOf(filledAllTypes);
    auto spans = recordsOf(block);
    const auto& text = *std::find_if(spans.begin(), spans.end(), [](auto& s) { return s.name == "aString"; });
    const auto& list = *std::find_if(spans.begin(), spans.end(), [](auto& s) { return s.name == "aList"; });
    // Text data starts after the header and the name with its NUL; the list's value texts start
    // after two more 2-byte values.
    USize textData = text.offset + prefsRecordHeaderSize + text.name.size() + 1;
    USize listTexts = list.offset + prefsRecordHeaderSize + list.name.size() + 1 + 2 * 2;
    struct damage {
        const char* what;
        USize recordOffset;
        std::function<void(std::vector<char>&)> apply;
    };
    // Text lengths count their terminating NUL: the last UTF-16 unit sits at textData + bytes
    // because the 2-byte length precedes it, and a list text's last byte sits at listTexts plus
    // its length byte.
    const std::vector<damage> damages = {
        {"text byte length past the data", text.offset, [&](auto& b) { writeAt<UInt16>(b, textData, 0x7FFF); }},
        {"text byte length 0", text.offset, [&](auto& b) { writeAt<UInt16>(b, textData, 0); }},
        {"text without its NUL", text.offset,
         [&](auto& b) {
             UInt16 bytes = readAt<UInt16>(b, textData);
             writeAt<char16_t>(b, textData + bytes, u'x');
         }},
        {"list text length past the record", list.offset, [&](auto& b) { b[listTexts] = char(200); }},
        {"list text length 0", list.offset, [&](auto& b) { b[listTexts] = 0; }},
        {"list text without its NUL", list.offset,
         [&](auto& b) { b[listTexts + static_cast<UInt8>(b[listTexts])] = 'x'; }},
    };
    for (const damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::vector<char> damaged = block;
        d.apply(damaged);
        prefstest::allTypesStore fresh;
        EXPECT_FALSE(readInto(fresh, damaged));
        EXPECT_EQ(allValues(fresh), expectedAfter(filledAllTypes, block, d.recordOffset));
    }
}

TEST_F(DamagedBlock, UnknownNamesAreSkippedAndTheRestIsRead)
{
    std::vector<char> block = blockOf(filledPrefs);
    auto spans = recordsOf(block);
    for (USize r = 0; r < spans.size(); ++r) {
        SCOPED_TRACE(spans[r].name);
        std::vector<char> renamed = block;
        // A '#' first byte makes the record's name unknown; the reader must skip that record,
        // answer true and still read all the others.
        renamed[spans[r].offset + prefsRecordHeaderSize] = '#';
        plugin::prefsClass fresh(prefsInAddOnPreferences, 0, "");
        EXPECT_TRUE(readInto(fresh, renamed));
        plugin::prefsClass expected = makeLike(filledPrefs);
        for (USize i = 0; i < expected.items().size(); ++i)
            if (expected.items()[i].name != nullptr && spans[r].name != expected.items()[i].name)
                expected.items()[i].data = filledPrefs.items()[i].data;
        EXPECT_EQ(allValues(fresh), allValues(expected));
    }
}

TEST_F(DamagedBlock, ForeignPlatformSignReadsTheOtherByteOrder)
{
    std::vector<char> native = blockOf(filledAllTypes);
    std::vector<char> foreign = otherByteOrder(native);
    // Makes sure the swapping changed something; otherwise the foreign read would prove nothing.
    ASSERT_NE(foreign, native);
    prefstest::allTypesStore fromForeign;
    // Read with GS::PlatformSignMac, the reader swaps the fields back on a machine whose own sign
    // differs.
    EXPECT_TRUE(readInto(fromForeign, foreign, GS::PlatformSignMac));
    EXPECT_EQ(allValues(fromForeign), allValues(filledAllTypes));

    std::vector<char> nativePrefs = blockOf(filledPrefs);
    plugin::prefsClass prefsFromForeign(prefsInAddOnPreferences, 0, "");
    EXPECT_TRUE(readInto(prefsFromForeign, otherByteOrder(nativePrefs), GS::PlatformSignMac));
    EXPECT_EQ(allValues(prefsFromForeign), allValues(filledPrefs));

    // A block read with the wrong sign is damaged, not a crash.
    prefstest::allTypesStore wrongSign;
    // Native bytes swapped on reading give nonsense lengths at the first record; the read must
    // fail and leave every value at its default.
    EXPECT_FALSE(readInto(wrongSign, native, GS::PlatformSignMac));
    EXPECT_EQ(allValues(wrongSign), allValues(prefstest::allTypesStore()));
}

TEST_F(DamagedBlock, RandomBytesNeverReadOutsideTheBlock)
{
    std::vector<char> block = blockOf(filledAllTypes);
    // A fixed-seed linear congruential generator makes the 2000 rounds identical on every run.
    UInt32 state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < 2000; ++round) {
        std::vector<char> noisy = block;
        // One to four random bytes get random values, then the block is cut to a random length
        // from 0 to its full size.
        for (int flips = 1 + static_cast<int>(next() % 4); flips > 0; --flips)
            noisy[next() % noisy.size()] = static_cast<char>(next() >> 24);
        noisy.resize(next() % (block.size() + 1));
        prefstest::allTypesStore fresh;
        // The answer is ignored: the test only checks for no crash and, in the sanitizer build, no
        // read outside the block.
        readInto(fresh, noisy);  // any answer, no crash, no read outside
    }
    SUCCEED();
}

}  // namespace
