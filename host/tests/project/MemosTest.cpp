// Memos: text paragraphs with tabs, runs and line ends; reading parts by mask; allocation
// failures; section lines and additional parameters.
#include <cstring>

#include "ProjectFixture.hpp"
#include "GSRoot/MemoryLedger.hpp"

namespace projecttest {
namespace {

class Memos : public ProjectTest {
protected:
    // A text memo of the content with paragraphs {from, range, runs {from, range}..., eols}.
    struct ParagraphSpec {
        // Run and line-end positions count from the paragraph's start: the second paragraph starts
        // at 3 but its run starts at 0. Tabs default to one at 0.0.
        Int32 from, range;
        std::vector<std::pair<Int32, Int32>> runs;
        std::vector<Int32> eols;
        std::vector<double> tabs = {0.0};
    };

    // The paragraph handle is zero-filled, and each run gets pen 3, font 1 and size 2.0. A
    // paragraph always gets its tab list, but a run or line-end pointer only when the spec has
    // some, which lets the cases leave them out.
    HostElementMemo Text(const std::string& content, const std::vector<ParagraphSpec>& specs)
    {
        HostElementMemo memo = TextMemo(content);
        memo.paragraphs = reinterpret_cast<HostParagraph**>(BMhAllClear(static_cast<GSSize>(specs.size() * sizeof(HostParagraph))));
        for (size_t i = 0; i < specs.size(); ++i) {
            HostParagraph& p = (*memo.paragraphs)[i];
            p.from = specs[i].from;
            p.range = specs[i].range;
            p.spacing = -1.0;
            std::vector<HostRun> runs;
            for (auto [from, range] : specs[i].runs) {
                HostRun run{};
                run.from = from;
                run.range = range;
                run.pen = 3;
                run.font = 1;
                run.size = 2.0;
                runs.push_back(run);
            }
            std::vector<HostTab> tabs;
            for (double pos : specs[i].tabs) {
                HostTab tab{};
                tab.pos = pos;
                tabs.push_back(tab);
            }
            if (!runs.empty())
                p.run = MakePointer(runs);
            p.tab = MakePointer(tabs);
            if (!specs[i].eols.empty())
                p.eolPos = MakePointer(specs[i].eols);
        }
        return memo;
    }

    // The memo is disposed whether or not creation succeeds, so callers must not reuse it; the
    // element is copied out only when asked for.
    GSErrCode CreateText(HostElementMemo& memo, HostElementRecord* created = nullptr)
    {
        HostElementRecord element;
        element.header.typeID = HostTextID;
        ACAPI_Element_GetDefaults(&element, nullptr);
        GSErrCode err = ACAPI_Element_Create(&element, &memo);
        HostDisposeElementMemo(&memo);
        if (created != nullptr)
            *created = element;
        return err;
    }
};

TEST_F(Memos, TextParagraphsMustFitTheContent)
{
    struct Case {
        const char* name;
        std::string content;
        std::vector<ParagraphSpec> paragraphs;
        GSErrCode expected;
    };
    // A paragraph must stay inside the text and not overlap the next one. Its runs must cover it
    // with no gap or overlap. A line end must lie before the paragraph's range (2 in "ab" fails),
    // and tab positions must increase.
    const std::vector<Case> cases = {
        {"two lines", "12\nName", {{0, 2, {{0, 2}}, {1}}, {3, 4, {{0, 4}}, {3}}}, NoError},
        {"one line", "15.3", {{0, 4, {{0, 4}}, {3}}}, NoError},
        {"no line ends", "ab", {{0, 2, {{0, 2}}, {}}}, NoError},
        {"paragraphs overlap", "abcd", {{0, 3, {{0, 3}}, {}}, {2, 2, {{0, 2}}, {}}}, APIERR_PAROVERLAP},
        {"paragraph beyond the text", "ab", {{0, 3, {{0, 3}}, {}}}, APIERR_PAROVERFLOW},
        {"no runs", "ab", {{0, 2, {}, {}}}, APIERR_RUNMISSING},
        {"runs leave a gap", "abcd", {{0, 4, {{0, 1}, {2, 2}}, {}}}, APIERR_RUNMISSING},
        {"runs overlap", "abcd", {{0, 4, {{0, 3}, {2, 2}}, {}}}, APIERR_RUNOVERLAP},
        {"run beyond the paragraph", "abcd", {{0, 2, {{0, 3}}, {}}}, APIERR_RUNOVERFLOW},
        {"line end beyond the paragraph", "ab", {{0, 2, {{0, 2}}, {2}}}, APIERR_EOLOVERLAP},
        {"tabs out of order", "ab", {{0, 2, {{0, 2}}, {}, {2.0, 1.0}}}, APIERR_TABOVERLAP},
    };
    for (const Case& c : cases) {
        HostElementMemo memo = Text(c.content, c.paragraphs);
        EXPECT_EQ(CreateText(memo), c.expected) << c.name;
    }
    HostElementMemo noContent{};
    // A text without any content is refused.
    EXPECT_EQ(CreateText(noContent), APIERR_BADPARS);
}

TEST_F(Memos, TextMemoComesBackWithItsBlocks)
{
    HostElementMemo memo = Text("12\nName", {{0, 2, {{0, 2}}, {1}, {2.0}}, {3, 4, {{0, 4}}, {3}}});
    HostElementRecord text;
    ASSERT_EQ(CreateText(memo, &text), NoError);

    HostElementMemo read{};
    ASSERT_EQ(ACAPI_Element_GetMemo(text.header.guid, &read, HostMemoMask_TextContent | HostMemoMask_Paragraphs), NoError);
    EXPECT_STREQ(*read.textContent, "12\nName");
    // Each paragraph takes 112 bytes, and the second paragraph's single run takes 48.
    ASSERT_EQ(BMhGetSize(reinterpret_cast<GSConstHandle>(read.paragraphs)), 2 * 112);
    const HostParagraph& second = (*read.paragraphs)[1];
    EXPECT_EQ(second.from, 3);
    EXPECT_EQ(second.spacing, -1.0);
    ASSERT_NE(second.run, nullptr);
    EXPECT_EQ(BMpGetSize(reinterpret_cast<GSConstPtr>(second.run)), 48);
    EXPECT_EQ(second.run[0].pen, 3);
    EXPECT_EQ(second.eolPos[0], 3);
    EXPECT_EQ((*read.paragraphs)[0].tab[0].pos, 2.0);
    // Coordinates were not in the mask, so none come back.
    EXPECT_EQ(read.coords, nullptr);
    HostDisposeElementMemo(&read);

    // Replacing the content without paragraphs gives one paragraph over the new text.
    HostElementMemo plain = TextMemo("new");
    // Paragraphs are in the mask but not in the memo, so the new content gets one paragraph of
    // range 3.
    ASSERT_EQ(ACAPI_Element_Change(&text, nullptr, &plain, HostMemoMask_TextContent | HostMemoMask_Paragraphs, true),
              NoError);
    HostDisposeElementMemo(&plain);
    ASSERT_EQ(ACAPI_Element_GetMemo(text.header.guid, &read, HostMemoMask_All), NoError);
    EXPECT_STREQ(*read.textContent, "new");
    ASSERT_EQ(BMhGetSize(reinterpret_cast<GSConstHandle>(read.paragraphs)), 112);
    EXPECT_EQ((*read.paragraphs)[0].range, 3);
    HostDisposeElementMemo(&read);
}

TEST_F(Memos, FailedAllocationAnswersMemFullAndLeavesNothing)
{
    GS::Guid guid = MakePolyline({{0, 0}, {1, 0}, {1, 1}});
    HostElementMemo read{};
    // The first allocation of the read fails, so the read answers MEMFULL and leaves neither the
    // coordinate nor the end-index pointer set.
    GS::MemoryLedger::FailNextAllocations(1);
    EXPECT_EQ(ACAPI_Element_GetMemo(guid, &read, HostMemoMask_Polygon), APIERR_MEMFULL);
    EXPECT_EQ(read.coords, nullptr);
    EXPECT_EQ(read.pends, nullptr);
    // An unknown GUID answers BADID.
    EXPECT_EQ(ACAPI_Element_GetMemo(GS::Guid::Generate(), &read, HostMemoMask_All), APIERR_BADID);
}

TEST_F(Memos, SectionLineAndParametersByMask)
{
    HostElementRecord section;
    section.header.typeID = HostCutPlaneID;
    ACAPI_Element_GetDefaults(&section, nullptr);
    HostElementMemo memo{};
    memo.sectionCoords = MakePointer(std::vector<HostCoord>{{0, 0}, {4, 0}, {4, 0}, {4, 4}});
    ASSERT_EQ(ACAPI_Element_Create(&section, &memo), NoError);
    HostDisposeElementMemo(&memo);
    // All four section coordinates are kept, the repeated (4,0) included.
    EXPECT_EQ(section.cutPlane.nLineCoords, 4);

    HostElementMemo read{};
    // A read with this mask returns the section coordinates, four of 16 bytes each; a read with
    // only the polygon mask returns none.
    ASSERT_EQ(ACAPI_Element_GetMemo(section.header.guid, &read, 0x1EFFFFFFFull), NoError);
    ASSERT_NE(read.sectionCoords, nullptr);
    EXPECT_EQ(BMpGetSize(reinterpret_cast<GSConstPtr>(read.sectionCoords)), 4 * 16);
    EXPECT_EQ(read.sectionCoords[3].y, 4.0);
    HostDisposeElementMemo(&read);
    ASSERT_EQ(ACAPI_Element_GetMemo(section.header.guid, &read, HostMemoMask_Polygon), NoError);
    EXPECT_EQ(read.sectionCoords, nullptr);
    HostDisposeElementMemo(&read);
}

}  // namespace
}  // namespace projecttest
