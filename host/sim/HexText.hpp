// Bytes as hex text, the form in which the project file keeps binary blocks.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

inline std::string ToHex(const std::vector<char>& data)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (char c : data) {
        hex.push_back(digits[(static_cast<unsigned char>(c) >> 4) & 0xF]);
        hex.push_back(digits[static_cast<unsigned char>(c) & 0xF]);
    }
    return hex;
}

// Throws std::runtime_error naming `what` when the text is not hex.
inline std::vector<char> FromHex(const std::string& hex, const std::string& what)
{
    if (hex.size() % 2 != 0 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::runtime_error(what + ": \"data\" is not hex text");
    std::vector<char> data;
    for (size_t i = 0; i < hex.size(); i += 2)
        data.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return data;
}

}  // namespace sim
