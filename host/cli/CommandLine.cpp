/*
 * Reads argv as a command, a subject, then option and value pairs, each option checked against
 * KnownOptions. A repeated option keeps its last value.
 */
#include "CommandLine.hpp"

#include <algorithm>

namespace hostsim {
namespace {

bool IsHelp(const std::string& argument) { return argument == "-h" || argument == "--help"; }

}  // namespace

const std::vector<std::string>& KnownOptions()
{
    static const std::vector<std::string> known = {"--script", "--library", "--project", "--out",
                                                   "--unanswered", "--addons", "--prefs", "--data"};
    return known;
}

bool ParseCommandLine(int argc, char** argv, CommandLine& line, std::string& error)
{
    // Only the first two arguments are searched, so `hostsim -h` needs no subject. Past those, a
    // help among the options stops parsing with true.
    for (int i = 1; i < argc && i < 3; ++i)
        line.help = line.help || IsHelp(argv[i]);
    if (line.help)
        return true;
    if (argc < 3) {
        error = "missing command or subject";
        return false;
    }
    line.command = argv[1];
    line.subject = argv[2];
    for (int i = 3; i < argc; ++i) {
        std::string option = argv[i];
        if (IsHelp(option)) {
            line.help = true;
            return true;
        }
        if (std::find(KnownOptions().begin(), KnownOptions().end(), option) == KnownOptions().end()) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        // ++i takes the next argument as the value whatever it holds, so `--out --help` sets out
        // to "--help".
        line.options[option] = argv[++i];
    }
    return true;
}

}  // namespace hostsim
