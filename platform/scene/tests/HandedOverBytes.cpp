#include "HandedOverBytes.hpp"

#include <sys/wait.h>

#include <cerrno>
#include <unistd.h>

#include <string>

std::uint64_t handedOverBytes(const std::filesystem::path& reader, const std::filesystem::path& scene)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return 0;
    const std::string host = std::to_string(::getpid());
    const std::string memory = std::to_string(std::uint64_t(8) << 30);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const std::string descriptor = std::to_string(ends[1]);
        ::execl(reader.c_str(), reader.c_str(), scene.c_str(), descriptor.c_str(), memory.c_str(), host.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    std::uint64_t bytes = 0;
    char buffer[1 << 16];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            bytes += std::uint64_t(got);
        else if (errno != EINTR)
            break;
    }
    ::close(ends[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 0;
    return bytes;
}
