// Byte-order conversion by platform sign. A stored block carries the 16-bit sign of the machine
// that wrote it; these functions bring a value from that order into this machine's.
#pragma once
#include "GSRoot/GSTypes.hpp"

namespace GS {

constexpr UInt16 PlatformSignWin = 0x5757;  // "WW": little-endian, this platform
constexpr UInt16 PlatformSignMac = 0x4D4D;  // "MM": big-endian
constexpr UInt16 ThisPlatformSign = PlatformSignWin;

}  // namespace GS

extern "C" {
GS_EXPORT void IVShort(UInt16 platformSign, Int16* value);
GS_EXPORT void IVUShort(UInt16 platformSign, UInt16* value);
GS_EXPORT void IVLong(UInt16 platformSign, Int32* value);
GS_EXPORT void IVULong(UInt16 platformSign, UInt32* value);
GS_EXPORT void IVFloat(UInt16 platformSign, float* value);
GS_EXPORT void IVDouble(UInt16 platformSign, double* value);
}
