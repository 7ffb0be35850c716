#include "GdlScript.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "GSRoot/GSRoot.hpp"

namespace {

// Drops the trailing zeros of a text with a decimal point, and the point when nothing follows it.
char* trimFraction(char* begin, char* end)
{
    if (std::find(begin, end, '.') == end)
        return end;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    return end;
}

// Below 0.1 six decimals hold fewer than six significant digits: the value is rounded to six
// significant digits in exponent form and that text is moved into a plain decimal.
char* writeSmall(char* text, double value)
{
    char scientific[32];
    const char* end = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific, 5).ptr;
    const char* digits = scientific;
    char* out = text;
    if (*digits == '-') {
        *out++ = '-';
        ++digits;
    }
    const char* exponentSign = std::find(digits, end, 'e') + 1;
    int exponent = 0;
    std::from_chars(exponentSign + 1, end, exponent);  // the exponent is negative: "e-XX"
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, exponent - 1, '0');
    *out++ = digits[0];
    out = std::copy(digits + 2, exponentSign - 1, out);  // the five digits after the point
    return trimFraction(text, out);
}

// |value| from 0.1 up to 1e12 in millionths, rounded half to even on the value's exact binary
// digits as the fixed form of to_chars does it with six decimals: the same digits, worked out in
// integers. A double there is m / 2^s with a 53-bit m and s from 13 to 56, so value * 10^6 is
// m * 10^6 / 2^s, whose numerator needs at most 73 bits and whose quotient fits 64.
UInt64 millionths(double size)
{
    const UInt64 bits = std::bit_cast<UInt64>(size);
    const UInt64 mantissa = (bits & ((UInt64(1) << 52) - 1)) | (UInt64(1) << 52);
    const int shift = 1075 - int(bits >> 52);  // size = mantissa / 2^shift
    const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * 1000000u;
    UInt64 units = UInt64(scaled >> shift);  // size * 10^6, cut
    const unsigned __int128 rest = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (units & 1) != 0))
        ++units;
    return units;
}

// The decimals a count of millionths keeps once its trailing zeros are dropped (0 to 6).
int keptDecimals(UInt64 fraction)
{
    if (fraction == 0)
        return 0;
    int digits = 6;
    for (; fraction % 10 == 0; fraction /= 10)
        --digits;
    return digits;
}

size_t decimalDigits(UInt64 value)
{
    size_t digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

// |value| from 0.1 up to 1e12 with six decimals, trimmed.
char* writeSixDecimals(char* text, double value)
{
    char* out = text;
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    const UInt64 units = millionths(value);
    const UInt64 whole = units / 1000000u;
    UInt64 fraction = units % 1000000u;
    out = std::to_chars(out, text + gdlNumberCapacity, whole).ptr;
    const int digits = keptDecimals(fraction);
    if (digits == 0)
        return out;
    for (int drop = 6; drop > digits; --drop)
        fraction /= 10;
    *out++ = '.';
    for (int place = digits - 1; place >= 0; --place, fraction /= 10)
        out[place] = char('0' + fraction % 10);
    return out + digits;
}

}  // namespace

char* writeGdlNumber(char* text, double value)
{
    if (!std::isfinite(value) || value == 0) {
        *text = '0';
        return text + 1;
    }
    const double size = std::fabs(value);
    if (size < 0.1)
        return writeSmall(text, value);
    // From 1e15 on a double has no fraction worth writing: its shortest exact digits, plain.
    if (size >= 1e15)
        return std::to_chars(text, text + gdlNumberCapacity, value, std::chars_format::fixed).ptr;
    if (size < 1e12)
        return writeSixDecimals(text, value);
    char* end = std::to_chars(text, text + gdlNumberCapacity, value, std::chars_format::fixed, 6).ptr;
    return trimFraction(text, end);
}

size_t gdlNumberWidth(double value)
{
    const double size = std::fabs(value);
    if (std::isfinite(value) && size >= 0.1 && size < 1e12) {
        const UInt64 units = millionths(size);
        const int decimals = keptDecimals(units % 1000000u);
        return (value < 0 ? 1 : 0) + decimalDigits(units / 1000000u) + (decimals > 0 ? size_t(1 + decimals) : 0);
    }
    char text[gdlNumberCapacity];
    return size_t(writeGdlNumber(text, value) - text);
}

std::string gdlNumber(double value)
{
    char text[gdlNumberCapacity];
    return std::string(text, writeGdlNumber(text, value));
}

