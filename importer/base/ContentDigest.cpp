/*
 * Computes the SHA-256 digest in pieces. add gathers bytes into 64-byte blocks and hashes each
 * full block into the eight-word state, and finish pads the tail, appends the bit length and reads
 * the state out as 32 bytes. digestOf runs one buffer through a fresh hasher, and digestOfFile
 * runs a file through one in blocks of up to 65536 bytes, so the content is never held whole. A
 * hasher takes any number of add calls, then one finish.
 */
#include "base/ContentDigest.hpp"

#include <algorithm>
#include <vector>

#include "IO/File.hpp"

namespace {

constexpr std::array<std::uint32_t, 64> roundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::array<std::uint32_t, 8> initialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// Used only with counts from 2 to 25, so neither shift reaches 32.
constexpr std::uint32_t rotateRight(std::uint32_t value, int bits) { return (value >> bits) | (value << (32 - bits)); }

constexpr GSSize fileBlockSize = 65536;

}  // namespace

sha256::sha256() : state(initialState) {}

void sha256::addBlock(const std::uint8_t* block)
{
    std::array<std::uint32_t, 64> words;
    // The first 16 schedule words are the block's bytes read big-endian, four to a word; the other
    // 48 are mixed from earlier words.
    for (size_t i = 0; i < 16; ++i)
        words[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 |
                   std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
    for (size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotateRight(words[i - 15], 7) ^ rotateRight(words[i - 15], 18) ^ (words[i - 15] >> 3);
        const std::uint32_t s1 = rotateRight(words[i - 2], 17) ^ rotateRight(words[i - 2], 19) ^ (words[i - 2] >> 10);
        words[i] = words[i - 16] + s0 + words[i - 7] + s1;
    }
    // The rounds work on copies, and adding them back into state afterwards carries this block
    // into the next.
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (size_t i = 0; i < 64; ++i) {
        const std::uint32_t s1 = rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + roundConstants[i] + words[i];
        const std::uint32_t s0 = rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + majority;
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

void sha256::add(std::string_view bytes)
{
    // Counts every byte added, including finish's own padding, which is why finish takes the bit
    // length before it pads.
    totalSize += bytes.size();
    auto next = reinterpret_cast<const std::uint8_t*>(bytes.data());
    size_t left = bytes.size();
    // Tops up a partly filled block first; if the input runs out before 64 bytes, the bytes stay
    // pending and nothing is hashed.
    if (pendingSize > 0) {
        const size_t taken = std::min(left, pending.size() - pendingSize);
        std::copy(next, next + taken, pending.begin() + std::ptrdiff_t(pendingSize));
        pendingSize += taken;
        next += taken;
        left -= taken;
        if (pendingSize < pending.size())
            return;
        addBlock(pending.data());
        pendingSize = 0;
    }
    // Whole blocks are hashed straight from the input, and fewer than 64 bytes are left over and
    // kept for later.
    for (; left >= pending.size(); next += pending.size(), left -= pending.size())
        addBlock(next);
    std::copy(next, next + left, pending.begin());
    pendingSize = left;
}

contentDigest sha256::finish()
{
    const std::uint64_t bits = totalSize * 8;
    const std::uint8_t one = 0x80;
    add(std::string_view(reinterpret_cast<const char*>(&one), 1));
    const std::array<char, 64> zeros{};
    // Pads so the 8-byte length ends a block. With 3 bytes hashed, pendingSize is 4 after the
    // marker byte, so 52 zeros follow and 4 + 52 + 8 = 64. At 57 or more a second block is needed:
    // 57 gets 63 zeros, for 128 bytes.
    const size_t padding = pendingSize <= 56 ? 56 - pendingSize : 64 + 56 - pendingSize;
    add(std::string_view(zeros.data(), padding));
    std::array<char, 8> length;
    for (size_t i = 0; i < 8; ++i)
        length[i] = char(bits >> (56 - 8 * i));
    add(std::string_view(length.data(), length.size()));
    contentDigest digest;
    // Each state word is written out big-endian, so the words give the digest in order, four bytes
    // each.
    for (size_t i = 0; i < 8; ++i)
        for (size_t k = 0; k < 4; ++k)
            digest[4 * i + k] = std::uint8_t(state[i] >> (24 - 8 * k));
    return digest;
}

contentDigest digestOf(std::string_view bytes)
{
    sha256 hash;
    hash.add(bytes);
    return hash.finish();
}

bool digestOfFile(const IO::Location& file, contentDigest& digest)
{
    IO::File input(file, IO::File::Fail);
    UInt64 length = 0;
    if (input.Open(IO::File::ReadMode) != NoError)
        return false;
    bool complete = input.GetDataLength(&length) == NoError;
    sha256 hash;
    // Sized for at most one block; an empty file gets an empty buffer, skips the loop and yields
    // the digest of no bytes.
    std::vector<char> block(size_t(std::min<UInt64>(length, fileBlockSize)));
    for (UInt64 offset = 0; complete && offset < length;) {
        const GSSize size = GSSize(std::min<UInt64>(fileBlockSize, length - offset));
        GSSize read = 0;
        // A failed or short read ends the loop and leaves digest untouched.
        complete = input.ReadBin(block.data(), size, &read) == NoError && read == size;
        hash.add(std::string_view(block.data(), size_t(size)));
        offset += UInt64(size);
    }
    input.Close();
    if (complete)
        digest = hash.finish();
    return complete;
}
