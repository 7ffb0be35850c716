/*
 * Keeps a path as UTF-8 text with forward slashes and edits it one component at a time. The
 * constructors normalize the text; DeleteLastLocalName trims it, and AppendToLocal extends it and
 * normalizes again. Name's extension helpers look only at the last dot of its text.
 */
#include "IO/Location.hpp"

#include <algorithm>

#include "HostAPI/HostErrors.h"

namespace IO {
namespace {

// Both separators count; the stand-in keeps paths with forward slashes.
std::string Normalize(std::string path)
{
    // Example: "C:\a\\b\" becomes "C:/a/b". Backslashes turn into slashes, the doubled one is
    // skipped and the trailing one is dropped.
    std::replace(path.begin(), path.end(), '\\', '/');
    // Collapse repeated separators, but keep a leading "//".
    std::string out;
    out.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        // The i > 1 test lets the second character of a leading "//" through; any later repeated
        // slash is skipped.
        if (path[i] == '/' && !out.empty() && out.back() == '/' && i > 1)
            continue;
        out.push_back(path[i]);
    }
    if (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

}  // namespace

GS::UniString Name::GetExtension() const
{
    const std::u16string& text16 = text.Utf16();
    auto dot = text16.rfind(u'.');
    // A name whose only dot is its first character, such as ".cfg", has no extension, while
    // "a.tar.gz" gives "gz".
    if (dot == std::u16string::npos || dot == 0)
        return GS::UniString();
    return GS::UniString(text16.substr(dot + 1));
}

void Name::DeleteExtension()
{
    const std::u16string& text16 = text.Utf16();
    auto dot = text16.rfind(u'.');
    if (dot != std::u16string::npos && dot != 0)
        text = GS::UniString(text16.substr(0, dot));
}

Location::Location(const GS::UniString& path) : path(Normalize(path.ToUtf8())) {}
Location::Location(const char* utf8Path) : path(Normalize(utf8Path == nullptr ? "" : utf8Path)) {}

GSErrCode Location::ToPath(GS::UniString* out) const
{
    if (out == nullptr)
        return APIERR_BADPARS;
    *out = GS::UniString(path);
    return NoError;
}

GSErrCode Location::GetLastLocalName(Name* name) const
{
    if (name == nullptr || path.empty())
        return APIERR_BADPARS;
    auto slash = path.rfind('/');
    *name = Name(GS::UniString(slash == std::string::npos ? path : path.substr(slash + 1)));
    return NoError;
}

GSErrCode Location::DeleteLastLocalName()
{
    if (path.empty())
        return APIERR_BADPARS;
    // Example: "a" becomes empty, "/a" becomes "/" and "/a/b" becomes "/a"; "/" itself stays "/".
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        path.clear();
    else if (slash == 0)
        path = "/";
    else
        path.erase(slash);
    return NoError;
}

GSErrCode Location::AppendToLocal(const Name& name)
{
    std::string part = name.ToUtf8();
    if (part.empty())
        return APIERR_BADPARS;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += part;
    // Normalizing again folds any slashes or backslashes inside the name into the path's form.
    path = Normalize(path);
    return NoError;
}

GSErrCode Location::SetLastLocalName(const Name& name)
{
    // When the name is empty, the last component is already gone by the time AppendToLocal refuses
    // the name.
    GSErrCode err = DeleteLastLocalName();
    if (err != NoError)
        return err;
    return AppendToLocal(name);
}

bool Location::operator==(const Location& other) const { return path == other.path; }

}  // namespace IO
