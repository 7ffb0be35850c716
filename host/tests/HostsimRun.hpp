// Runs the hostsim command with its preferences and data in a test's folder.
#pragma once
#include <filesystem>
#include <string>

#include "ProgramRun.hpp"

inline std::string HostsimCommand(const std::string& arguments, const std::filesystem::path& folder)
{
    return std::string(HOSTSIM_EXE) + " " + arguments + " --prefs " + (folder / "prefs").string() + " --data " +
           (folder / "data").string();
}

inline qbtest::ProgramResult RunHostsim(const std::string& arguments, const std::filesystem::path& folder)
{
    return qbtest::RunProgram(HostsimCommand(arguments, folder), folder);
}
