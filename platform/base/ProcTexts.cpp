/*
 * Reads a kernel file whole, then picks a named line's kilobyte figure and answers it in bytes.
 */
#include "ProcTexts.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

std::string kernelText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::uint64_t> kilobyteField(std::string_view text, std::string_view name)
{
    for (size_t at = 0; at < text.size();) {
        // A last line without a newline ends at the text's end, and at then passes the size,
        // ending the loop.
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // The size check keeps line[name.size()] in range, and the colon keeps "MemFree" from
        // matching "MemFreeTotal:".
        if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ':')
            continue;
        line.remove_prefix(name.size() + 1);
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        std::uint64_t kilobytes = 0;
        const auto [next, error] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
        // A matching line with no leading digits ends the search empty rather than trying later
        // lines.
        if (error != std::errc() || next == line.data())
            return std::nullopt;
        return kilobytes * 1024;
    }
    return std::nullopt;
}
