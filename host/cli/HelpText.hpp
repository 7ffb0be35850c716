// What hostsim says of itself: the usage that a bad command line prints, and the help of -h and
// --help (the commands, every option, the exit codes, every kind of script action and worked
// examples). The README's hostsim section gives the same in short.
#pragma once
#include <string>
#include <vector>

namespace hostsim {

// A script the help shows for a task of `hostsim import examples/scenes/cube.obj`.
struct ScriptExample {
    const char* task;
    const char* script;
};

const std::vector<ScriptExample>& ScriptExamples();

std::string UsageText();
std::string HelpText();

}  // namespace hostsim
