// Unique ids of library parts: "{MAIN-GUID}-{REVISION-GUID}", upper-case hexadecimal digits.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "GSRoot/Guid.hpp"

namespace sim::library {

struct UniqueId {
    GS::Guid main;
    GS::Guid revision;

    std::string ToString() const;
    static std::optional<UniqueId> Parse(std::string_view text);
    static UniqueId Generate();
    // The same main guid with a new revision.
    UniqueId NewRevision() const;
};

}  // namespace sim::library
