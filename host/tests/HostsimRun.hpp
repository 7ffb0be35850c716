// Runs the hostsim command with its preferences and data in a test's folder.
#pragma once
#include <filesystem>
#include <string>

#include "ProgramRun.hpp"

inline qbtest::ProgramResult RunHostsim(const std::string& arguments, const std::filesystem::path& folder)
{
    return qbtest::RunProgram(std::string(HOSTSIM_EXE) + " " + arguments + " --prefs " + (folder / "prefs").string() +
                                  " --data " + (folder / "data").string(),
                              folder);
}
