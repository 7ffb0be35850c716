// 128-bit identifiers of elements, palettes and library parts.
#pragma once
#include <array>
#include <functional>
#include <string>
#include "GSRoot/GSTypes.hpp"
#include "GSRoot/UniString.hpp"

namespace GS {

class GS_EXPORT Guid {
public:
    Guid() = default;
    // Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" (either case, optional braces); a text that does
    // not parse gives the null Guid.
    explicit Guid(const char* text);

    static Guid Generate();
    // False when the text is not a Guid; the Guid is then unchanged.
    bool ConvertFromString(const char* text);
    // Upper-case text form, 36 characters.
    std::string ToString() const;
    UniString ToUniString() const { return UniString(ToString()); }

    bool IsNull() const;
    bool operator==(const Guid& other) const { return bytes == other.bytes; }
    bool operator!=(const Guid& other) const { return bytes != other.bytes; }
    bool operator<(const Guid& other) const { return bytes < other.bytes; }

    const std::array<UInt8, 16>& Bytes() const { return bytes; }
    static Guid FromBytes(const std::array<UInt8, 16>& raw);

private:
    std::array<UInt8, 16> bytes{};
};

GS_EXPORT extern const Guid NULLGuid;

}  // namespace GS

template <>
struct std::hash<GS::Guid> {
    size_t operator()(const GS::Guid& guid) const noexcept;
};
