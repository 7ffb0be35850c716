#include "ResidentMemory.hpp"

#include <cstdlib>
#include <fstream>

#include "AddressSanitizer.hpp"

std::uint64_t residentBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::strtoull(line.c_str() + field.size() + 1, nullptr, 10) * 1024;
        }
    }
    return 0;
}

void resetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::uint64_t handoverRiseAllowed(std::uint64_t allowed)
{
    constexpr std::uint64_t MB = std::uint64_t(1) << 20;
#ifdef QB_ADDRESS_SANITIZER
    return 2 * allowed + 16 * MB;
#else
    return allowed + 6 * MB;
#endif
}
