#include "HostAllocator.hpp"

#include <malloc.h>

namespace sim {

void UseHostAllocator()
{
    // Setting the line fixes it: the C library no longer moves it, nor the room it keeps free at
    // the top of its heap, which it would then give back to the system at every 128 KiB freed
    // there and take again for the next blocks. It keeps up to 64 MiB there, as far as it would
    // move it itself.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

}  // namespace sim
