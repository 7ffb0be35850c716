// The host's base and file libraries: text conversion, Guids, paths, byte order and the memory ledger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "CasePrinting.hpp"
#include "GSRoot/GSRoot.hpp"
#include "GSRoot/MemoryLedger.hpp"
#include "IO/File.hpp"
#include "QbTesting.hpp"

namespace {

using qbtest::PrintTo;

// With valid false, the strict conversion must give no value, and only the lenient one is checked.
struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;  // empty with valid=false
    bool valid;
};

class Utf8Conversion : public testing::TestWithParam<Utf8Case> {};

// Valid input must convert to the expected UTF-16 and back to exactly the same bytes.
TEST_P(Utf8Conversion, ConvertsStrictlyBothWays)
{
    const Utf8Case& c = GetParam();
    auto converted = GS::Utf8ToUtf16(c.utf8);
    ASSERT_EQ(converted.has_value(), c.valid);
    if (!c.valid) {
        // The lenient form still gives text, with a replacement character.
        EXPECT_NE(GS::Utf8ToUtf16Lenient(c.utf8).find(u'\uFFFD'), std::u16string::npos);
        return;
    }
    EXPECT_EQ(*converted, c.utf16);
    auto back = GS::Utf16ToUtf8(*converted);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Conversion,
    testing::Values(Utf8Case{"ascii", "Scenova", u"Scenova", true},
                    Utf8Case{"empty", "", u"", true},
                    Utf8Case{"two_byte", "Gr\xC3\xB6\xC3\x9F" "e", u"Gr\u00F6\u00DFe", true},
                    Utf8Case{"three_byte", "\xE2\x82\xAC 5", u"\u20AC 5", true},
                    Utf8Case{"four_byte", "\xF0\x9F\x8F\xA0", u"\U0001F3E0", true},
                    Utf8Case{"lone_continuation", "a\x80" "b", u"", false},
                    Utf8Case{"overlong_slash", "\xC0\xAF", u"", false},
                    Utf8Case{"encoded_surrogate", "\xED\xA0\x80", u"", false},
                    Utf8Case{"above_max", "\xF4\x90\x80\x80", u"", false},
                    Utf8Case{"truncated", "ab\xE2\x82", u"", false},
                    Utf8Case{"bad_lead", "\xFF", u"", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Tests a lone high surrogate and a low one followed by 'a'. The lenient form keeps 'a' and puts
// the replacement character's three UTF-8 bytes in place of the surrogate.
TEST(Utf16Conversion, RejectsUnpairedSurrogates)
{
    EXPECT_FALSE(GS::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))).has_value());
    EXPECT_FALSE(GS::Utf16ToUtf8(std::u16string{char16_t(0xDC00), u'a'}).has_value());
    EXPECT_EQ(GS::Utf16ToUtf8Lenient(std::u16string{u'a', char16_t(0xD800)}), "a\xEF\xBF\xBD");
}

TEST(UniString, KeepsUtf16AndGivesUtf8)
{
    GS::UniString text("K\xC3\xBC" "che");
    // The input is 6 bytes, but the length is 5, because it counts UTF-16 units, not bytes.
    EXPECT_EQ(text.GetLength(), 5u);
    EXPECT_STREQ(text.ToCStr(), "K\xC3\xBC" "che");
    EXPECT_EQ((text + GS::UniString(" 101")).ToUtf8(), "K\xC3\xBC" "che 101");
    EXPECT_TRUE(text.BeginsWith("K\xC3\xBC"));
}

TEST(Guid, TextRoundTripAndRejects)
{
    GS::Guid guid = GS::Guid::Generate();
    EXPECT_FALSE(guid.IsNull());
    GS::Guid parsed(guid.ToString().c_str());
    EXPECT_EQ(parsed, guid);

    // Braces are accepted on input, and ToString gives upper case without braces.
    GS::Guid fixed("{6a5c2b1e-0f3d-4c8a-9b7e-1d2c3b4a5f60}");
    EXPECT_EQ(fixed.ToString(), "6A5C2B1E-0F3D-4C8A-9B7E-1D2C3B4A5F60");
    EXPECT_TRUE(GS::NULLGuid.IsNull());

    // Bad inputs are an empty string, one digit short, a wrong separator and a non-hex digit. A
    // failed ConvertFromString must leave the Guid as it was.
    for (const char* bad : {"", "6A5C2B1E-0F3D-4C8A-9B7E-1D2C3B4A5F6", "6A5C2B1E+0F3D-4C8A-9B7E-1D2C3B4A5F60",
                            "GA5C2B1E-0F3D-4C8A-9B7E-1D2C3B4A5F60"}) {
        GS::Guid g = fixed;
        EXPECT_FALSE(g.ConvertFromString(bad)) << bad;
        EXPECT_EQ(g, fixed) << bad;
    }
}

TEST(Location, SplitsOnBothSeparators)
{
    // Backslash and slash both split names, and ToUtf8Path writes slashes only.
    IO::Location location("C:\\Scenes\\House/roof.fbx");
    IO::Name last;
    ASSERT_EQ(location.GetLastLocalName(&last), NoError);
    EXPECT_EQ(last.ToUtf8(), "roof.fbx");
    EXPECT_EQ(last.GetExtension().ToUtf8(), "fbx");
    last.DeleteExtension();
    EXPECT_EQ(last.ToUtf8(), "roof");

    ASSERT_EQ(location.DeleteLastLocalName(), NoError);
    EXPECT_EQ(location.ToUtf8Path(), "C:/Scenes/House");
    ASSERT_EQ(location.AppendToLocal(IO::Name("textures")), NoError);
    EXPECT_EQ(location.ToUtf8Path(), "C:/Scenes/House/textures");
    // A trailing separator makes no difference to equality, and a leading dot does not start an
    // extension.
    EXPECT_EQ(IO::Location("a\\b\\"), IO::Location("a/b"));
    EXPECT_EQ(IO::Name(".hidden").GetExtension().ToUtf8(), "");
}

TEST(FileSystem, CreatesFoldersAndAnswersAlreadyExists)
{
    qbtest::TempFolder temp;
    IO::Location folder((temp / "lib").c_str());
    EXPECT_EQ(IO::FileSystem::CreateFolder(folder), NoError);
    EXPECT_EQ(IO::FileSystem::CreateFolder(folder), IO::ErrAlreadyExists);
    // CreateFolder makes one level only, so a missing parent fails, while Folder with Create makes
    // "made/here" together with its parent.
    EXPECT_NE(IO::FileSystem::CreateFolder(IO::Location((temp / "missing/deeper").c_str())), NoError);

    IO::Folder existing(folder);
    EXPECT_EQ(existing.GetStatus(), NoError);
    EXPECT_TRUE(existing.IsWriteable());
    IO::Folder made(IO::Location((temp / "made/here").c_str()), IO::Folder::Create);
    EXPECT_EQ(made.GetStatus(), NoError);
    EXPECT_EQ(IO::Folder(IO::Location((temp / "absent").c_str())).GetStatus(), IO::ErrFileNotFound);
}

// Processes that make one folder at once (two imports into one library): one makes it, every
// other finds it there; none is told it failed.
TEST(FileSystem, AFolderMadeByManyAtOnceIsMadeByOneAndThereForTheOthers)
{
    qbtest::TempFolder temp;
    // Fifty rounds of eight threads raise the chance that the calls overlap. Slots are preset to
    // APIERR_GENERAL so that a thread that never wrote cannot count as success.
    for (int round = 0; round < 50; ++round) {
        IO::Location folder((temp / ("lib" + std::to_string(round))).c_str());
        std::vector<GSErrCode> results(8, APIERR_GENERAL);
        std::vector<std::thread> makers;
        for (GSErrCode& result : results)
            makers.emplace_back([&folder, &result] { result = IO::FileSystem::CreateFolder(folder); });
        for (std::thread& maker : makers)
            maker.join();
        EXPECT_EQ(std::count(results.begin(), results.end(), NoError), 1) << "round " << round;
        EXPECT_EQ(std::count(results.begin(), results.end(), IO::ErrAlreadyExists), 7) << "round " << round;
    }
    qbtest::WriteFile(temp / "plain", "a file");
    // A plain file at the path gives ErrAccessDenied, not ErrAlreadyExists.
    EXPECT_EQ(IO::FileSystem::CreateFolder(IO::Location((temp / "plain").c_str())), IO::ErrAccessDenied);
}

TEST(File, WritesReadsAndReportsMissingFiles)
{
    qbtest::TempFolder temp;
    IO::Location location((temp / "data.bin").c_str());
    EXPECT_FALSE(IO::File(location).IsReadable());
    {
        IO::File file(location, IO::File::Create);
        ASSERT_EQ(file.Open(IO::File::WriteEmptyMode), NoError);
        ASSERT_EQ(file.WriteBin("abc", 3), NoError);
    }
    IO::File file(location);
    EXPECT_TRUE(file.IsReadable());
    ASSERT_EQ(file.Open(IO::File::ReadMode), NoError);
    char buffer[8] = {};
    GSSize read = 0;
    ASSERT_EQ(file.ReadBin(buffer, 8, &read), NoError);
    EXPECT_EQ(read, 3);
    EXPECT_STREQ(buffer, "abc");
    // The count pointer is left out, so asking for 8 bytes at end of file fails instead of
    // returning fewer.
    EXPECT_NE(file.ReadBin(buffer, 8), NoError);  // a short read without a count is an error
}

TEST(ByteOrder, SwapsOnlyForeignBlocks)
{
    UInt16 u16 = 0x1234;
    // As the checks show on this host, Mac-signed values are swapped and Win-signed ones are kept
    // as they are.
    IVUShort(GS::PlatformSignMac, &u16);
    EXPECT_EQ(u16, 0x3412);
    IVUShort(GS::PlatformSignWin, &u16);
    EXPECT_EQ(u16, 0x3412);

    Int32 i32 = 0x01020304;
    IVLong(GS::PlatformSignMac, &i32);
    EXPECT_EQ(i32, 0x04030201);

    float f = 1.5f;
    UInt32 raw;
    std::memcpy(&raw, &f, 4);
    // The bits are swapped by hand first, so IVFloat must restore 1.5 by swapping the raw bytes,
    // not the value.
    raw = __builtin_bswap32(raw);
    std::memcpy(&f, &raw, 4);
    IVFloat(GS::PlatformSignMac, &f);
    EXPECT_EQ(f, 1.5f);

    double d = -2.25;
    UInt64 raw64;
    std::memcpy(&raw64, &d, 8);
    raw64 = __builtin_bswap64(raw64);
    std::memcpy(&d, &raw64, 8);
    IVDouble(GS::PlatformSignMac, &d);
    EXPECT_EQ(d, -2.25);
}

TEST(Memory, LedgerCountsAndCatchesDoubleFrees)
{
    GS::MemoryLedger::ResetFaults();
    auto before = GS::MemoryLedger::Current();
    GSHandle handle = BMhAllClear(16);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(BMhGetSize(handle), 16);
    // BMhAllClear zeroes the block, and growing it with BMhSetSize zeroes the new bytes too, as
    // index 63 shows.
    EXPECT_EQ((*handle)[15], 0);
    ASSERT_EQ(BMhSetSize(handle, 64), NoError);
    EXPECT_EQ(BMhGetSize(handle), 64);
    EXPECT_EQ((*handle)[63], 0);
    EXPECT_EQ(GS::MemoryLedger::Current().liveHandles, before.liveHandles + 1);

    GSHandle alias = handle;
    // BMhKill nulls the pointer it is given, but `alias` keeps the old value, so the second kill
    // is counted in badFrees and does not change the live handle count.
    BMhKill(&handle);
    EXPECT_EQ(handle, nullptr);
    BMhKill(&alias);  // freed twice: caught, not a crash
    EXPECT_EQ(GS::MemoryLedger::Current().badFrees, 1);
    EXPECT_EQ(GS::MemoryLedger::Current().liveHandles, before.liveHandles);

    // Only one allocation fails: BMhAll returns null, and the next one, BMpAll, succeeds.
    GS::MemoryLedger::FailNextAllocations(1);
    EXPECT_EQ(BMhAll(8), nullptr);
    GSPtr ptr = BMpAll(8);
    ASSERT_NE(ptr, nullptr);
    BMpKill(&ptr);

    const char bytes[] = "xyz";
    GSHandle copy = nullptr;
    ASSERT_EQ(BMPtrToHandle(bytes, &copy, 3), NoError);
    EXPECT_EQ(std::memcmp(*copy, "xyz", 3), 0);
    BMhKill(&copy);
    // Fault state is reset again so that later tests start clean, and every handle made here has
    // been freed.
    GS::MemoryLedger::ResetFaults();
    EXPECT_EQ(GS::MemoryLedger::Current().liveHandles, before.liveHandles);
}

}  // namespace
