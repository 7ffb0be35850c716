/*
 * Wraps one output file opened by the constructor: print and bytes write only while it is open,
 * and written closes it and reports any failure, so the destructor closes only a file that written
 * never reached.
 */
#include "BenchOutput.hpp"

#include <cerrno>
#include <cstdarg>
#include <cstring>

benchOutput::benchOutput(const std::filesystem::path& file) : path(file), out(std::fopen(file.c_str(), "wb"))
{
    if (!out) {
        // Kept now, because later calls may change errno before written reports it.
        openError = errno;
    }
}

benchOutput::~benchOutput()
{
    if (out) {
        std::fclose(out);
    }
}

void benchOutput::print(const char* format, ...)
{
    if (out) {
        va_list arguments;
        va_start(arguments, format);
        std::vfprintf(out, format, arguments);
        va_end(arguments);
    }
}

void benchOutput::bytes(std::string_view data)
{
    if (out) {
        std::fwrite(data.data(), 1, data.size(), out);
    }
}

bool benchOutput::written()
{
    if (!out) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(openError));
        return false;
    }
    const bool failed = std::ferror(out) != 0;
    const bool closed = std::fclose(out) == 0;
    out = nullptr;
    if (failed || !closed) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}
