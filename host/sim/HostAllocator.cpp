#include "HostAllocator.hpp"

#include <malloc.h>

namespace sim {

void UseHostAllocator()
{
    // Setting the line fixes it: the C library no longer moves it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace sim
