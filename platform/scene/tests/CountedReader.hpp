// A reader program that notes each start (its process id and the file) in a log before it
// becomes the given reader program, for tests that follow the reader's process.
#pragma once
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "PlatformTesting.hpp"
#include "SceneReaderProcess.hpp"

class countedReader {
public:
    countedReader(const std::filesystem::path& folder, const std::string& program)
        : script(folder / "counted-reader"), log(folder / "starts.log")
    {
        std::ofstream out(script);
        out << "#!/bin/sh\necho \"$$ $1\" >> '" << log.string() << "'\nexec '" << program << "' \"$@\"\n";
        out.close();
        ::chmod(script.c_str(), 0755);
    }

    // The starts so far: "pid file" per line.
    std::vector<std::string> Starts() const
    {
        std::ifstream in(log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Waits until that many starts are noted (the program notes its start a moment after it was
    // started); false after ten seconds.
    bool WaitForStarts(size_t count) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Starts().size() < count) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // Importers initialised while it lives read through this program.
    class installed {
    public:
        explicit installed(const countedReader& reader)
        {
            FbxReaderProcessOptions options;
            options.program = reader.script.string();
            FbxSetReaderFactory([options] { return FbxMakeProcessReader(options); });
        }
        ~installed() { FbxSetReaderFactory({}); }
        installed(const installed&) = delete;
        installed& operator=(const installed&) = delete;
    };

private:
    std::filesystem::path script;
    std::filesystem::path log;
};
