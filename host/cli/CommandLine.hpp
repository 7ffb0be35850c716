// hostsim's command line: a command, its subject and options that each take a value, or a call
// for the help.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace hostsim {

struct CommandLine {
    bool help = false;  // -h or --help anywhere a command or an option could stand
    std::string command;
    std::string subject;
    std::map<std::string, std::string> options;
};

// Every option the command line takes (each with a value), in the order the help gives them.
const std::vector<std::string>& KnownOptions();

// False with the reason in `error` for a command line that cannot be read.
bool ParseCommandLine(int argc, char** argv, CommandLine& line, std::string& error);

}  // namespace hostsim
