// The SHA-256 digest of bytes and of a file's content: two files hold the same bytes when their
// sizes and digests agree, without keeping either content in memory.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "IO/Location.hpp"

using contentDigest = std::array<std::uint8_t, 32>;

class sha256 {
public:
    sha256();
    void add(std::string_view bytes);
    // The digest of everything added; the object is used up.
    contentDigest finish();

private:
    void addBlock(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state;
    std::array<std::uint8_t, 64> pending{};
    size_t pendingSize = 0;
    std::uint64_t totalSize = 0;
};

contentDigest digestOf(std::string_view bytes);

// The digest of the file's whole content, read once in blocks; false when it cannot be read.
bool digestOfFile(const IO::Location& file, contentDigest& digest);
