// How the host's memory behaves for what runs in it.
#pragma once

namespace sim {

// The host's allocator maps every block of 128 KiB and more on its own and gives it back to the
// system as soon as it is freed; smaller blocks come from its heap, which keeps what is freed for
// the blocks that follow. (Left to itself, the C library moves that line up to 32 MiB as such
// blocks are freed and keeps freed blocks below it in its heap, out of reach of a larger block
// that comes later: what an import gives back at one step could then not serve the next.)
// hostsim sets it at its start, and tests that measure an import do so too.
void UseHostAllocator();

}  // namespace sim
