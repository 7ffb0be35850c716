// A part of the new part's name already exists: the Library Part Exists dialog and what each of
// its answers does to the write.
#include <algorithm>

#include <gtest/gtest.h>

#include "LibraryPartExistsDialog.hpp"
#include "WriterTesting.hpp"
#include "base/DialogIds.hpp"
#include "dialogs/DialogRecords.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace {

using namespace writertest;
using Names = std::vector<std::string>;
using Actions = std::vector<sim::Action>;

// Scripted user actions for dialog 3505. Item 7 is the name field, so type enters the name there,
// and closeBox answers with cancel.
sim::Action click(short item) { return {{"do", "clickItem"}, {"dialog", 3505}, {"item", item}}; }
sim::Action type(const char* text) { return {{"do", "typeText"}, {"dialog", 3505}, {"item", 7}, {"text", text}}; }
sim::Action ok() { return {{"do", "ok"}, {"dialog", 3505}}; }
sim::Action closeBox() { return {{"do", "cancel"}, {"dialog", 3505}}; }

// A run that has written the parts of those names (each from a one-mesh model) and then sets the
// model and the name of the next write.
struct conflictRun : writerRun {
    // Writes one part under each existing name from the same one-mesh model. It then sets "Chair"
    // as the next name and clears the alerts, so a test sees only the alerts of its own write.
    explicit conflictRun(const Names& existing)
    {
        buildModel(1, 1);
        for (const std::string& name : existing) {
            setName(name);
            EXPECT_TRUE(write());
        }
        setName("Chair");
        host().Alerts().clear();
    }

    // Each closed dialog with resource 3505 is one showing of the Library Part Exists dialog, so a
    // dialog asked again counts twice.
    int dialogsShown()
    {
        int shown = 0;
        for (const DG::DialogState& dialog : attached.host.Get<sim::DialogRecords>().Closed())
            shown += dialog.resourceId == 3505 ? 1 : 0;
        return shown;
    }
    // The last closed Library Part Exists dialog, or null if it was never shown.
    const DG::DialogState* lastDialog() { return attached.host.Get<sim::DialogRecords>().LastClosed(3505); }
    // The names are sorted so that comparisons do not depend on the library's order of parts.
    std::vector<std::string> partNames()
    {
        std::vector<std::string> names;
        for (const auto& part : host().Get<sim::Libraries>().Parts())
            if (!part->IsBuiltIn())
                names.push_back(part->name);
        std::sort(names.begin(), names.end());
        return names;
    }
};

struct conflictCase {
    const char* name;
    Names existing;
    Actions actions;
    bool written;
    Names partsAfter;
    int dialogs;
};

// The actions are queued before the write, and the dialog consumes them in order. Item 2 cancels
// the import and item 5 chooses rename. An empty typed name keeps "Chair", so the conflict and the
// dialog come back, and item 2 then ends the write. With no actions at all the write fails too.
TEST(WriterNameConflict, EachAnswerOfTheDialog)
{
    const conflictCase cases[] = {
        {"overwrite", {"Chair"}, {ok()}, true, {"Chair"}, 1},
        {"rename", {"Chair"}, {click(5), type("Table"), ok()}, true, {"Chair", "Table"}, 1},
        {"rename to a used name asks again", {"Chair", "Table"}, {click(5), type("Table"), ok(), click(5), type("Desk"), ok()}, true,
         {"Chair", "Desk", "Table"}, 2},
        {"rename with an empty name keeps the name and asks again", {"Chair"}, {click(5), type(""), ok(), click(2)}, false, {"Chair"}, 2},
        {"cancel import", {"Chair"}, {click(2)}, false, {"Chair"}, 1},
        {"close box", {"Chair"}, {closeBox()}, false, {"Chair"}, 1},
        {"no answer", {"Chair"}, {}, false, {"Chair"}, 1},
        {"modify to unique", {"Chair", "Chair0"}, {click(5), click(8), ok()}, true, {"Chair", "Chair0", "Chair1"}, 1},
    };
    for (const conflictCase& c : cases) {
        SCOPED_TRACE(c.name);
        conflictRun run(c.existing);
        for (const sim::Action& action : c.actions)
            run.host().User().Push(action);
        EXPECT_EQ(run.write(), c.written);
        EXPECT_EQ(run.partNames(), c.partsAfter);
        EXPECT_EQ(run.dialogsShown(), c.dialogs);
        EXPECT_TRUE(run.host().Alerts().empty());  // cancelling is silent
        // The overwrite mode must be off again after every write, whether it ended in overwrite or
        // in cancel.
        EXPECT_FALSE(run.host().Get<sim::Libraries>().Overwrite());
        if (std::string(c.name) == "no answer")
            continue;  // the script's silence is noted as a fault
        EXPECT_TRUE(run.host().User().Faults().empty());
    }
}

TEST(WriterNameConflict, OverwriteReplacesThePartUnderItsIndexWithTheOverwriteModeAroundCreation)
{
    conflictRun run({"Chair"});
    const Int32 index = run.part("Chair")->index;
    // A copy of mesh 0 gives the new part two meshes, so the overwritten part must carry "_vis2".
    run.session.data.meshes.push_back(run.session.data.meshes[0]);
    run.host().User().Push(ok());
    const int modeRequests = run.host().CallCount("HostEnvironmentRequest:OWLP");
    ASSERT_TRUE(run.write());
    EXPECT_EQ(run.part("Chair")->index, index);
    EXPECT_EQ(run.record.index, index);
    EXPECT_EQ(run.host().CallCount("HostEnvironmentRequest:OWLP") - modeRequests, 2);  // on, then off
    EXPECT_NE(run.part("Chair")->parameters->Find("_vis2"), nullptr);  // the new part's two meshes
}

// Besides the title, size and text, the dialog must open with the name "Chair" in item 7, item 4
// selected, and items 6, 7 and 8 disabled.
TEST(WriterNameConflict, TheDialogShowsTheNameAndItsRadioRule)
{
    conflictRun run({"Chair"});
    run.host().User().Push(click(2));
    run.write();
    const DG::DialogState* dialog = run.lastDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title.ToUtf8(), "Scenova - Library Part Exists");
    EXPECT_EQ(dialog->width, 583);
    EXPECT_EQ(dialog->height, 173);
    EXPECT_EQ(dialog->FindItem(7)->text.ToUtf8(), "Chair");
    EXPECT_EQ(dialog->FindItem(4)->value, 1.0);
    for (short item : {6, 7, 8})
        EXPECT_FALSE(dialog->FindItem(item)->enabled) << item;
    EXPECT_EQ(dialog->FindItem(3)->text.ToUtf8(),
              "Library part with the same name already exists!\r\n\r\nRename or Overwrite?\r\n"
              "(In case you choose overwrite, it will update the part instances too!) ");
    // The dialog held under libPartExistsDialogId must be the one that was shown.
    EXPECT_EQ(dialogId(*dialogHolder(libPartExistsDialogId)), dialog->id);

    // "Rename" turns the name items on; a click on a disabled item is refused.
    conflictRun renaming({"Chair"});
    // Item 8 is still disabled before the rename choice, so this click is refused and recorded as
    // the one fault.
    renaming.host().User().Push(click(8));
    renaming.host().User().Push(click(5));
    renaming.host().User().Push(click(2));
    renaming.write();
    EXPECT_EQ(renaming.host().User().Faults().size(), 1u);
    for (short item : {6, 7, 8})
        EXPECT_TRUE(renaming.lastDialog()->FindItem(item)->enabled) << item;
}

// "Chair0" and "Chair2" exist, so the first free number is 1, which gives "Chair1". "Table" has no
// numbered names taken, so numbering starts at 0 and gives "Table0".
TEST(WriterNameConflict, ModifyToUniqueProposesTheFirstFreeNumberedName)
{
    conflictRun run({"Chair", "Chair0", "Chair2"});
    run.host().User().Push(click(5));
    run.host().User().Push(click(8));
    run.host().User().Push(click(2));
    run.write();
    EXPECT_EQ(run.lastDialog()->FindItem(7)->text.ToUtf8(), "Chair1");
    EXPECT_EQ(uniqueLibraryPartName("Chair"), "Chair1");
    EXPECT_EQ(uniqueLibraryPartName("Table"), "Table0");
}

struct emptiedNameCase {
    const char* name;
    const char* stored;  // libObjectName of the import
    Names existing;
    const char* proposed;
};

// With the field emptied, modify-to-unique starts from the name that conflicted. That is the
// stored name made safe ("a/b" to "a_b"), or the default "myModel" when no name is stored.
TEST(WriterNameConflict, ModifyToUniqueFromAnEmptiedNameStartsFromTheNameOfTheConflict)
{
    const emptiedNameCase cases[] = {
        {"field emptied", "Chair", {"Chair", "Chair0"}, "Chair1"},
        {"no name given: the default name", "", {"myModel"}, "myModel0"},
        {"no name given, field emptied", "", {"myModel", "myModel0"}, "myModel1"},
        {"unsafe stored name", "a/b", {"a_b"}, "a_b0"},
    };
    for (const emptiedNameCase& c : cases) {
        SCOPED_TRACE(c.name);
        conflictRun run(c.existing);
        run.setName(c.stored);
        // Item 2 ends the write after the proposal, so only the proposed name in item 7 is
        // checked.
        for (const sim::Action& action : {click(5), type(""), click(8), click(2)})
            run.host().User().Push(action);
        EXPECT_FALSE(run.write());
        ASSERT_NE(run.lastDialog(), nullptr);
        EXPECT_EQ(run.lastDialog()->FindItem(7)->text.ToUtf8(), c.proposed);
        EXPECT_TRUE(run.host().User().Faults().empty());
    }
}

// The typed "a/b" becomes "a_b", which exists, so the dialog opens a second time. The typed "c:d"
// becomes "c_d" and is saved under that name.
TEST(WriterNameConflict, AnUnsafeTypedNameIsMadeSafeBeforeItIsSearched)
{
    conflictRun run({"Chair", "a_b"});
    run.host().User().Push(click(5));
    run.host().User().Push(type("a/b"));
    run.host().User().Push(ok());
    run.host().User().Push(click(5));
    run.host().User().Push(type("c:d"));
    run.host().User().Push(ok());
    ASSERT_TRUE(run.write());
    EXPECT_EQ(run.dialogsShown(), 2);  // "a/b" is the existing "a_b"
    EXPECT_NE(run.part("c_d"), nullptr);
}

}  // namespace
