// How many bytes a reader program hands over for a scene file: the size of the stream whose
// allowance bounds what the handover may cost the host.
#pragma once
#include <cstdint>
#include <filesystem>

// Runs the reader program on the scene as the add-on would (this process as its host) and counts
// the bytes of the stream it writes; 0 when it could not be run.
std::uint64_t handedOverBytes(const std::filesystem::path& reader, const std::filesystem::path& scene);
