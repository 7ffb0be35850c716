// The text of one GDL script section. Lines are appended piece by piece and ended with the host's
// line end; reals are written by gdlNumber and integers in plain decimal. Scene texts (node, mesh,
// material and texture names) enter a script only through gdlSafeText.
#pragma once
#include <charconv>
#include <concepts>
#include <cstring>
#include <string>
#include <string_view>

#include "GSRoot/GSRoot.hpp"
#include "GSRoot/GSTypes.hpp"
#include "GdlText.hpp"
#include "LargePages.hpp"

// A real number as the scripts write it: a plain decimal (never an exponent form below 1e15) with
// six decimals, which keeps site coordinates to the micrometre, and at least six significant
// digits for values below 0.1; trailing zeros and a trailing point dropped, always with the
// classic "C" decimal point whatever the process locale is. So 0.5, 1 and 90 are written as
// such, 5400000.2 stays 5400000.2 and 1e-7 is 0.0000001. Zero of either sign is "0"; a value
// that is not finite (which the conversion never hands over) is written as 0, so that no "nan" or
// "inf" can reach a script.
std::string gdlNumber(double value);

// The longest text gdlNumber can give (the sign and the plain digits of the largest and of the
// smallest double).
inline constexpr size_t gdlNumberCapacity = 344;

// Writes gdlNumber(value) into text, which holds at least gdlNumberCapacity characters, and
// answers the end of what was written.
char* writeGdlNumber(char* text, double value);

// The length of gdlNumber(value), worked out without writing the common values (from 0.1 up).
size_t gdlNumberWidth(double value);


class gdlScript {
public:
    gdlScript& operator<<(std::string_view literal)
    {
        buffer.append(literal);
        return *this;
    }
    gdlScript& operator<<(const char* literal) { return *this << std::string_view(literal); }
    gdlScript& operator<<(const std::string& literal) { return *this << std::string_view(literal); }
    gdlScript& operator<<(char) = delete;  // a character is meant as text; pass a string
    gdlScript& operator<<(bool) = delete;  // a flag is no number of the script
    gdlScript& operator<<(double value)
    {
        char text[gdlNumberCapacity];
        buffer.append(text, writeGdlNumber(text, value));
        return *this;
    }
    template <std::integral Integer>
    gdlScript& operator<<(Integer value)
    {
        char text[24];  // the longest 64-bit integer with its sign
        buffer.append(text, std::to_chars(text, text + sizeof text, value).ptr);
        return *this;
    }

    // Ends the current line with the host's line end.
    gdlScript& endLine()
    {
        buffer.append(lineEnd);
        return *this;
    }
    // Appends a whole line: the text and the line end.
    gdlScript& line(std::string_view text) { return (*this << text).endLine(); }

    const std::string& text() const { return buffer; }
    // Length in bytes.
    UInt32 length() const { return UInt32(buffer.size()); }
    bool isEmpty() const { return buffer.empty(); }
    // Makes room for a text of that many bytes, so that it is built in place without being moved;
    // a longer text still fits, at the cost of a move. A large room is put on large pages.
    void reserve(size_t bytes)
    {
        buffer.reserve(bytes);
        adviseLargePages(buffer.data(), buffer.capacity());
    }

private:
    static constexpr std::string_view lineEnd = GS::EOL;
    std::string buffer;
};

// A piece of a script line put together in place and appended to the script in one step: for the
// many short lines of a mesh body, where appending each part on its own would cost more than the
// text itself. It holds any line of a few numbers; a caller that writes more first asks for room.
class gdlLineBuffer {
public:
    static constexpr size_t capacity = 4 * gdlNumberCapacity;

    // A literal: its length is known where it is written, so the copy is a few moves.
    template <size_t N>
    gdlLineBuffer& text(const char (&literal)[N])
    {
        std::memcpy(end, literal, N - 1);
        end += N - 1;
        return *this;
    }
    gdlLineBuffer& text(std::string_view piece)
    {
        std::memcpy(end, piece.data(), piece.size());
        end += piece.size();
        return *this;
    }
    gdlLineBuffer& real(double value)
    {
        end = writeGdlNumber(end, value);
        return *this;
    }
    gdlLineBuffer& integer(Int32 value)
    {
        end = std::to_chars(end, bytes + capacity, value).ptr;
        return *this;
    }
    gdlLineBuffer& endLine() { return text(lineEnd); }

    size_t size() const { return size_t(end - bytes); }
    size_t room() const { return capacity - size(); }
    // Appends the piece to the script and starts an empty one.
    void appendTo(gdlScript& script)
    {
        script << std::string_view(bytes, size());
        end = bytes;
    }

private:
    static constexpr std::string_view lineEnd = GS::EOL;
    char bytes[capacity];
    char* end = bytes;
};
