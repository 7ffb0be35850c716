/*
 * Reverses the bytes of 16-, 32- and 64-bit numbers in place when the given platform sign differs
 * from GS::ThisPlatformSign, and leaves them as they are when the signs match or the pointer is
 * null.
 */
#include "GSRoot/ByteOrder.hpp"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the stand-in host is a little-endian platform");

namespace {

template <typename T>
void SwapIfForeign(UInt16 platformSign, T* value)
{
    if (value == nullptr || platformSign == GS::ThisPlatformSign)
        return;
    // Copying through a byte array moves float and double bits without reading them as numbers;
    // four bytes 11 22 33 44 take two swaps and become 44 33 22 11.
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, value, sizeof(T));
    for (size_t i = 0; i < sizeof(T) / 2; ++i) {
        unsigned char keep = bytes[i];
        bytes[i] = bytes[sizeof(T) - 1 - i];
        bytes[sizeof(T) - 1 - i] = keep;
    }
    std::memcpy(value, bytes, sizeof(T));
}

}  // namespace

extern "C" {
void IVShort(UInt16 platformSign, Int16* value) { SwapIfForeign(platformSign, value); }
void IVUShort(UInt16 platformSign, UInt16* value) { SwapIfForeign(platformSign, value); }
void IVLong(UInt16 platformSign, Int32* value) { SwapIfForeign(platformSign, value); }
void IVULong(UInt16 platformSign, UInt32* value) { SwapIfForeign(platformSign, value); }
void IVFloat(UInt16 platformSign, float* value) { SwapIfForeign(platformSign, value); }
void IVDouble(UInt16 platformSign, double* value) { SwapIfForeign(platformSign, value); }
}
