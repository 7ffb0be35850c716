/*
 * Converts a library part's unique id between its two guids and its text form, and makes new ids:
 * a wholly new one, or a new revision that keeps the main guid. Parse takes only the exact layout
 * that ToString writes, so an id read back from a record or file either matches it or yields
 * nullopt.
 */
#include "UniqueId.hpp"

namespace sim::library {

std::string UniqueId::ToString() const { return "{" + main.ToString() + "}-{" + revision.ToString() + "}"; }

std::optional<UniqueId> UniqueId::Parse(std::string_view text)
{
    // {36}-{36}
    if (text.size() != 77 || text[0] != '{' || text[37] != '}' || text[38] != '-' || text[39] != '{' || text[76] != '}')
        return std::nullopt;
    UniqueId id;
    if (!id.main.ConvertFromString(std::string(text.substr(1, 36)).c_str()) ||
        !id.revision.ConvertFromString(std::string(text.substr(40, 36)).c_str()))
        return std::nullopt;
    return id;
}

UniqueId UniqueId::Generate() { return UniqueId{GS::Guid::Generate(), GS::Guid::Generate()}; }

UniqueId UniqueId::NewRevision() const { return UniqueId{main, GS::Guid::Generate()}; }

}  // namespace sim::library
