// CHCompareTexts: the order of two texts, with and without case, whole or in part.
#include <gtest/gtest.h>

#include <string_view>

#include "GSRoot/CHCompare.hpp"

namespace {

// A case's text as its name shows it: in quotes, with each byte outside printable ASCII as \xNN.
void PrintText(const char* text, std::ostream* os)
{
    if (text == nullptr) {
        *os << "null";
        return;
    }
    *os << '"';
    for (const unsigned char byte : std::string_view(text)) {
        if (byte >= 0x20 && byte < 0x7f)
            *os << byte;
        else
            *os << "\\x" << "0123456789ABCDEF"[byte >> 4] << "0123456789ABCDEF"[byte & 0xf];
    }
    *os << '"';
}

struct CompareCase {
    const char* text1;
    const char* text2;
    Int32 ignoreCase;
    Int32 length;
    Int32 expected;
    friend void PrintTo(const CompareCase& c, std::ostream* os)
    {
        PrintText(c.text1, os);
        *os << " against ";
        PrintText(c.text2, os);
        *os << (c.ignoreCase ? ", case ignored" : "");
        if (c.length != 0)
            *os << ", first " << c.length;
    }
};

class CompareTexts : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareTexts, AnswersTheOrder)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(CHCompareTexts(c.text1, c.text2, c.ignoreCase, c.length), c.expected);
    EXPECT_EQ(CHCompareTexts(c.text2, c.text1, c.ignoreCase, c.length), -c.expected) << "not symmetric";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompareTexts,
    testing::Values(CompareCase{"Walls", "Walls", 1, 0, 0},
                    CompareCase{"Walls", "walls", 1, 0, 0},             // case ignored
                    CompareCase{"Walls", "walls", 0, 0, -1},            // 'W' before 'w'
                    CompareCase{"doors", "Walls", 1, 0, -1},            // d before w without case
                    CompareCase{"doors", "Walls", 0, 0, 1},             // lower case after upper case
                    CompareCase{"Wall", "Walls", 1, 0, -1},             // the shorter first
                    CompareCase{"Wall", "Walls", 1, 4, 0},              // only the first four characters
                    CompareCase{"", "A", 1, 0, -1},
                    CompareCase{nullptr, "", 1, 0, 0},                  // null is empty
                    CompareCase{"\xC3\x89tage", "\xC3\xA9tage", 1, 0, 0},  // É and é
                    CompareCase{"\xC3\x89tage", "\xC3\xA9tage", 0, 0, -1},
                    CompareCase{"Z", "\xC3\x89", 1, 0, -1},             // by code point: z before é
                    CompareCase{"\xF0\x9F\x8F\xA0", "\xEF\xBF\xBD", 0, 0, 1},  // above the BMP sorts last
                    CompareCase{"a\xFF", "a\xEF\xBF\xBD", 0, 0, 0}));   // malformed as U+FFFD

}  // namespace
