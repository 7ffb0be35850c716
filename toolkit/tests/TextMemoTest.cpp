// The multi-style text builder: paragraphs with tabs, runs and line ends, the text content, the
// errors of each step, and that everything it allocated goes with the memo.
#include "CasePrinting.hpp"
#include "ToolkitFixture.hpp"
#include "GSRoot/MemoryLedger.hpp"
#include "HostAPI/Elements.h"
#include "ZR_ElementMemoTextType.hpp"

namespace toolkittest {
namespace {

using qbtest::PrintTo;

// Each field gets its own distinct value, so a field copied into the wrong place shows up in the
// checks.
HostParagraph SampleParagraph()
{
    HostParagraph p{};
    p.from = 0;
    p.range = 9;
    p.just = 1;
    p.firstLineIndent = 0.5;
    p.indent = 0.25;
    p.rightIndent = 0.125;
    p.spacing = 1.5;
    return p;
}

using TextMemo = ToolkitTest;

// SetParagraph takes the paragraph index, then the counts of tabs, runs and line ends, and
// allocates a block for each; SetTab, SetRun and SetLineEnd then fill single slots, addressed by
// paragraph and slot index.
TEST_F(TextMemo, BuildsParagraphsTabsRunsLineEndsAndContent)
{
    ZR_ElementMemoTextType memo;
    ASSERT_EQ(memo.AllocateParagraphs(2), NoError);
    EXPECT_EQ(memo.ParagraphCount(), 2);
    ASSERT_EQ(memo.SetParagraph(SampleParagraph(), 0, 1, 2, 1), NoError);
    // A line-end count of zero leaves eolPos null instead of allocating an empty block.
    ASSERT_EQ(memo.SetParagraph(SampleParagraph(), 1, 2, 1, 0), NoError);
    HostTab tab{};
    tab.type = 0;
    tab.pos = 12.5;
    EXPECT_EQ(memo.SetTab(tab, 1, 1), NoError);
    HostRun run{};
    run.from = 3;
    run.range = 6;
    run.pen = 7;
    run.faceBits = HostFace_Bold;
    run.font = 4;
    run.size = 2.5;
    EXPECT_EQ(memo.SetRun(run, 0, 1), NoError);
    EXPECT_EQ(memo.SetLineEnd(0, 0, 8), NoError);
    EXPECT_EQ(memo.AllocateTextContent("101\tOffice"), NoError);

    const HostElementMemo& m = memo.Memo();
    const HostParagraph& p0 = (*m.paragraphs)[0];
    EXPECT_EQ(p0.range, 9);
    EXPECT_EQ(p0.just, 1);
    EXPECT_EQ(p0.firstLineIndent, 0.5);
    EXPECT_EQ(p0.spacing, 1.5);
    // Block sizes follow the counts given to SetParagraph for paragraph 0: one tab, two runs, and
    // one 4-byte line end.
    EXPECT_EQ(BMpGetSize(reinterpret_cast<GSConstPtr>(p0.tab)), 40);
    EXPECT_EQ(BMpGetSize(reinterpret_cast<GSConstPtr>(p0.run)), 96);
    EXPECT_EQ(BMpGetSize(reinterpret_cast<GSConstPtr>(p0.eolPos)), 4);
    EXPECT_EQ(p0.run[1].from, 3);
    EXPECT_EQ(p0.run[1].range, 6);
    EXPECT_EQ(p0.run[1].pen, 7);
    EXPECT_EQ(p0.run[1].faceBits, HostFace_Bold);
    EXPECT_EQ(p0.run[1].font, 4);
    EXPECT_EQ(p0.run[1].size, 2.5);
    EXPECT_EQ(p0.eolPos[0], 8);
    const HostParagraph& p1 = (*m.paragraphs)[1];
    EXPECT_EQ(p1.tab[1].pos, 12.5);
    EXPECT_EQ(p1.eolPos, nullptr);
    EXPECT_STREQ(*m.textContent, "101\tOffice");
    // Ten characters plus the terminating zero make the 11-byte handle.
    EXPECT_EQ(BMhGetSize(m.textContent), 11);
    EXPECT_TRUE(Report().empty());
}

// One failing step after a paragraph of one tab, one run and one line end was set.
struct TextErrorCase {
    const char* name;
    // The single call made after the shared setup.
    std::function<GSErrCode(ZR_ElementMemoTextType&)> step;
    GSErrCode answer;
    std::vector<std::string> lines;
    // Whether the memo keeps the failure as its error, so that every later step answers it.
    bool keptAsError;
};

// The setup gives one paragraph with one tab, one run and one line end, so index 1 and any
// negative index fall outside; line-end failures answer APIERR_BADPARS without a report line and
// are not kept, while every other failure writes one line and is kept.
const TextErrorCase TextErrors[] = {
    {"ParagraphIndexOutside", [](auto& m) { return m.SetParagraph(SampleParagraph(), 1, 1, 1, 0); }, APIERR_BADPARS,
     {"ZR_ElementMemoTextType::SetParagraph error: -2130313112"}, true},
    {"NegativeParagraphIndex", [](auto& m) { return m.SetParagraph(SampleParagraph(), -1, 1, 1, 0); },
     APIERR_BADPARS, {"ZR_ElementMemoTextType::SetParagraph error: -2130313112"}, true},
    {"NoTabs", [](auto& m) { return m.SetParagraph(SampleParagraph(), 0, 0, 1, 0); }, APIERR_BADPARS,
     {"ZR_ElementMemoTextType::SetParagraph error: -2130313112"}, true},
    {"NoRuns", [](auto& m) { return m.SetParagraph(SampleParagraph(), 0, 1, 0, 0); }, APIERR_BADPARS,
     {"ZR_ElementMemoTextType::SetParagraph error: -2130313112"}, true},
    {"TabOfAnotherParagraph", [](auto& m) { return m.SetTab(HostTab{}, 1, 0); }, APIERR_BADPARS,
     {"ZR_ElementMemoTextType::SetTab error: -2130313112"}, true},
    {"TabIndexOutside", [](auto& m) { return m.SetTab(HostTab{}, 0, 1); }, APIERR_BADPARS,
     {"ZR_ElementMemoTextType::SetTab error: -2130313112"}, true},
    {"RunIndexOutside", [](auto& m) { return m.SetRun(HostRun{}, 0, 1); }, APIERR_BADPARS,
     {"ZR_ElementMemoTextType::SetRun error: -2130313112"}, true},
    {"NegativeRunIndex", [](auto& m) { return m.SetRun(HostRun{}, 0, -1); }, APIERR_BADPARS,
     {"ZR_ElementMemoTextType::SetRun error: -2130313112"}, true},
    {"LineEndNegativePosition", [](auto& m) { return m.SetLineEnd(0, 0, -1); }, APIERR_BADPARS, {}, false},
    {"LineEndIndexOutside", [](auto& m) { return m.SetLineEnd(0, 1, 3); }, APIERR_BADPARS, {}, false},
    {"LineEndOfAnotherParagraph", [](auto& m) { return m.SetLineEnd(2, 0, 3); }, APIERR_BADPARS, {}, false},
    {"ParagraphsMemoryFull",
     [](auto& m) {
         // Fails the next allocation, the one for three paragraphs.
         GS::MemoryLedger::FailNextAllocations(1);
         return m.AllocateParagraphs(3);
     },
     APIERR_MEMFULL, {"ZR_ElementMemoTextType::AllocateParagraphs error: -2130313214"}, true},
    {"ParagraphBlocksMemoryFull",
     [](auto& m) {
         GS::MemoryLedger::FailNextAllocations(1);
         // The first allocation inside SetParagraph fails; the teardown ledger check then shows
         // whether the blocks the paragraph already held, or had just got, are still freed with
         // the memo.
         return m.SetParagraph(SampleParagraph(), 0, 2, 2, 2);
     },
     APIERR_MEMFULL, {"ZR_ElementMemoTextType::SetParagraph error: -2130313214"}, true},
    {"ContentMemoryFull",
     [](auto& m) {
         GS::MemoryLedger::FailNextAllocations(1);
         return m.AllocateTextContent("Office");
     },
     APIERR_MEMFULL, {"ZR_ElementMemoTextType::AllocateTextContent error: -2130313214"}, true},
};

// Joins the fixture with the case parameter, so each row runs with its own host and its own ledger
// check.
class TextMemoError : public ToolkitTest, public testing::WithParamInterface<TextErrorCase> {};

TEST_P(TextMemoError, AnswersItsErrorWithItsLineAndKeepsWhatWasBuiltFreeable)
{
    const TextErrorCase& c = GetParam();
    ZR_ElementMemoTextType memo;
    ASSERT_EQ(memo.AllocateParagraphs(1), NoError);
    ASSERT_EQ(memo.SetParagraph(SampleParagraph(), 0, 1, 1, 1), NoError);
    EXPECT_EQ(c.step(memo), c.answer);
    EXPECT_EQ(Report(), c.lines);
    // Error() tells a kept failure from one that was only answered.
    EXPECT_EQ(memo.Error(), c.keptAsError ? c.answer : NoError);
    if (c.keptAsError) {
        // Every later step answers the first error at once, without a further line.
        EXPECT_EQ(memo.SetRun(HostRun{}, 0, 0), c.answer);
        EXPECT_EQ(memo.SetLineEnd(0, 0, 1), c.answer);
        EXPECT_EQ(memo.AllocateTextContent("x"), c.answer);
        EXPECT_EQ(Report(), c.lines);
    } else {
        // A line-end failure is not kept, so a valid line end on the same paragraph still succeeds
        // afterwards.
        EXPECT_EQ(memo.SetLineEnd(0, 0, 1), NoError);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextMemoError, testing::ValuesIn(TextErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// Repeating SetParagraph, AllocateParagraphs or AllocateTextContent replaces the blocks made
// before, and those must be freed, or the teardown ledger counts show live handles or pointers
// left over.
TEST_F(TextMemo, ReallocatingFreesWhatWasThereBefore)
{
    ZR_ElementMemoTextType memo;
    ASSERT_EQ(memo.AllocateParagraphs(1), NoError);
    ASSERT_EQ(memo.SetParagraph(SampleParagraph(), 0, 2, 2, 2), NoError);
    ASSERT_EQ(memo.SetParagraph(SampleParagraph(), 0, 1, 1, 0), NoError);
    ASSERT_EQ(memo.AllocateParagraphs(2), NoError);
    ASSERT_EQ(memo.AllocateTextContent("first"), NoError);
    ASSERT_EQ(memo.AllocateTextContent("second"), NoError);
    EXPECT_STREQ(*memo.Memo().textContent, "second");
    // The ledger check after the test finds nothing left over.
}

}  // namespace
}  // namespace toolkittest
