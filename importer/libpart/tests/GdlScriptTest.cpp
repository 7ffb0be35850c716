// Numbers and scene texts as the scripts write them.
#include <clocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <vector>
#include <cstdlib>
#include <limits>
#include <locale>

#include <gtest/gtest.h>

#include "GdlScript.hpp"

namespace {

struct numberCase {
    double value;
    const char* written;
};

// Plain decimals that keep a micrometre at site coordinates and six significant digits of small
// values; a text that six significant digits already gave exactly stays as it was.
TEST(GdlNumber, KeepsMicrometresAndSixSignificantDigits)
{
    const numberCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {0.5, "0.5"},
        {0.25, "0.25"},
        {90.0, "90"},
        {65.5, "65.5"},
        {0.1, "0.1"},
        {double(0.1f), "0.1"},
        {1.0 / 3.0, "0.333333"},
        {-2.0 / 3.0, "-0.666667"},
        {123456.0, "123456"},
        {1234567.0, "1234567"},
        {1000000.0, "1000000"},
        {1.23456789, "1.234568"},
        {1.0000004, "1"},
        {99.99996, "99.99996"},
        {12345.678, "12345.678"},
        {5400000.2, "5400000.2"},
        {-5400001.2, "-5400001.2"},
        {123456789.123456, "123456789.123456"},
        {1e9 + 0.000001, "1000000000.000001"},
        {1e12, "1000000000000"},
        {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"},
        {0.0001, "0.0001"},
        {0.00001234, "0.00001234"},
        {1e-7, "0.0000001"},
        {-1e-7, "-0.0000001"},
        {0.0123456789, "0.0123457"},
        {0.0999999999, "0.1"},
        {0.099999, "0.099999"},
        {6.123233995736766e-17, "0.0000000000000000612323"},
    };
    for (const numberCase& c : cases)
        EXPECT_EQ(gdlNumber(c.value), c.written) << c.value;
}

// Every value reads back within a micrometre, or within a millionth of itself when that is less.
TEST(GdlNumber, ReadsBackWithinAMicrometreOrSixDigits)
{
    for (double magnitude = 1e-300; magnitude < 1e300; magnitude *= 7.3)
        for (const double value : {magnitude, -magnitude, magnitude * 1.23456789}) {
            const std::string text = gdlNumber(value);
            EXPECT_EQ(text.find_first_of("eE,"), std::string::npos) << text;
            EXPECT_LE(text.size(), gdlNumberCapacity);
            const double back = std::strtod(text.c_str(), nullptr);
            EXPECT_LE(std::fabs(back - value), std::max(5e-7, std::fabs(value) * 5e-6)) << text;
        }
    const double extremes[] = {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::min()};
    for (const double value : extremes) {
        const std::string text = gdlNumber(value);
        EXPECT_LE(text.size(), gdlNumberCapacity);
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
    }
}

// The plain six-decimal form written in integers gives the text of to_chars' fixed form with
// six decimals, trimmed, for every kind of value it covers: exact halves of the last decimal
// (rounded to the even neighbour), values just beside them, and random ones at every scale.
TEST(GdlNumber, SixDecimalsAreTheFixedFormOfToChars)
{
    auto fixedForm = [](double value) {
        char text[400];
        char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6).ptr;
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
        return std::string(text, end);
    };
    std::vector<double> values = {0.1, 0.1015625, 0.1171875, 2.5, 1e12 - 0.5, 999999999999.9999, 0.100000000000001};
    // Exact halves of the sixth decimal: j / 128 for an odd j ends in 5 at the seventh (1 / 128 is
    // 0.0078125); beside them values near halves at other scales.
    for (int j = 13; j < 20000; j += 7) {
        values.push_back(j / 128.0);
        values.push_back(j / 1048576.0 + 0.1);
        values.push_back(double(j) * 1024.0 + 1.0 / 2097152.0);
    }
    std::srand(7);
    for (int i = 0; i < 50000; ++i) {
        const double unit = double(std::rand()) / RAND_MAX;
        const double value = 0.1 * std::pow(10.0, unit * 11.99);
        values.push_back(value);
        values.push_back(std::nextafter(value, 0.0));
        values.push_back(std::round(value * 1e6) / 1e6);
        values.push_back((std::round(value * 2e6) + 1) / 2e6);
    }
    size_t differences = 0;
    for (const double value : values)
        for (const double signed_ : {value, -value})
            if (value >= 0.1 && value < 1e12 && gdlNumber(signed_) != (signed_ < 0 ? "-" : "") + fixedForm(value)) {
                if (++differences < 10)
                    ADD_FAILURE() << std::setprecision(17) << signed_ << ": " << gdlNumber(signed_) << " against "
                                  << fixedForm(value);
            }
    EXPECT_EQ(differences, 0u);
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
    script << 0.5 << " " << 1234567.5 << " " << 1234567;
    std::locale::global(previous);
    EXPECT_EQ(script.text(), "0.5 1234567.5 1234567");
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
        GTEST_SKIP() << "no C locale with a decimal comma is installed; scripts/setup.sh generates de_DE.UTF-8";
    const std::string decimalPoint = std::localeconv()->decimal_point;
    gdlScript script;
    script << 0.5 << " " << 1234567.5 << " " << 1234567;
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(decimalPoint, ",") << chosen;
    EXPECT_EQ(script.text(), "0.5 1234567.5 1234567");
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

struct SafeTextCase {
    const char* scene;
    const char* safe;
};

TEST(GdlSafeText, CannotEndAStringOrALine)
{
    const SafeTextCase cases[] = {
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
    for (const SafeTextCase& c : cases)
        EXPECT_EQ(gdlSafeText(c.scene), c.safe) << c.scene;
}

}  // namespace

// The width the memory check counts a number at is the length of its text, at every scale, on
// both sides of each rounding that changes the length (0.0999999999 is "0.1", 9.9999999 is "10",
// 0.1000004 is "0.1"), and for the values that are written as "0".
TEST(GdlNumber, WidthIsTheLengthOfTheText)
{
    std::vector<double> values = {0.0, -0.0, std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(), 1.5e-38, 0.0999999999, 0.0999995,
                                  9.9999999, 99999.9999996, 0.1000004, 0.1000005, 1e12, std::nextafter(1e12, 0.0), 1e15};
    for (double magnitude = 1e-300; magnitude < 1e300; magnitude *= 1.37)
        for (const double value : {magnitude, magnitude * 1.23456789, std::nextafter(magnitude, 0.0)})
            values.push_back(value);
    std::srand(11);
    for (int i = 0; i < 20000; ++i)
        values.push_back(std::round(std::pow(10.0, 12.0 * std::rand() / RAND_MAX) * 1e6) / 1e6 - 0.5e-6);
    for (const double value : values)
        for (const double signed_ : {value, -value})
            ASSERT_EQ(gdlNumberWidth(signed_), gdlNumber(signed_).size()) << std::setprecision(17) << signed_;
}
