// A file the bench writes: text or bytes go in as they come, and written() tells at the end
// whether all of it reached the file.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string_view>

class benchOutput {
public:
    explicit benchOutput(const std::filesystem::path& file);
    ~benchOutput();
    benchOutput(const benchOutput&) = delete;
    benchOutput& operator=(const benchOutput&) = delete;

    // printf into the file; nothing when it could not be opened.
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void bytes(std::string_view data);
    // Closes the file; false, with the reason on standard error, when it was not all written.
    bool written();

private:
    std::filesystem::path path;
    std::FILE* out;
    int openError = 0;
};
