// The stored block: its record layout, round trips and how old or odd blocks are read.
#include <gtest/gtest.h>

#include "PrefsTestStores.hpp"
#include "ScenovaTestHost.hpp"

namespace {

using namespace prefKey;
using prefstest::allValues;
using prefstest::blockOf;
using prefstest::recordsOf;

class PrefsBlock : public testing::Test {
protected:
    // Several tests check that reportLines stays empty, which needs the host held for the whole
    // test.
    scenovatest::attachedHost attached;  // reports reach a host
};

// Copies one record's bytes, using the offset and length found by recordsOf.
std::vector<unsigned char> bytesOf(const std::vector<char>& block, const prefstest::recordSpan& span)
{
    return std::vector<unsigned char>(block.begin() + static_cast<long>(span.offset),
                                      block.begin() + static_cast<long>(span.offset + span.length));
}

// Returns the first span with that name. It throws if there is none, so a missing record fails the
// test rather than comparing the wrong bytes.
const prefstest::recordSpan& recordNamed(const std::vector<prefstest::recordSpan>& spans, const std::string& name)
{
    for (const auto& span : spans)
        if (span.name == name)
            return span;
    throw std::runtime_error("no record " + name);
}

TEST_F(PrefsBlock, ReportLevelRecordIsWrittenByteForByte)
{
    plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
    prefs.set(reportLevel, 3);
    std::vector<char> block = blockOf(prefs);
    const std::vector<unsigned char> expected{
        0x27, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x00, 0x01, 0x0C, 0x02, 0x00, 0x09, 0x00, 0x00, 0x00,  // header
        'r',  'e',  'p',  'o',  'r',  't',  'L',  'e',  'v',  'e',  'l',  0x00,                          // name
        0x03, 0x00,                                                                                      // value
        0x08, 'w',  'a',  'r',  'n',  'i',  'n',  'g',  0x00,                                            // text
    };
    // The whole reportLevel record, not just its value, must match byte for byte.
    EXPECT_EQ(bytesOf(block, recordNamed(recordsOf(block), "reportLevel")), expected);
}

TEST_F(PrefsBlock, FreshPersistentStoreWritesOneRecordPerNamedKeyInOrder)
{
    plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
    std::vector<char> block = blockOf(prefs);
    auto spans = recordsOf(block);
    // 47 is the 48 persistent rows minus the unnamed button, which writes no record.
    ASSERT_EQ(spans.size(), 47u);
    std::vector<std::string> expectedNames;
    // The expected order is the store's own declaration order, skipping unnamed items.
    for (const prefsItem& item : prefs.items())
        if (item.name != nullptr)
            expectedNames.push_back(item.name);
    std::vector<std::string> names;
    for (const auto& span : spans)
        names.push_back(span.name);
    EXPECT_EQ(names, expectedNames);
    // An untouched item carries no set flag; a text record holds its UTF-16 text with the NUL.
    auto folder = bytesOf(block, recordNamed(spans, "libFolder"));
    EXPECT_EQ(folder[6], 0);
    EXPECT_EQ(folder[4], prefsUniString);
    // In the layout recordBytes writes, bytes 10 and 11 hold the little-endian data length. The
    // data is a two-byte length followed by 16 bytes of text.
    EXPECT_EQ(folder[10] | (folder[11] << 8), 2 + 16);  // byte length 16: "Scenova" + NUL
    // Offset 16 + 10 skips the header and "libFolder" with its NUL, landing on the text's own
    // length field.
    EXPECT_EQ(folder[16 + 10] | (folder[16 + 11] << 8), 16);
}

TEST_F(PrefsBlock, EveryKeyAndTypeRoundTripsIncludingNonAsciiText)
{
    plugin::prefsClass persistent(prefsInAddOnPreferences, 0, "");
    plugin::prefsClass perImport(prefsNotStored, 0, "");
    prefstest::allTypesStore allTypes;
    std::vector<archiCad::prefsClass*> stores{&persistent, &perImport, &allTypes};
    // Every store is filled with values that differ from its defaults.
    for (archiCad::prefsClass* store : stores)
        prefstest::fillWithOtherValues(*store);

    plugin::prefsClass persistentBack(prefsInAddOnPreferences, 0, "");
    plugin::prefsClass perImportBack(prefsNotStored, 0, "");
    prefstest::allTypesStore allTypesBack;
    std::vector<archiCad::prefsClass*> backs{&persistentBack, &perImportBack, &allTypesBack};
    for (size_t i = 0; i < stores.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<char> block = blockOf(*stores[i]);
        // The fresh store must differ before reading, so the equality below can only come from the
        // block.
        EXPECT_NE(allValues(*backs[i]), allValues(*stores[i]));
        // The last argument asks for the store to be reset before the block is applied (see
        // BlocksOfSixteenBytesOrLessLoadAsDefaults).
        EXPECT_TRUE(readPrefsBlock(*backs[i], GS::ThisPlatformSign, 1, block.data(), block.size(), true));
        EXPECT_EQ(allValues(*backs[i]), allValues(*stores[i]));
        // and once more: what was read writes the same block
        EXPECT_EQ(blockOf(*backs[i]), blockOf(*stores[i]));
    }
    // The first seven UTF-8 bytes must be the non-ASCII text, which shows it survived writing and
    // reading as UTF-16.
    EXPECT_EQ(GS::UniString(persistentBack.getString(libFolder)).ToUtf8().substr(0, 7), "Gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_TRUE(attached.reportLines().empty());
}

// A block of hand-made records.
struct recordSpec {
    std::string name;
    UInt8 type;
    UInt8 count;
    std::vector<char> data;
    // Each text is written as a length byte counting the NUL, the text, then the NUL.
    std::vector<std::string> texts;  // list texts, one per element
};

// Writes the layout the reader expects. The total record length is a UInt32 at 0, the type at 4,
// the count at 8, the name length with its NUL at 9, and the data and list lengths as UInt16 at 10
// and 12. The other header bytes stay zero, so no set flag is written.
std::vector<char> recordBytes(const recordSpec& spec)
{
    std::vector<char> list;
    for (const std::string& text : spec.texts) {
        // For "warning" this byte is 8, followed by seven characters and a NUL.
        list.push_back(static_cast<char>(text.size() + 1));
        list.insert(list.end(), text.begin(), text.end());
        list.push_back('\0');
    }
    // For example, "reportLevel" with Int16 data and the text "warning" gives 16 + 12 + 2 + 9 =
    // 39.
    UInt32 length = static_cast<UInt32>(16 + spec.name.size() + 1 + spec.data.size() + list.size());
    std::vector<char> record(16, '\0');
    std::memcpy(record.data(), &length, 4);
    record[4] = static_cast<char>(spec.type);
    record[8] = static_cast<char>(spec.count);
    record[9] = static_cast<char>(spec.name.size() + 1);
    UInt16 dataLength = static_cast<UInt16>(spec.data.size());
    UInt16 listLength = static_cast<UInt16>(list.size());
    std::memcpy(record.data() + 10, &dataLength, 2);
    std::memcpy(record.data() + 12, &listLength, 2);
    record.insert(record.end(), spec.name.begin(), spec.name.end());
    record.push_back('\0');
    record.insert(record.end(), spec.data.begin(), spec.data.end());
    record.insert(record.end(), list.begin(), list.end());
    return record;
}

std::vector<char> blockFrom(const std::vector<recordSpec>& specs)
{
    std::vector<char> block;
    for (const recordSpec& spec : specs) {
        auto record = recordBytes(spec);
        block.insert(block.end(), record.begin(), record.end());
    }
    return block;
}

// Splits the value into little-endian bytes, so 2 becomes {2, 0} and 12 becomes {12, 0}.
std::vector<char> int16Data(Int16 v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

TEST_F(PrefsBlock, OldAndOddRecordsAreReadAsTheFormatSays)
{
    struct oddCase {
        const char* what;
        std::vector<recordSpec> records;
        Int16 key;
        Int32 expected;
        bool readWhole;
    };
    // List values count from 1, so "warning", the third name of reportLevel, gives 3 even though 2
    // is stored. The defaults that come back are 1, 4, 60 and 0.
    const std::vector<oddCase> cases = {
        {"the stored text wins over the stored number", {{"reportLevel", prefsList, 1, int16Data(2), {"warning"}}},
         reportLevel, 3, true},
        {"a text that is no value name gives the default",
         {{"planarEdgesAre", prefsList, 1, int16Data(2), {"rounded"}}}, planarEdgesAre, 1, true},
        {"a number outside the list without text gives the default",
         {{"objImportUnits", prefsList, 1, int16Data(12), {}}}, objImportUnits, 4, true},
        {"a number of the list without text is kept", {{"objImportUnits", prefsList, 1, int16Data(7), {}}},
         objImportUnits, 7, true},
        {"a bool stored under a list's name: false gives 1", {{"sceneViewMode", prefsBool, 1, {0}, {}}},
         sceneViewMode, 1, true},
        {"a bool stored under a list's name: true gives 2", {{"sceneViewMode", prefsBool, 1, {1}, {}}},
         sceneViewMode, 2, true},
        {"a bool stored under a list's name: any non-zero gives 2", {{"lib2DStyle", prefsBool, 1, {7}, {}}},
         lib2DStyle, 2, true},
        {"another change of type is not converted", {{"smoothingAngle", prefsDouble, 1, std::vector<char>(8, 0), {}}},
         smoothingAngle, 60, true},
        {"another count is not converted", {{"matCreateAC", prefsBool, 2, {1, 1}, {}}}, matCreateAC, 0, true},
        {"a record of a dropped key is skipped, the next still read",
         {{"oldKey", prefsInt32, 1, {1, 0, 0, 0}, {}}, {"smoothingAngle", prefsInt32, 1, {75, 0, 0, 0}, {}}},
         smoothingAngle, 75, true},
        {"names compare exactly", {{"SmoothingAngle", prefsInt32, 1, {75, 0, 0, 0}, {}}}, smoothingAngle, 60, true},
    };
    for (const oddCase& c : cases) {
        SCOPED_TRACE(c.what);
        plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
        // matCreateAC is set to 1 before each read, so a record that is not applied shows up as
        // the reset default 0.
        prefs.set(matCreateAC, 1);
        std::vector<char> block = blockFrom(c.records);
        EXPECT_EQ(readPrefsBlock(prefs, GS::ThisPlatformSign, 1, block.data(), block.size(), true), c.readWhole);
        EXPECT_EQ(prefs.getInt(c.key), c.expected);
    }
    EXPECT_TRUE(attached.reportLines().empty());
}

TEST_F(PrefsBlock, BlocksOfSixteenBytesOrLessLoadAsDefaults)
{
    std::vector<char> full = blockOf(plugin::prefsClass(prefsInAddOnPreferences, 0, ""));
    // A block of 16 bytes or fewer holds at most one header with no name, and it still reads as
    // success with every key at its default.
    for (USize size : {USize(0), USize(1), USize(16)}) {
        plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
        prefs.set(smoothingAngle, 10);
        std::vector<char> block(full.begin(), full.begin() + static_cast<long>(size));
        EXPECT_TRUE(readPrefsBlock(prefs, GS::ThisPlatformSign, 1, block.data(), block.size(), true)) << size;
        EXPECT_EQ(prefs.getInt(smoothingAngle), 60);
    }
    plugin::prefsClass kept(prefsInAddOnPreferences, 0, "");
    kept.set(smoothingAngle, 10);
    // With reset false and no data, the earlier value 10 is kept.
    EXPECT_TRUE(readPrefsBlock(kept, GS::ThisPlatformSign, 1, nullptr, 0, false));
    EXPECT_EQ(kept.getInt(smoothingAngle), 10);  // no reset asked for
}

TEST_F(PrefsBlock, ListValuesWithoutANameAreStoredAsAnEmptyTextAndReadAsTheDefault)
{
    plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
    // 9 is past reportLevel's four value names, so no name can be written.
    prefs.set(reportLevel, 9);
    std::vector<char> block = blockOf(prefs);
    auto record = bytesOf(block, recordNamed(recordsOf(block), "reportLevel"));
    // The record is a 16-byte header, "reportLevel" with its NUL (12), the Int16 value (2) and a
    // list of a length byte plus a NUL (2). Byte 30 is that length byte.
    EXPECT_EQ(record.size(), 16u + 12 + 2 + 2);
    EXPECT_EQ(record[30], 1);  // length 1: only the NUL
    plugin::prefsClass back(prefsInAddOnPreferences, 0, "");
    back.set(reportLevel, 1);
    EXPECT_TRUE(readPrefsBlock(back, GS::ThisPlatformSign, 1, block.data(), block.size(), true));
    // back was set to 1 before reading, so the 3 comes from the reset default, not from the stored
    // 9 or the old value.
    EXPECT_EQ(back.getInt(reportLevel), 3);
}

TEST_F(PrefsBlock, TextsTooLongForARecordAreCutSoTheBlockStaysReadable)
{
    plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
    // 40000 units are more than one record can hold.
    std::u16string longText(40000, u'x');
    longText[32764] = u'\xD83D';  // a surrogate pair across the cut stays whole or goes whole
    longText[32765] = u'\xDE00';
    prefs.set(libCustomFolder, GS::UniString(longText));
    prefs.set(reportLevel, 1);
    std::vector<char> block = blockOf(prefs);
    plugin::prefsClass back(prefsInAddOnPreferences, 0, "");
    EXPECT_TRUE(readPrefsBlock(back, GS::ThisPlatformSign, 1, block.data(), block.size(), true));
    std::u16string read(back.getString(libCustomFolder));
    // The text read back ends just before the surrogate pair, so the pair was dropped whole rather
    // than split.
    EXPECT_EQ(read, longText.substr(0, 32764));
    EXPECT_EQ(back.getInt(reportLevel), 1);  // records after it still read
}

}  // namespace
