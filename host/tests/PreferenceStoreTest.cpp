// The add-on preferences on disk: runs that save at once (now that they share one folder) never
// write into one file, so every block read is one that was written whole, and no name another
// could plant beside the block is written through.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "CasePrinting.hpp"
#include "PreferenceStore.hpp"
#include "QbTesting.hpp"

namespace {

namespace fs = std::filesystem;
using qbtest::PrintTo;

sim::StoredPreferences Block(char fill, size_t size)
{
    sim::StoredPreferences block;
    block.version = fill;
    block.data.assign(size, fill);
    return block;
}

TEST(PreferenceStore, SavesAtOnceNeverMixTheirBlocks)
{
    qbtest::TempFolder temp;
    const sim::PreferenceStore store(temp / "preferences");
    const sim::StoredPreferences a = Block('a', 1 << 18);
    const sim::StoredPreferences b = Block('b', 3 << 17);
    std::atomic<bool> writing{true};
    std::atomic<int> failures{0};
    auto writer = [&](const sim::StoredPreferences& block) {
        for (int i = 0; i < 100; ++i)
            if (!store.Write("key", block))
                ++failures;
    };
    std::thread first(writer, a);
    std::thread second(writer, b);
    int mixed = 0;
    std::thread reader([&] {
        while (writing) {
            const std::optional<sim::StoredPreferences> read = store.Read("key");
            if (read && read->data != a.data && read->data != b.data)
                ++mixed;
        }
    });
    first.join();
    second.join();
    writing = false;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(mixed, 0);
    const std::optional<sim::StoredPreferences> last = store.Read("key");
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(last->data == a.data || last->data == b.data);
    for (const auto& entry : fs::directory_iterator(temp / "preferences"))
        EXPECT_EQ(entry.path().filename(), "key.prefs") << "left behind";
}

TEST(PreferenceStore, WritesThroughNoNamePlantedBesideTheBlock)
{
    qbtest::TempFolder temp;
    const fs::path victim = qbtest::WriteFile(temp / "victim", "keep me\n");
    fs::create_directories(temp / "preferences");
    fs::create_symlink(victim, temp / "preferences" / "key.prefs.tmp");
    const sim::PreferenceStore store(temp / "preferences");
    ASSERT_TRUE(store.Write("key", Block('x', 10)));
    EXPECT_EQ(fs::file_size(victim), 8u);
    EXPECT_EQ(store.Read("key")->data, Block('x', 10).data);
}

TEST(PreferenceStore, AFolderThatCannotBeMadeSaysSo)
{
    qbtest::TempFolder temp;
    const fs::path file = qbtest::WriteFile(temp / "a-file", "");
    std::string failure;
    EXPECT_FALSE(sim::PreferenceStore(file / "preferences").Write("key", Block('x', 1), &failure));
    EXPECT_EQ(failure, (file / "preferences").string() + ": the folder cannot be made: Not a directory");
    EXPECT_FALSE(sim::PreferenceStore({}).Write("key", Block('x', 1), &failure));
    EXPECT_EQ(failure, "there is no preferences folder");
}


// What a read finds where the block should be: nothing there and a damaged block are no block
// (the add-on's defaults), and so is what cannot be read, which the failure names.
struct ReadCase {
    const char* name;
    void (*lay)(const fs::path& file);
    const char* failure;  // after the file's path; empty for none
};

const ReadCase readCases[] = {
    {"NothingThere", [](const fs::path&) {}, ""},
    {"TooShortForItsHeader", [](const fs::path& file) { qbtest::WriteFile(file, "QBPF"); }, ""},
    {"AFolderInItsPlace", [](const fs::path& file) { fs::create_directories(file / "inside"); },
     ": is a folder, not a preferences file"},
};

class PreferenceStoreRead : public testing::TestWithParam<ReadCase> {};

TEST_P(PreferenceStoreRead, FindsNoBlockAndSaysWhyWhenItCannotRead)
{
    qbtest::TempFolder temp;
    fs::create_directories(temp / "preferences");
    GetParam().lay(temp / "preferences" / "key.prefs");
    std::string failure;
    EXPECT_FALSE(sim::PreferenceStore(temp / "preferences").Read("key", &failure).has_value());
    const std::string expected = *GetParam().failure == '\0'
                                     ? std::string()
                                     : (temp / "preferences" / "key.prefs").string() + GetParam().failure;
    EXPECT_EQ(failure, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferenceStoreRead, testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
