// Whether the host can take what an import of the chosen items will need, asked after the dialog
// and before anything is converted: a scene whose part would outgrow the host is refused then,
// with the two figures, rather than ending the host partway.
#pragma once
#include <cstdint>
#include <optional>

#include "scene/ImportSession.hpp"

// True when the import fits in the room (bytes the host process can still get; empty when that is
// not known, and then nothing is refused). Otherwise the report says so and an alert tells the
// user, and the import is not to go on.
bool importFitsInMemory(importSession& session, const transform3D& scale, std::optional<std::uint64_t> room);
