#include "ChildMeasurement.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

childMeasurement measureInChild(const std::vector<std::string>& arguments)
{
    childMeasurement result;
    int channel[2];
    if (pipe(channel) != 0) {
        return result;
    }
    const pid_t child = fork();
    if (child < 0) {
        return result;
    }
    if (child == 0) {
        dup2(channel[1], STDOUT_FILENO);
        close(channel[0]);
        close(channel[1]);
        std::vector<char*> argv;
        static char self[] = "/proc/self/exe";
        argv.push_back(self);
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(self, argv.data());
        std::_Exit(127);
    }
    close(channel[1]);
    char text[64] = {};
    const ssize_t length = read(channel[0], text, sizeof text - 1);
    close(channel[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || length <= 0) {
        return result;
    }
    result.ok = std::sscanf(text, "%lf", &result.seconds) == 1;
    result.peakKilobytes = usage.ru_maxrss;
    return result;
}
