// The text of one GDL script section. Lines are appended piece by piece and ended with the host's
// line end; reals are written as a default output stream writes a double (6 significant digits,
// trailing zeros dropped, exponent form where the stream would choose it), always with the classic
// "C" decimal point whatever the process locale is, and integers in plain decimal. Scene texts
// (node, mesh, material and texture names) enter a script only through gdlSafeText.
#pragma once
#include <concepts>
#include <string>
#include <string_view>

#include "GSRoot/GSTypes.hpp"

// A real number as the scripts write it. A value that is not finite (which the conversion never
// hands over) is written as 0, so that no "nan" or "inf" can reach a script.
std::string gdlNumber(double value);

// A scene text made safe for a GDL string or comment: line breaks and other control characters
// (C0, DEL, C1 and the Unicode line and paragraph separators) are removed and each double quote
// becomes a single quote, so the text can neither end its string nor its line.
std::string gdlSafeText(std::string_view sceneText);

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
        buffer += gdlNumber(value);
        return *this;
    }
    template <std::integral Integer>
    gdlScript& operator<<(Integer value)
    {
        buffer += std::to_string(value);
        return *this;
    }

    // Ends the current line with the host's line end.
    gdlScript& endLine();
    // Appends a whole line: the text and the line end.
    gdlScript& line(std::string_view text) { return (*this << text).endLine(); }

    const std::string& text() const { return buffer; }
    // Length in bytes.
    UInt32 length() const { return UInt32(buffer.size()); }
    bool isEmpty() const { return buffer.empty(); }

private:
    std::string buffer;
};
