/*
 * Rounds the buffer inward to whole 2 MB pages and advises only that span, on Linux where the
 * advice exists; elsewhere it does nothing.
 */
#include "LargePages.hpp"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void adviseLargePages([[maybe_unused]] void* buffer, [[maybe_unused]] std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t largePage = std::uintptr_t(2) << 20;
    if (buffer == nullptr || bytes < 4 * largePage)
        return;
    // Start rounds up and end rounds down, e.g. a 9 MB buffer at 1 MB gives 2 MB to 10 MB, four
    // whole pages.
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(buffer) + largePage - 1) & ~(largePage - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(buffer) + bytes) & ~(largePage - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}
