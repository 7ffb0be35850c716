// The text element of a label: content, paragraphs with their tab, run and line end, the record's
// fields and the label tag, for each choice of shown texts. Widths follow the host's rule for a
// line: characters x size x 0.6, x 1.1 when bold; each paragraph's width measures its own line.
#include "CasePrinting.hpp"
#include "RoomtagFixture.hpp"

namespace roomtagtest {
namespace {

using qbtest::PrintTo;

struct Run {
    Int32 range;
    Int16 pen;
    Int16 faceBits;
    Int16 font;
    double size;
};

struct Paragraph {
    Int32 from;
    Int32 range;
    double spacing;
    double tab;
    Run run;
};

struct TextCase {
    const char* name;
    UInt8 showNumbers;
    UInt8 showNames;
    std::string number;
    std::string zoneName;
    std::string content;
    std::vector<Paragraph> paragraphs;
    double width;
};

// Default settings: numbers pen 3, size 2.5, plain; names pen 7, size 3.0, bold; font 5.
const TextCase TextCases[] = {
    // w1 = 3 x 2.5 x 0.6 = 4.5; w2 = 7 x 3.0 x 0.6 x 1.1 = 13.86.
    {"NumberAndName", 1, 1, "101", "Kitchen", "101\nKitchen",
     {{0, 3, -1.0, 2.0, {3, 3, 0, 5, 2.5}}, {4, 7, -1.5, 0.0, {7, 7, 1, 5, 3.0}}}, 13.86 * 1.3},
    // w1 = 4.5; w2 = 6 x 3.0 x 0.6 x 1.1 = 11.88: the box holds "Office", not three characters.
    {"ShortNumberAboveLongerName", 1, 1, "201", "Office", "201\nOffice",
     {{0, 3, -1.0, 2.0, {3, 3, 0, 5, 2.5}}, {4, 6, -1.5, 0.0, {6, 7, 1, 5, 3.0}}}, 11.88 * 1.3},
    // w1 = 9 x 2.5 x 0.6 = 13.5; w2 = 3 x 3.0 x 0.6 x 1.1 = 5.94: the number is the wider line.
    {"LongNumberAboveShortName", 1, 1, "B-2.014-a", "Hal", "B-2.014-a\nHal",
     {{0, 9, -1.0, 2.0, {9, 3, 0, 5, 2.5}}, {10, 3, -1.5, 0.0, {3, 7, 1, 5, 3.0}}}, 13.5 * 1.3},
    // The name's line counts characters, not bytes: "Küche" is 5 wide, 6 bytes long.
    {"NameWithAnAccent", 1, 1, "1", "K\xC3\xBC" "che", "1\nK\xC3\xBC" "che",
     {{0, 1, -1.0, 2.0, {1, 3, 0, 5, 2.5}}, {2, 6, -1.5, 0.0, {6, 7, 1, 5, 3.0}}}, 9.9 * 1.3},
    {"NumbersOnly", 1, 0, "101", "Kitchen", "101", {{0, 3, -1.0, 2.0, {3, 3, 0, 5, 2.5}}}, 4.5 * 1.3},
    // 7 x 3.0 x 0.6 x 1.1 = 13.86
    {"NamesOnly", 0, 1, "101", "Kitchen", "Kitchen", {{0, 7, -1.0, 2.0, {7, 7, 1, 5, 3.0}}}, 13.86 * 1.3},
    // An empty number leaves its line out: the name alone, as the first paragraph.
    {"EmptyNumberLeftOut", 1, 1, "", "Kitchen", "Kitchen", {{0, 7, -1.0, 2.0, {7, 7, 1, 5, 3.0}}}, 13.86 * 1.3},
    {"EmptyNameLeftOut", 1, 1, "101", "", "101", {{0, 3, -1.0, 2.0, {3, 3, 0, 5, 2.5}}}, 4.5 * 1.3},
};

class LabelTextRecord : public RoomtagTest, public testing::WithParamInterface<TextCase> {};

TEST_P(LabelTextRecord, HoldsTheShownTextsInTheirStyles)
{
    const TextCase& c = GetParam();
    Zone zone = RectZone(c.number, c.zoneName, 0, 0, 4, 3);
    LoadProject({SectionElement({SectionA, {{-1, 1.5}, {11, 1.5}}, true}), ZoneElement(zone)});
    std::vector<char> settings = DefaultSettings();
    SetValueAt<UInt8>(settings, 8, c.showNumbers);
    SetValueAt<UInt8>(settings, 9, c.showNames);
    StorePreferences(settings);

    RunCommand();
    const std::vector<LabelText> labels = LabelsIn();
    ASSERT_EQ(labels.size(), 1u);
    const sim::project::StoredElement& element = labels[0].element;
    EXPECT_EQ(labels[0].content, c.content);
    ASSERT_EQ(element.memo.paragraphs.size(), c.paragraphs.size());
    for (size_t i = 0; i < c.paragraphs.size(); ++i) {
        const sim::project::StoredParagraph& got = element.memo.paragraphs[i];
        const Paragraph& want = c.paragraphs[i];
        SCOPED_TRACE("paragraph " + std::to_string(i));
        EXPECT_EQ(got.record.from, want.from);
        EXPECT_EQ(got.record.range, want.range);
        EXPECT_EQ(got.record.just, 0);
        EXPECT_EQ(got.record.firstLineIndent, 0.0);
        EXPECT_EQ(got.record.indent, 0.0);
        EXPECT_EQ(got.record.rightIndent, 0.0);
        EXPECT_EQ(got.record.spacing, want.spacing);
        ASSERT_EQ(got.tabs.size(), 1u);
        EXPECT_EQ(got.tabs[0].type, 0);
        EXPECT_EQ(got.tabs[0].pos, want.tab);
        ASSERT_EQ(got.runs.size(), 1u);
        EXPECT_EQ(got.runs[0].from, 0);
        EXPECT_EQ(got.runs[0].range, want.run.range);
        EXPECT_EQ(got.runs[0].pen, want.run.pen);
        EXPECT_EQ(got.runs[0].faceBits, want.run.faceBits);
        EXPECT_EQ(got.runs[0].font, want.run.font);
        EXPECT_EQ(got.runs[0].size, want.run.size);
        EXPECT_EQ(got.eols, std::vector<Int32>{want.range - 1});
    }
    EXPECT_NEAR(element.record.text.width, c.width, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelTextRecord, testing::ValuesIn(TextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomtagTest, TheTextRecordCarriesTheSettingsAndTheFixedFields)
{
    LoadProject({SectionElement({SectionA, {{-1, 1.5}, {11, 1.5}}, true}), ZoneElement(RectZone("101", "Kitchen", 0, 0, 4, 3))});
    std::vector<char> settings = DefaultSettings();
    SetValueAt<Int16>(settings, 40, 2);   // font
    SetValueAt<Int32>(settings, 44, 2);   // right
    SetValueAt<Int16>(settings, 48, NotesLayer);
    StorePreferences(settings);

    RunCommand();
    const std::vector<LabelText> labels = LabelsIn();
    ASSERT_EQ(labels.size(), 1u);
    const sim::project::StoredElement& element = labels[0].element;
    const HostTextRecord& text = element.record.text;
    EXPECT_EQ(text.header.typeID, HostTextID);
    EXPECT_EQ(text.header.variationID, FourCC("SVBL"));
    EXPECT_EQ(text.header.layer, NotesLayer);
    EXPECT_EQ(text.font, 2);
    EXPECT_EQ(text.anchor, 7);
    EXPECT_EQ(text.just, 2);
    EXPECT_EQ(text.lineSpacingKind, 0);
    EXPECT_TRUE(text.nonBreaking);
    EXPECT_EQ(text.loc.x, 2.0);
    EXPECT_EQ(text.loc.y, 0.0);
    EXPECT_EQ(text.charCode, 256);
    EXPECT_TRUE(text.multiStyle);
    // Fields the label does not set keep the text default.
    EXPECT_EQ(text.pen, 1);
    EXPECT_EQ(text.size, 2.5);
    EXPECT_EQ(text.faceBits, 0);
    for (const sim::project::StoredParagraph& paragraph : element.memo.paragraphs) {
        EXPECT_EQ(paragraph.record.just, 2);
        EXPECT_EQ(paragraph.runs[0].font, 2);
    }

    // The label tag: Roomtag's user data, version 1, sign "WW", flags 12, one zero byte.
    ASSERT_EQ(element.userData.size(), 1u);
    const sim::project::UserDataBlock& tag = element.userData.at(TagKey());
    EXPECT_EQ(tag.version, 1);
    EXPECT_EQ(tag.platformSign, 0x5757);
    EXPECT_EQ(tag.flags, 12);
    EXPECT_EQ(tag.data, std::vector<char>{0});
}

TEST_F(RoomtagTest, NeitherTextShownCreatesNothingAndSaysNothing)
{
    LoadProject({SectionElement({SectionA, {{-1, 1.5}, {11, 1.5}}, true}), ZoneElement(RectZone("101", "Kitchen", 0, 0, 4, 3))});
    std::vector<char> settings = DefaultSettings();
    SetValueAt<UInt8>(settings, 8, 0);
    SetValueAt<UInt8>(settings, 9, 0);
    StorePreferences(settings);

    RunCommand();
    EXPECT_TRUE(TextsIn(SectionA).empty());
    EXPECT_TRUE(ReportTexts().empty());
    EXPECT_EQ(UndoNames(), std::vector<std::string>{StepName});
}

TEST_F(RoomtagTest, LongNamesAndNumbersAreCutAtAWholeCharacter)
{
    // Two-byte characters: 128 of them make 256 bytes, of which the label's name holds 255 bytes,
    // so 127 characters; 16 make 32 bytes, of which its number holds 31, so 15 characters.
    const std::string twoBytes = "\xC3\xA9";
    std::string longName, longNumber;
    for (int i = 0; i < 128; ++i)
        longName += twoBytes;
    for (int i = 0; i < 16; ++i)
        longNumber += twoBytes;
    LoadProject({SectionElement({SectionA, {{-1, 1.5}, {11, 1.5}}, true}),
                 ZoneElement(RectZone(longNumber, longName, 0, 0, 4, 3))});
    RunCommand();
    const std::vector<LabelText> labels = LabelsIn();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].content, longNumber.substr(0, 30) + "\n" + longName.substr(0, 254));
}

}  // namespace
}  // namespace roomtagtest
