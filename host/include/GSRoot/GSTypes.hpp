// Basic integer types, handles and the error-code type shared by the host and its add-ons.
#pragma once
#include <cstddef>
#include <cstdint>

#if defined(__GNUC__)
#define GS_EXPORT __attribute__((visibility("default")))
#else
#define GS_EXPORT
#endif

using Int8 = std::int8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using USize = std::size_t;
using GSSize = Int32;

using GSErrCode = Int32;      // 0 is success; everything else names a host error
using GSType = UInt32;        // four-character code, first character in the high byte
using GSPtr = char*;
using GSConstPtr = const char*;
using GSHandle = char**;
using GSConstHandle = const char* const*;

constexpr GSErrCode NoError = 0;

// A four-character code as the host writes it: 'OPAR' is 0x4F504152.
constexpr GSType FourCC(const char (&code)[5])
{
    return (GSType(UInt8(code[0])) << 24) | (GSType(UInt8(code[1])) << 16) | (GSType(UInt8(code[2])) << 8) |
           GSType(UInt8(code[3]));
}
static_assert(FourCC("OPAR") == 0x4F504152u);
