// Numbers and scene texts as the scripts write them.
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include <gtest/gtest.h>

#include "GdlScript.hpp"

namespace {

struct numberCase {
    double value;
    const char* written;
};

TEST(GdlNumber, WritesAsADefaultStreamDoes)
{
    const numberCase cases[] = {
        {0.0, "0"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333"},
        {123456.0, "123456"},
        {1234567.0, "1.23457e+06"},
        {1000000.0, "1e+06"},
        {0.0001, "0.0001"},
        {0.00001234, "1.234e-05"},
        {65.5, "65.5"},
        {1.0000004, "1"},
        {99.99996, "100"},
    };
    for (const numberCase& c : cases)
        EXPECT_EQ(gdlNumber(c.value), c.written) << c.value;
}

TEST(GdlNumber, NeverWritesNanOrInfinity)
{
    EXPECT_EQ(gdlNumber(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(gdlNumber(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(gdlNumber(-std::numeric_limits<double>::infinity()), "0");
}

struct commaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// A process whose global C++ locale uses a decimal comma and digit grouping still writes the
// classic form.
TEST(GdlNumber, IgnoresTheGlobalStreamLocale)
{
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new commaDecimal));
    gdlScript script;
    script << 0.5 << " " << 1234567.0 << " " << 1234567;
    std::locale::global(previous);
    EXPECT_EQ(script.text(), "0.5 1.23457e+06 1234567");
}

// The same for the C library's locale, where one with a decimal comma is installed.
TEST(GdlNumber, IgnoresTheCLocale)
{
    const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char* chosen = nullptr;
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    if (chosen == nullptr)
        GTEST_SKIP() << "no C locale with a decimal comma is installed";
    gdlScript script;
    script << 0.5 << " " << 1234567.0 << " " << 1234567;
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(script.text(), "0.5 1.23457e+06 1234567");
}

TEST(GdlScript, JoinsPiecesAndEndsLinesWithTheHostLineEnd)
{
    gdlScript script;
    (script << "VERT " << 1.5 << "," << Int32(-3) << "," << UInt32(7) << "," << Int16(2)).endLine();
    script.line("BODY 0");
    script.endLine();
    EXPECT_EQ(script.text(), "VERT 1.5,-3,7,2\nBODY 0\n\n");
    EXPECT_EQ(script.length(), script.text().size());
}

struct textCase {
    const char* scene;
    const char* safe;
};

TEST(GdlSafeText, CannotEndAStringOrALine)
{
    const textCase cases[] = {
        {"Chair", "Chair"},
        {"", ""},
        {"say \"hi\"", "say 'hi'"},
        {"two\nlines", "twolines"},
        {"dos\r\nline", "dosline"},
        {"tab\there", "tabhere"},
        {"bell\a\x1b[0m", "bell[0m"},
        {"del\x7f", "del"},
        {"next\xc2\x85line", "nextline"},            // NEL, a C1 control
        {"sep\xe2\x80\xa8par\xe2\x80\xa9x", "sepparx"},  // line and paragraph separators
        {"Stuhl \xc3\xa4\xc3\xb6 \xe2\x82\xac", "Stuhl \xc3\xa4\xc3\xb6 \xe2\x82\xac"},  // other UTF-8 stays
        {"\xc2\xa0nbsp", "\xc2\xa0nbsp"},
        {"x\"\nENDIF\nDEL 1\n!", "x'ENDIFDEL 1!"},
    };
    for (const textCase& c : cases)
        EXPECT_EQ(gdlSafeText(c.scene), c.safe) << c.scene;
}

}  // namespace
