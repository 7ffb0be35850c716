// The host's file-system locations. A location is a path; both "/" and "\" separate its parts.
#pragma once
#include <string>
#include "GSRoot/GSRoot.hpp"

namespace IO {

class GS_EXPORT Name {
public:
    Name() = default;
    Name(const GS::UniString& text) : text(text) {}  // NOLINT: implicit like the host's
    Name(const char* utf8) : text(utf8) {}           // NOLINT

    const GS::UniString& ToUniString() const { return text; }
    std::string ToUtf8() const { return text.ToUtf8(); }
    bool IsEmpty() const { return text.IsEmpty(); }
    // The text after the last dot (not counting a leading dot), or empty.
    GS::UniString GetExtension() const;
    void DeleteExtension();
    bool operator==(const Name& other) const { return text == other.text; }

private:
    GS::UniString text;
};

class GS_EXPORT Location {
public:
    Location() = default;
    explicit Location(const GS::UniString& path);
    explicit Location(const char* utf8Path);

    bool IsEmpty() const { return path.empty(); }
    GSErrCode ToPath(GS::UniString* out) const;
    std::string ToUtf8Path() const { return path; }
    GS::UniString ToDisplayText() const { return GS::UniString(path); }

    GSErrCode GetLastLocalName(Name* name) const;
    GSErrCode DeleteLastLocalName();
    GSErrCode AppendToLocal(const Name& name);
    GSErrCode SetLastLocalName(const Name& name);

    bool operator==(const Location& other) const;
    bool operator!=(const Location& other) const { return !(*this == other); }

private:
    std::string path;  // UTF-8, separators kept as given
};

}  // namespace IO
