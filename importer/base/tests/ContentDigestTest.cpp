// The SHA-256 digest of bytes and of files, against the published values and those of a
// reference implementation, at every padding case and block boundary.
#include <gtest/gtest.h>

#include <cstdio>

#include "IO/FileFaults.hpp"
#include "QbTesting.hpp"
#include "base/ContentDigest.hpp"

namespace {

// Renders the digest as lower-case hex, two digits per byte, to compare with the expected strings.
// pair holds two digits and the NUL.
std::string hexOf(const contentDigest& digest)
{
    std::string text;
    char pair[3];
    for (std::uint8_t byte : digest) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

// Bytes that repeat only after 256 x 256.
std::string counting(size_t size)
{
    std::string data;
    for (size_t i = 0; i < size; ++i)
        data.push_back(static_cast<char>(i * 7 + i / 256));
    return data;
}

struct digestCase {
    std::string bytes;
    const char* digest;
};

TEST(ContentDigest, KnownDigests)
{
    // 55 bytes still fit their padding and 8-byte length in one 64-byte block, while 56 need a
    // second block. 119 and 120 repeat that boundary at two blocks, and 63, 64 and 65 fall around
    // one block's end.
    const digestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        {std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
        {std::string(63, 'x'), "75220b47218278e656f2013bb8f0c455a25eaf01e86c64924e9d48d89776d6f2"},
        {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
        {std::string(65, 'x'), "9537c5fdf120482f7d58d25e9ed583f52c02b4e304ea814db1633ad565aed7e9"},
        {std::string(119, 'x'), "000b48d4edf0fa7bee3c6236ecd2785baa5db4eeb8bb54341b029e0d9fa5fb0c"},
        {std::string(120, 'x'), "13f05a0b594787f5ecd315edc96141bd3243203d1b7d4f0836f37308b276ba98"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {counting(200000), "df0f6306fcfb22cadc19e9868af0728ea9444c363c55ac205c4782a827176d9e"},
    };
    for (const digestCase& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        EXPECT_EQ(hexOf(digestOf(c.bytes)), c.digest);
        // Added in pieces that do not fall on block boundaries.
        sha256 pieces;
        // 37 shares no factor with 64, so the pieces end at many different offsets within a block.
        // substr lets the last piece be shorter.
        for (size_t at = 0; at < c.bytes.size(); at += 37)
            pieces.add(std::string_view(c.bytes).substr(at, 37));
        EXPECT_EQ(hexOf(pieces.finish()), c.digest);
    }
}

TEST(ContentDigest, AFileIsDigestedWholeInBlocks)
{
    qbtest::TempFolder temp;
    // Sizes just below, at and just above 65536, an empty file, and one file spanning several such
    // lengths.
    for (size_t size : {size_t(0), size_t(65535), size_t(65536), size_t(65537), size_t(200000)}) {
        SCOPED_TRACE(size);
        const std::string bytes = counting(size);
        const auto file = qbtest::WriteFile(temp / ("file" + std::to_string(size)), bytes);
        contentDigest digest{};
        ASSERT_TRUE(digestOfFile(IO::Location(file.c_str()), digest));
        EXPECT_EQ(digest, digestOf(bytes));
    }
    contentDigest digest{};
    // A file that does not exist must answer false rather than the digest of no bytes.
    EXPECT_FALSE(digestOfFile(IO::Location((temp / "missing").c_str()), digest));
    IO::FileFaults::Scope faults;
    // Makes the next read fail, so an error partway through the file must also answer false.
    IO::FileFaults::FailNext(IO::FileFaults::Operation::Read, IO::ErrIO);
    EXPECT_FALSE(digestOfFile(IO::Location((temp / "file200000").c_str()), digest));
    // A pending count of 0 shows that the planted fault was reached by the digest's own read.
    EXPECT_EQ(IO::FileFaults::Pending(), 0);
}

}  // namespace
