// The text buffer, conversions, path parts and small string helpers.
#include <gtest/gtest.h>

#include "base/PathText.hpp"
#include "base/StringHelpers.hpp"
#include "base/TextConversion.hpp"
#include "base/UnicodeBuffer.hpp"

namespace {

TEST(UnicodeBuffer, KeepsUtf16AndBuildsItsUtf8CopyOnce)
{
    unicodeBuffer buffer;
    EXPECT_EQ(buffer.length(), 0u);
    // An empty buffer has no UTF-8 text, so toUtf8 gives a null pointer rather than an empty
    // string.
    EXPECT_EQ(buffer.toUtf8(), nullptr);

    buffer.assignUtf8("\xC3\xA9");  // e with acute accent
    // The length counts UTF-16 units, terminator included: one unit for the accented letter plus
    // one for the terminator gives 2.
    EXPECT_EQ(buffer.length(), 2u);
    EXPECT_EQ(buffer.utf16()[0], u'\u00e9');
    const char* utf8 = buffer.toUtf8();
    EXPECT_STREQ(utf8, "\xC3\xA9");
    EXPECT_EQ(buffer.toUtf8(), utf8);  // kept

    buffer.assignUtf16(u"caf\u00e9 \U0001F3E0");
    // The 8 units are 3 for "caf", 1 for the accented letter and 1 for the space. The character
    // outside the basic plane takes 2 more as a surrogate pair, and the terminator adds 1.
    EXPECT_EQ(buffer.length(), 8u);
    EXPECT_STREQ(buffer.toUtf8(), "caf\xC3\xA9 \xF0\x9F\x8F\xA0");

    buffer.setEmpty();
    // setEmpty leaves just the terminator (length 1, UTF-8 ""), whereas clear frees everything,
    // leaving length 0 and a null UTF-16 pointer.
    EXPECT_EQ(buffer.length(), 1u);
    EXPECT_STREQ(buffer.toUtf8(), "");
    buffer.clear();
    EXPECT_EQ(buffer.length(), 0u);
    EXPECT_EQ(buffer.utf16(), nullptr);
}

TEST(UnicodeBuffer, MalformedTextBecomesEmpty)
{
    // Each input is malformed, and the whole text becomes empty rather than a partial prefix: even
    // "ok" is lost from the last input.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "ok\xFF"}) {
        unicodeBuffer buffer;
        buffer.assignUtf8(bad);
        EXPECT_EQ(buffer.length(), 1u) << bad;
        EXPECT_STREQ(buffer.toUtf8(), "");
    }
    unicodeBuffer loneSurrogate;
    // An unpaired surrogate in UTF-16 input also turns the UTF-8 text into an empty string.
    loneSurrogate.assignUtf16(u"a\xD800");
    EXPECT_STREQ(loneSurrogate.toUtf8(), "");
}

TEST(UnicodeBuffer, CopiesCarryBothTextsAndChangesDropTheUtf8Copy)
{
    unicodeBuffer original(GS::UniString("Gr\xC3\xBC\xC3\x9F" "e"));
    // The UTF-8 text is built before copying. The copy then carries its own UTF-8 storage, which
    // is why the two pointers differ.
    original.toUtf8();
    unicodeBuffer copy(original);
    EXPECT_EQ(copy.length(), original.length());
    EXPECT_STREQ(copy.toUtf8(), "Gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_NE(copy.toUtf8(), original.toUtf8());

    copy.allocate(3);
    // Writing through writableUtf16 after allocate drops the old UTF-8 text, so toUtf8 rebuilds
    // "ok" instead of returning the copied text.
    char16_t* units = copy.writableUtf16();
    units[0] = u'o';
    units[1] = u'k';
    units[2] = 0;
    EXPECT_STREQ(copy.toUtf8(), "ok");
    EXPECT_EQ(copy.toUniString(), GS::UniString("ok"));
    const unicodeBuffer& itself = copy;  // assigned to itself through a second name
    // Assigning the buffer to itself must leave its contents intact.
    copy = itself;
    EXPECT_STREQ(copy.toUtf8(), "ok");
}

TEST(TextConversion, ConvertsBetweenUtf8AndTheHostsStrings)
{
    EXPECT_EQ(utf8ToUniString("\xE6\xA8\xA1\xE5\x9E\x8B"), GS::UniString(u"\u6a21\u578b"));
    EXPECT_EQ(uniStringToUtf8(GS::UniString(u"\u6a21\u578b")), "\xE6\xA8\xA1\xE5\x9E\x8B");
    // Malformed UTF-8 gives an empty UniString.
    EXPECT_EQ(utf8ToUniString("\xFF"), GS::UniString());
    IO::Location location = utf8ToLocation("C:\\models/M\xC3\xB6" "bel.fbx");
    // The backslash becomes a forward slash in the stored path.
    EXPECT_EQ(location.ToUtf8Path(), "C:/models/M\xC3\xB6" "bel.fbx");  // the host keeps forward slashes
    EXPECT_EQ(locationToPath(location), GS::UniString("C:/models/M\xC3\xB6" "bel.fbx"));
}

TEST(PathText, SplitsAtEitherSeparator)
{
    struct row {
        const char* path;
        const char* directory;
        const char* fileName;
        const char* extension;
        const char* stem;
    };
    // Either separator splits a path. A dot inside a directory name does not count as an
    // extension, and the extension follows the last dot. A trailing separator leaves an empty file
    // name. A leading dot counts too, so ".hidden" has extension "hidden" and an empty stem.
    const row rows[] = {
        {"C:\\models/car.fbx", "C:\\models", "car.fbx", "fbx", "car"},
        {"C:\\my.models\\car", "C:\\my.models", "car", "", "car"},
        {"archive.tar.gz", "", "archive.tar.gz", "gz", "archive.tar"},
        {"/scenes/", "/scenes", "", "", ""},
        {"", "", "", "", ""},
        {".hidden", "", ".hidden", "hidden", ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(pathDirectory(r.path), r.directory);
        EXPECT_EQ(pathFileName(r.path), r.fileName);
        EXPECT_EQ(pathExtension(r.path), r.extension);
        EXPECT_EQ(pathStem(r.path), r.stem);
    }
}

TEST(StringHelpers, LowerCaseTouchesAsciiLettersOnly)
{
    std::string text = "Car.FBX \xC3\x84pfel";
    toLowerCase(text);
    // Only ASCII letters are lowered, and the multi-byte character keeps its bytes.
    EXPECT_EQ(text, "car.fbx \xC3\x84pfel");
}

TEST(StringHelpers, ReplaceAllNeverSearchesWhatItInserted)
{
    struct row {
        const char* text;
        const char* search;
        const char* replacement;
        const char* result;
        bool replaced;
    };
    // Replacing "a" with "aa" in "aaa" gives six a's and stops, because the search resumes after
    // each insertion. An empty search string replaces nothing and answers false. The answer tells
    // whether anything was replaced.
    const row rows[] = {
        {"a/b/c", "/", "\\", "a\\b\\c", true},
        {"a/b/c", "|", "\\", "a/b/c", false},
        {"aaa", "a", "aa", "aaaaaa", true},
        {"abcabc", "abc", "", "", true},
        {"xyz", "", "q", "xyz", false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        std::string text = r.text;
        EXPECT_EQ(replaceAll(text, r.search, r.replacement), r.replaced);
        EXPECT_EQ(text, r.result);
    }
}

TEST(StringHelpers, NumbersAsText)
{
    // The double rows match printf's %g: six significant digits, with exponent form from 1e6 on.
    // The integers are written in full, and an unsigned value above the Int32 range is written
    // without wrapping.
    EXPECT_EQ(numberToString(0.5), "0.5");
    EXPECT_EQ(numberToString(1000000.0), "1e+06");
    EXPECT_EQ(numberToString(3.14159265358979), "3.14159");
    EXPECT_EQ(numberToString(-0.000125), "-0.000125");
    EXPECT_EQ(numberToString(Int32(-42)), "-42");
    EXPECT_EQ(numberToString(UInt32(4000000000u)), "4000000000");
}

}  // namespace
