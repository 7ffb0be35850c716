// The whole import through the deliverable, as the host runs it, with the dialog answered by the
// script: the per-import name, scales and item choices reach the part, the options are stored on
// OK only, and the next import shows the stored options but none of the per-import choices.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "QbTesting.hpp"
#include "dialogs/DialogRecords.hpp"
#include "library/Libraries.hpp"
#include "library/LibraryPart.hpp"

namespace {

namespace fs = std::filesystem;
using Action = sim::Action;

// Two boxes side by side: "Box" 1 × 1 × 1 and "Slab" 2 × 1 × 0.5, Y up as OBJ files are.
const char* const twoBoxes =
    "o Box\n"
    "v 0 0 0\nv 1 0 0\nv 1 0 -1\nv 0 0 -1\nv 0 1 0\nv 1 1 0\nv 1 1 -1\nv 0 1 -1\n"
    "f 1 2 3 4\nf 5 8 7 6\nf 1 5 6 2\nf 2 6 7 3\nf 3 7 8 4\nf 4 8 5 1\n"
    "o Slab\n"
    "v 2 0 0\nv 4 0 0\nv 4 0 -1\nv 2 0 -1\nv 2 0.5 0\nv 4 0.5 0\nv 4 0.5 -1\nv 2 0.5 -1\n"
    "f 9 10 11 12\nf 13 16 15 14\nf 9 13 14 10\nf 10 14 15 11\nf 11 15 16 12\nf 12 16 13 9\n";

// Reads in binary mode so the bytes come back without newline translation, which the byte-for-byte
// comparisons of stored and written files rely on.
std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file below the folder with its bytes.
std::map<std::string, std::string> filesIn(const fs::path& folder)
{
    // Keys are paths relative to the folder, so two snapshots of one folder compare equal only
    // when the same files hold the same bytes.
    std::map<std::string, std::string> files;
    // A folder that does not exist yet gives an empty map instead of letting the directory
    // iterator throw, which the tests rely on before any options are stored.
    if (fs::exists(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
    return files;
}

// Each test gets its own temporary folder, host, embedded library folder, loaded add-on and OBJ
// scene file, so nothing one test stores reaches another.
class importThroughTheDeliverable : public testing::Test {
protected:
    void SetUp() override
    {
        sim::HostOptions options = qbtest::QuietOptions(temp.Path());
        // Read through a virtual call in SetUp rather than in a constructor, so the override of a
        // derived fixture takes effect before the host is made.
        options.acceptUnansweredRollDowns = acceptsUnanswered();
        hostPtr = std::make_unique<sim::Host>(options);
        // The folder is made before the host is told to use it as the embedded library, where the
        // imported parts are looked up.
        fs::create_directories(library);
        host().Get<sim::Libraries>().SetEmbeddedLibrary(library);
        std::string error;
        // Load returns null and fills the error text when the add-on cannot be loaded, and the
        // assertion ends SetUp with that text.
        addOn = host().Load(qbtest::AddOnPath("Scenova"), &error);
        ASSERT_NE(addOn, nullptr) << error;
        // The file stem, twoboxes, is the name a part gets when no name is typed.
        scene = qbtest::WriteFile(temp.Path() / "scenes" / "twoboxes.obj", twoBoxes);
    }
    void TearDown() override
    {
        // Guarded because a SetUp that failed leaves addOn null while TearDown still runs.
        if (addOn != nullptr)
            host().Unload(addOn);
        // Ends the host inside TearDown, while the temporary folder it works in still exists.
        hostPtr.reset();
    }
    virtual bool acceptsUnanswered() const { return false; }
    sim::Host& host() { return *hostPtr; }

    // Every answer is queued before the command runs, so the dialog the command opens takes them
    // in this order.
    void import(const std::vector<Action>& actions)
    {
        for (const Action& action : actions)
            host().User().Push(action);
        host().RunFileTypeCommand(IO::Location(scene.string().c_str()));
    }
    // Null when the library holds no part of that name, which is how the tests check that nothing
    // was written.
    const sim::library::LibraryPart* part(const std::string& name) { return host().Get<sim::Libraries>().PartByName(name); }
    // Dereferences the part, so callers first assert that it exists.
    std::string script(const std::string& name, const char* file) { return readFile(part(name)->location / "scripts" / file); }
    // Reads the item as it was when that page last closed; both lookups are dereferenced
    // unchecked, so the page must have been shown.
    const DG::ItemState& lastItem(short page, short item)
    {
        return *host().Get<sim::DialogRecords>().LastClosed(page)->FindItem(item);
    }

    qbtest::TempFolder temp;
    // Initialised from temp, which works only because temp is declared above it.
    fs::path library = temp.Path() / "library";
    fs::path scene;
    std::unique_ptr<sim::Host> hostPtr;
    sim::AddOn* addOn = nullptr;
};

// Extra fields such as text or value are added to the returned action by the caller.
Action act(const char* kind, short dialog, short item)
{
    return {{"do", kind}, {"dialog", dialog}, {"item", item}};
}

TEST_F(importThroughTheDeliverable, TheDialogsNameScaleAndItemChoicesMakeThePart)
{
    Action name = act("typeText", 3500, 2);
    name["text"] = "Crate";
    // Item 25 set to 2 doubles the height, and the tree click on the Slab row turns its import
    // off, so only the Box is written.
    Action height = act("setItem", 3500, 25);
    height["value"] = 2;
    import({name, act("clickItem", 3500, 28), height, {{"do", "clickTree"}, {"dialog", 3502}, {"item", 3}, {"text", "Mesh: Slab"}},
            {{"do", "ok"}}});
    // The message, and so front(), is evaluated only when the expectation fails, that is when the
    // list is not empty.
    EXPECT_TRUE(host().User().Faults().empty()) << host().User().Faults().front();

    ASSERT_NE(part("Crate"), nullptr);
    // The typed name replaces the file stem, so no part named twoboxes appears.
    EXPECT_EQ(part("twoboxes"), nullptr);
    const std::string master = script("Crate", "1d.gdl");
    EXPECT_NE(master.find("bb[6]=2\n"), std::string::npos) << "the height scaled by 2, nothing else:\n" << master;
    EXPECT_NE(master.find("bb[4]=1\n"), std::string::npos) << master;
    const std::string geometry = script("Crate", "3d.gdl");
    EXPECT_NE(geometry.find("!!! Mesh Name: Box\n"), std::string::npos);
    EXPECT_EQ(geometry.find("Slab"), std::string::npos) << "the slab was left out";
    // The Box's OBJ corner 1 1 -1 turned Z up is 1 1 1, and with the height doubled it becomes
    // VERT 1,1,2.
    EXPECT_NE(geometry.find("VERT 1,1,2\n"), std::string::npos) << geometry;
}

TEST_F(importThroughTheDeliverable, OKStoresTheOptionsAndCancelLeavesThemByteForByte)
{
    import({act("clickItem", 3500, 5), act("clickItem", 3501, 22), {{"do", "ok"}}});
    // The first import ends with OK, so its choices are stored as the single preferences file
    // snapshotted here.
    ASSERT_NE(part("twoboxes"), nullptr);
    const std::map<std::string, std::string> stored = filesIn(host().Preferences().Folder());
    ASSERT_EQ(stored.size(), 1u);
    // Snapshot of every part file, to show that the cancelled import below writes nothing.
    const std::map<std::string, std::string> parts = filesIn(library);

    // The second import types a new name and changes several options, then cancels.
    Action name = act("typeText", 3500, 2);
    name["text"] = "Other";
    import({name, act("clickItem", 3500, 6), act("clickItem", 3501, 2), act("clickItem", 3501, 7), {{"do", "cancel"}}});
    EXPECT_EQ(filesIn(host().Preferences().Folder()), stored) << "the stored block is untouched";
    EXPECT_EQ(filesIn(library), parts) << "no part is written";
    EXPECT_EQ(part("Other"), nullptr);
    EXPECT_TRUE(host().User().Faults().empty());
}

TEST_F(importThroughTheDeliverable, TheNextDialogShowsTheStoredOptionsButNotThePerImportChoices)
{
    Action name = act("typeText", 3500, 2);
    name["text"] = "Crate";
    Action width = act("setItem", 3500, 27);
    width["value"] = 3;
    import({name, width, act("clickItem", 3500, 5), act("clickItem", 3500, 6), act("clickItem", 3501, 7),
            {{"do", "chooseEntry"}, {"dialog", 3502}, {"item", 2}, {"entry", 2}},
            {{"do", "clickTree"}, {"dialog", 3502}, {"item", 3}, {"text", "Mesh: Box"}}, {{"do", "ok"}}});
    // The next import is cancelled at once; it only reopens the dialog so its shown state can be
    // read through lastItem.
    ASSERT_NE(part("Crate"), nullptr);

    import({{{"do", "cancel"}}});
    EXPECT_EQ(lastItem(3500, 5).value, 1) << "Force Triangulation stored";
    EXPECT_EQ(lastItem(3500, 6).value, 0) << "Auto Smoothing stored";
    EXPECT_EQ(lastItem(3501, 7).value, 1) << "Create ArchiCad materials stored";
    EXPECT_EQ(lastItem(3502, 2).value, 2) << "the list mode stored";
    EXPECT_EQ(lastItem(3500, 2).text.ToUtf8(), "twoboxes") << "the name comes from the file again";
    // Item 27 was set to 3 in the first import, yet every scale opens at 1 again.
    for (short item = 25; item <= 27; ++item)
        EXPECT_EQ(lastItem(3500, item).value, 1) << "scale item " << item;
    // Every row shows state icon 520 again, including the Box row that was turned off in the first
    // import.
    for (const auto& [id, row] : lastItem(3502, 3).tree.items)
        EXPECT_EQ(row.icons[1], 520) << row.text.ToUtf8();
    EXPECT_EQ(lastItem(3500, 39).text.ToUtf8(), "2") << "both items are chosen again";
}

TEST_F(importThroughTheDeliverable, AnUnansweredDialogIsCancelled)
{
    import({});
    // Without acceptUnanswered and with no scripted answer, the dialog is cancelled, so neither a
    // part nor a preferences file appears.
    EXPECT_EQ(part("twoboxes"), nullptr);
    EXPECT_TRUE(filesIn(host().Preferences().Folder()).empty());
}

// Overrides only the option SetUp passes to the host; the rest of the fixture is shared.
class importAcceptingUnanswered : public importThroughTheDeliverable {
protected:
    bool acceptsUnanswered() const override { return true; }
};

TEST_F(importAcceptingUnanswered, AnUnansweredDialogEndsInOKOnTheStoredSettings)
{
    import({});
    // The unanswered dialog is accepted, so the part takes the file stem and the options are
    // stored.
    ASSERT_NE(part("twoboxes"), nullptr);
    EXPECT_EQ(filesIn(host().Preferences().Folder()).size(), 1u);
    EXPECT_TRUE(host().User().Faults().empty());
}

TEST_F(importAcceptingUnanswered, TheScriptStillAnswersTheDialogItAddresses)
{
    Action name = act("typeText", 3500, 2);
    name["text"] = "Crate";
    import({name});
    // The typed name is used, so the scripted action was taken before the dialog was accepted.
    EXPECT_NE(part("Crate"), nullptr) << "changed, then accepted";
    import({{{"do", "cancel"}}});
    // An explicit cancel still wins over accepting, so no part named after the file is written.
    EXPECT_EQ(part("twoboxes"), nullptr);
    EXPECT_TRUE(host().User().Faults().empty());
}

}  // namespace
