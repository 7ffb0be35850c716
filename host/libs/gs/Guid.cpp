/*
 * Holds a 16-byte identifier that can be parsed from and printed as 8-4-4-4-12 hex text. Generate
 * fills it at random, and the std::hash specialisation lets it key unordered containers. IsNull
 * compares it with the default-constructed NULLGuid.
 */
#include "GSRoot/Guid.hpp"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <random>

namespace GS {

const Guid NULLGuid;

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

// A text that fails to parse leaves the bytes as default initialisation set them, and the failure
// is not reported.
Guid::Guid(const char* text) { ConvertFromString(text); }

bool Guid::ConvertFromString(const char* text)
{
    if (text == nullptr)
        return false;
    std::string_view view(text);
    // Braces are optional: a 38-character text that has them is cut down to the inner 36.
    if (view.size() == 38 && view.front() == '{' && view.back() == '}')
        view = view.substr(1, 36);
    if (view.size() != 36)
        return false;
    // Parsing into a local array means a failed parse leaves the current bytes unchanged.
    std::array<UInt8, 16> parsed{};
    size_t byte = 0;
    for (size_t i = 0; i < view.size();) {
        // Dashes must sit at offsets 8, 13, 18 and 23. Every other offset starts a two-digit hex
        // byte, which yields exactly 16 bytes.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (view[i] != '-')
                return false;
            ++i;
            continue;
        }
        int high = HexValue(view[i]);
        int low = HexValue(view[i + 1]);
        if (high < 0 || low < 0)
            return false;
        parsed[byte++] = static_cast<UInt8>(high * 16 + low);
        i += 2;
    }
    bytes = parsed;
    return true;
}

std::string Guid::ToString() const
{
    // Room for 36 characters plus the terminating null.
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

bool Guid::IsNull() const { return *this == NULLGuid; }

Guid Guid::FromBytes(const std::array<UInt8, 16>& raw)
{
    Guid guid;
    guid.bytes = raw;
    return guid;
}

Guid Guid::Generate()
{
    static std::mt19937_64 engine{std::random_device{}()};
    Guid guid;
    UInt64 a = engine();
    UInt64 b = engine();
    std::memcpy(guid.bytes.data(), &a, 8);
    std::memcpy(guid.bytes.data() + 8, &b, 8);
    // Sets the version nibble to 4 and the top two variant bits to binary 10, as random UUIDs
    // carry.
    guid.bytes[6] = static_cast<UInt8>((guid.bytes[6] & 0x0F) | 0x40);
    guid.bytes[8] = static_cast<UInt8>((guid.bytes[8] & 0x3F) | 0x80);
    return guid;
}

}  // namespace GS

size_t std::hash<GS::Guid>::operator()(const GS::Guid& guid) const noexcept
{
    UInt64 a;
    UInt64 b;
    std::memcpy(&a, guid.Bytes().data(), 8);
    std::memcpy(&b, guid.Bytes().data() + 8, 8);
    return std::hash<UInt64>{}(a ^ (b * 0x9E3779B97F4A7C15ull));
}
