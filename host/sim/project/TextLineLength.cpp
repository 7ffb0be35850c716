/*
 * Estimates a text line's length by a fixed rule. The text is split into lines at \n, \r or \r\n,
 * and the requested line, or the longest, is counted in UTF-8 code points. That count is scaled by
 * the size, a factor of 0.6, and 1.1 more when bit 0 of faceBits is set.
 */
#include "TextLineLength.hpp"

#include <string_view>
#include <vector>

namespace sim::project {
namespace {

// Code points of UTF-8 text: every byte that does not continue a sequence starts one.
size_t CodePoints(std::string_view text)
{
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        // Reaching the end closes the last line: "" gives one empty line, and "a\n" gives "a" and
        // "".
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            // A \r\n pair ends one line, not two.
            if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    return lines;
}

}  // namespace

GSErrCode TextLineLength(const HostTextLinePars& pars, double* length)
{
    std::vector<std::string_view> lines = Lines(pars.lineStr);
    size_t characters = 0;
    // For the longest line, index is ignored.
    if (pars.wantsLongestIndex) {
        for (std::string_view line : lines)
            characters = std::max(characters, CodePoints(line));
    } else {
        if (pars.index < 0 || static_cast<size_t>(pars.index) >= lines.size())
            return APIERR_BADPARS;
        characters = CodePoints(lines[static_cast<size_t>(pars.index)]);
    }
    double bold = (pars.faceBits & 1) != 0 ? 1.1 : 1.0;
    *length = static_cast<double>(characters) * pars.size * 0.6 * bold;
    return NoError;
}

}  // namespace sim::project
