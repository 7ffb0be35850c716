// The paragraph setters of the label texts and the label tag's own allocation, on Roomtag's code
// in this process.
#include <gtest/gtest.h>

#include "ZR_LabelTag.hpp"
#include "GSRoot/MemoryLedger.hpp"
#include "ZR_Paragraphs.hpp"

namespace roomtagtest {
namespace {

// The fixture memo starts with a cleared block of two paragraphs. The ledger counts taken at start
// are compared in TearDown, so any block a setter leaves behind fails the test.
class Paragraphs : public testing::Test {
protected:
    HostElementMemo memo{};
    GS::MemoryLedger::Counts ledgerAtStart;

    void SetUp() override
    {
        ledgerAtStart = GS::MemoryLedger::Current();
        // Being cleared, both paragraphs begin with null tab, run and line-end pointers, which the
        // check on At(0).tab relies on.
        memo.paragraphs = reinterpret_cast<HostParagraph**>(BMhAllClear(2 * sizeof(HostParagraph)));
    }
    void TearDown() override
    {
        HostDisposeElementMemo(&memo);
        EXPECT_EQ(GS::MemoryLedger::Current().liveHandles, ledgerAtStart.liveHandles);
        EXPECT_EQ(GS::MemoryLedger::Current().livePointers, ledgerAtStart.livePointers);
    }
    HostParagraph& At(int index) { return (*memo.paragraphs)[index]; }
};

// Just and spacing are set to non-default values so the tests can see that SetParagraph copies
// them.
HostParagraph Layout(Int32 from, Int32 range)
{
    HostParagraph layout{};
    layout.from = from;
    layout.range = range;
    layout.just = 1;
    layout.spacing = -1.5;
    return layout;
}

TEST_F(Paragraphs, SetParagraphFillsTheRecordAndItsBlocks)
{
    ASSERT_EQ(SetParagraph(memo.paragraphs, 1, Layout(4, 7), 2, 3, 1), NoError);
    EXPECT_EQ(At(1).from, 4);
    EXPECT_EQ(At(1).range, 7);
    EXPECT_EQ(At(1).just, 1);
    EXPECT_EQ(At(1).spacing, -1.5);
    // Each block is sized as its count times the entry size: 2 tabs of 40 bytes give 80, 3 runs of
    // 48 bytes give 144, and 1 line end gives 4.
    EXPECT_EQ(BMpGetSize(reinterpret_cast<GSConstPtr>(At(1).tab)), 2 * 40);
    EXPECT_EQ(BMpGetSize(reinterpret_cast<GSConstPtr>(At(1).run)), 3 * 48);
    EXPECT_EQ(BMpGetSize(reinterpret_cast<GSConstPtr>(At(1).eolPos)), 4);
    EXPECT_EQ(At(0).tab, nullptr) << "the other paragraph is untouched";

    // Set again: the earlier blocks are replaced, not leaked; no line ends without a count.
    ASSERT_EQ(SetParagraph(memo.paragraphs, 1, Layout(4, 7), 1, 1, 0), NoError);
    // Setting the paragraph again with no line ends leaves eolPos null; the ledger check in
    // TearDown shows that the earlier blocks were freed.
    EXPECT_EQ(At(1).eolPos, nullptr);
}

TEST_F(Paragraphs, SetParagraphRefusesBadArguments)
{
    struct Case {
        const char* name;
        Int32 index;
        Int32 tabs, runs, eols;
    };
    // The index must lie in 0..1 for a block of two paragraphs; tabs and runs need at least one
    // entry each, while line ends may be zero but not negative.
    const Case cases[] = {{"IndexBeyond", 2, 1, 1, 1},  {"NegativeIndex", -1, 1, 1, 1}, {"NoTab", 0, 0, 1, 1},
                          {"NoRun", 0, 1, 0, 1},        {"NegativeEols", 0, 1, 1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(SetParagraph(memo.paragraphs, c.index, Layout(0, 3), c.tabs, c.runs, c.eols), APIERR_BADPARS) << c.name;
    EXPECT_EQ(SetParagraph(nullptr, 0, Layout(0, 3), 1, 1, 1), APIERR_BADPARS);
}

TEST_F(Paragraphs, SetParagraphAnswersMemFullWhenABlockCannotBeMade)
{
    // The first allocation fails, and the ledger check in TearDown shows that nothing was left
    // half made.
    GS::MemoryLedger::FailNextAllocations(1);
    EXPECT_EQ(SetParagraph(memo.paragraphs, 0, Layout(0, 3), 1, 1, 1), APIERR_MEMFULL);
}

TEST_F(Paragraphs, EntriesAreSetWithinTheirBlocksOnly)
{
    ASSERT_EQ(SetParagraph(memo.paragraphs, 0, Layout(0, 3), 1, 1, 1), NoError);
    HostRun run{};
    run.range = 3;
    run.pen = 3;
    run.faceBits = 5;
    run.font = 4;
    run.size = 2.5;
    EXPECT_EQ(SetParagraphRun(memo.paragraphs, 0, 0, run), NoError);
    EXPECT_EQ(At(0).run[0].pen, 3);
    EXPECT_EQ(At(0).run[0].faceBits, 5);
    EXPECT_EQ(At(0).run[0].font, 4);
    EXPECT_EQ(At(0).run[0].size, 2.5);
    EXPECT_EQ(SetParagraphTab(memo.paragraphs, 0, 0, 0, 2.0), NoError);
    EXPECT_EQ(At(0).tab[0].pos, 2.0);
    EXPECT_EQ(SetParagraphEol(memo.paragraphs, 0, 0, 2), NoError);
    EXPECT_EQ(At(0).eolPos[0], 2);

    // Each block holds one entry, so index 1 is out of range for runs, tabs and line ends alike.
    EXPECT_EQ(SetParagraphRun(memo.paragraphs, 0, 1, run), APIERR_BADPARS);
    EXPECT_EQ(SetParagraphTab(memo.paragraphs, 0, 1, 0, 2.0), APIERR_BADPARS);
    EXPECT_EQ(SetParagraphEol(memo.paragraphs, 0, 1, 2), APIERR_BADPARS);
    EXPECT_EQ(SetParagraphEol(memo.paragraphs, 0, 0, -1), APIERR_BADPARS) << "an empty line has no line end";
    // Paragraph 1 was never set, so it has no blocks, and index 2 lies beyond the memo.
    EXPECT_EQ(SetParagraphRun(memo.paragraphs, 1, 0, run), APIERR_BADPARS) << "paragraph 1 has no blocks";
    EXPECT_EQ(SetParagraphEol(memo.paragraphs, 2, 0, 0), APIERR_BADPARS);
}

TEST(LabelTag, ATagWithoutMemoryIsAnError)
{
    const GS::MemoryLedger::Counts before = GS::MemoryLedger::Current();
    GS::MemoryLedger::FailNextAllocations(1);
    HostElementHeader head{};
    // When the tag's memory cannot be allocated the call answers APIERR_MEMFULL and leaves no live
    // handle behind.
    EXPECT_EQ(ZR_AttachLabelTag(head), APIERR_MEMFULL);
    EXPECT_EQ(GS::MemoryLedger::Current().liveHandles, before.liveHandles);
}

}  // namespace
}  // namespace roomtagtest
