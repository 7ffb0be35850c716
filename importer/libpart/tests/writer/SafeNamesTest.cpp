// Names from the scene or the user made plain folder and file names.
#include <gtest/gtest.h>

#include "PartRecord.hpp"
#include "WriterTesting.hpp"
#include "base/SafeNames.hpp"

namespace {

using namespace writertest;

// Each pair is an input and the exact result expected. Every character that could make a
// separator, a drive, a dot step, a control, or a trailing dot or space becomes one underscore. So
// "../../etc" loses six characters and gains six underscores. Valid multibyte UTF-8 passes
// unchanged, and each invalid byte, as in "bad\xFF\xC3", becomes an underscore of its own.
TEST(SafeNames, EverythingThatCouldLeaveTheFolderIsReplaced)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Chair", "Chair"},
        {"", ""},
        {"../../etc", "______etc"},
        {"..", "__"},
        {".", "_"},
        {"a..b", "a__b"},
        {"a/b\\c:d", "a_b_c_d"},
        {"C:\\Windows", "C__Windows"},
        {"say \"hi\"", "say _hi_"},
        {"<a|b>?*", "_a_b___"},
        {"line\nbreak\ttab\r", "line_break_tab_"},
        {"del\x7F", "del_"},
        {"c1\xC2\x85", "c1_"},                      // NEL, a C1 control
        {"ls\xE2\x80\xA8ps\xE2\x80\xA9", "ls_ps_"},  // line and paragraph separators
        {"trailing. . ", "trailing____"},
        {"  leading", "__leading"},
        {"Stuhl \xC3\xA9t\xC3\xA9", "Stuhl \xC3\xA9t\xC3\xA9"},
        {"bad\xFF\xC3", "bad__"},
        {"\xF0\x9F\xAA\x91", "\xF0\x9F\xAA\x91"},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(safeFileName(name), safe) << name;
}

TEST(SafeNames, PartNamesAreCutToTheRecordsFieldAtACharacterBoundary)
{
    const std::string ascii(300, 'a');
    EXPECT_EQ(cutToPartNameLength(ascii), std::string(partNameCapacity, 'a'));
    std::string pairs;
    for (int i = 0; i < 200; ++i)
        pairs += "\xF0\x9F\xAA\x91";  // one surrogate pair each
    // Each piece is four UTF-8 bytes for one character, so the expected cut keeps 127 whole
    // characters and never ends inside one.
    EXPECT_EQ(cutToPartNameLength(pairs), pairs.substr(0, 127 * 4));
    libPartRecord record{};
    // setDocumentName must apply the same limit when it fills the record's fixed field.
    setDocumentName(record, ascii);
    EXPECT_EQ(utf8Of(record.documentName), std::string(partNameCapacity, 'a'));
}

TEST(SafeNames, AHostileNameNeverLeavesTheLibrary)
{
    for (const char* name : {"../../escaped", "..", "/abs/olute", "a\nb\"c", "C:\\x"}) {
        SCOPED_TRACE(name);
        writerRun run;
        run.buildModel(1, 1);
        run.setName(name);
        ASSERT_TRUE(run.write());
        const fs::path library = run.embeddedLibrary();
        const fs::path partFolder = run.host().Get<sim::Libraries>().Parts().back()->location;
        // The part's location must sit three folders below the embedded library, so going up three
        // parents lands exactly on it, whatever the name held.
        EXPECT_EQ(partFolder.parent_path().parent_path().parent_path(), sim::NormalPath(library));
        const std::vector<std::string> outside = filesBelow(run.attached.temp.Path());
        // Every file made in the temporary folder must start with data/ or preferences/; rfind
        // with position 0 is a starts-with test.
        for (const std::string& file : outside)
            EXPECT_TRUE(file.rfind("data/", 0) == 0 || file.rfind("preferences/", 0) == 0) << file;
    }
}

}  // namespace
