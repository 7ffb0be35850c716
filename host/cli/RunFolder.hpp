// The host's temporary folder: one that only this run uses, "hostsim-run-XXXXXX" in $TMPDIR (else
// /tmp), made with a name nobody else holds and removed with everything in it when the run ends,
// and by a stop (StopSignals.hpp).
#pragma once
#include <filesystem>
#include <string>

namespace hostsim {

class RunFolder {
public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // Empty when the folder could not be made; Problem() then says why, naming the folder it was to
    // be made in.
    const std::filesystem::path& Path() const { return path; }
    const std::string& Problem() const { return problem; }

private:
    std::filesystem::path path;
    std::string problem;
};

}  // namespace hostsim
