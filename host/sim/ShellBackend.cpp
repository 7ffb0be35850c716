/*
 * Simulates the host's shell services: each call is recorded in the host's ShellLog instead of
 * acting on the system. Only Sleep really waits.
 */
#include <chrono>
#include <thread>

#include "Backends.hpp"
#include "Host.hpp"
#include "HostAPI/ShellBackend.hpp"

namespace sim {
namespace {

class ShellBackend final : public HostShell::Backend {
public:
    explicit ShellBackend(Host& host) : host(host) {}

    void Sleep(UInt32 milliseconds) override
    {
        host.Shell().sleeps.push_back(milliseconds);
        // For example, 500 ms at a scale of 0.01 waits 5 ms; a product under 1 ms skips the wait.
        double scaled = milliseconds * host.Options().sleepScale;
        if (scaled >= 1.0)
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(scaled));
    }

    void Beep() override { ++host.Shell().beeps; }

    // Never performed: the request is recorded and counts as taken.
    bool ShellOpen(const char* utf8Target) override
    {
        host.Shell().opened.emplace_back(utf8Target);
        host.Log().Add(std::string("[shell] open ") + utf8Target);
        return true;
    }

private:
    Host& host;
};

}  // namespace

std::unique_ptr<HostShell::Backend> MakeShellBackend(Host& host) { return std::make_unique<ShellBackend>(host); }

}  // namespace sim
