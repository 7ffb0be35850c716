// Automatic update: on a side-view event with automatic update on, the tagged texts on visible
// layers of the current section window are deleted and the labels made anew, as two undo steps.
#include "CasePrinting.hpp"
#include "RoomtagFixture.hpp"

namespace roomtagtest {
namespace {

using qbtest::PrintTo;

// Loads a small project and stores the settings, then raises events and reads back the texts, undo
// steps and reports.
class AutoUpdate : public RoomtagTest {
protected:
    // The kitchen and the living room under section A, section B elsewhere, and in section A an
    // old label, a tagged text on a hidden layer, an untagged text and a text of another add-on;
    // in section B an old label.
    void LoadLabelledProject(const std::string& window = SectionA)
    {
        json foreign = TextElement(SectionA, "other add-on", VisibleLayer);
        // This user data is under another key, and the expected contents show that the deletion
        // leaves it.
        foreign["userData"] = {{"00000000-00000001", {{"version", 1}, {"platform", 0x5757}, {"flags", 0}, {"data", "00"}}}};
        // Section A at y 1.5 crosses both zones, which span y 0 to 3. Section B at y 20 crosses
        // none, so its label is reached only when B is current.
        LoadProject({SectionElement({SectionA, {{-1, 1.5}, {11, 1.5}}, true}),
                     SectionElement({SectionB, {{-1, 20}, {11, 20}}, true}),
                     ZoneElement(RectZone("101", "Kitchen", 0, 0, 4, 3)),
                     ZoneElement(RectZone("102", "Living", 4, 0, 10, 3)),
                     TextElement(SectionA, "old label", VisibleLayer, TagKey()),
                     TextElement(SectionA, "hidden label", HiddenLayer, TagKey()),
                     TextElement(SectionA, "note", VisibleLayer),
                     foreign,
                     TextElement(SectionB, "label of B", VisibleLayer, TagKey())},
                    window);
    }

    void SetAutoUpdate(UInt8 on)
    {
        std::vector<char> settings = DefaultSettings();
        // Offset 50 is autoUpdate in the RoomtagSettings layout.
        SetValueAt<UInt8>(settings, 50, on);
        StorePreferences(settings);
    }

    std::vector<std::string> Contents(const std::string& window) const
    {
        std::vector<std::string> contents;
        for (const LabelText& text : TextsIn(window))
            contents.push_back(text.content);
        return contents;
    }
};

// What the unchanged section A holds, in listing order.
const std::vector<std::string> UntouchedA = {"old label", "hidden label", "note", "other add-on"};
// The visible tagged text is gone and the hidden one stays. The new labels come after the texts
// that remained.
const std::vector<std::string> UpdatedA = {"hidden label", "note", "other add-on", "101\nKitchen", "102\nLiving"};

TEST_F(AutoUpdate, ASideViewEventReplacesTheVisibleLabelsInTwoSteps)
{
    for (const char* event : {"sideviewRebuilt", "sideviewCreated"}) {
        SCOPED_TRACE(event);
        // The loop loads the project twice, so each pass counts only its own undo steps.
        host->UndoSteps().clear();
        LoadLabelledProject();
        SetAutoUpdate(1);
        RaiseEvent(event);
        EXPECT_EQ(Contents(SectionA), UpdatedA);
        EXPECT_EQ(Contents(SectionB), std::vector<std::string>{"label of B"});
        // One step deletes, one creates.
        EXPECT_EQ(UndoNames(), (std::vector<std::string>{StepName, StepName}));
        // Kitchen x 2 and living x 7 are the middles of the inside stretches, 0..4 and 4..10, on
        // the section running from x -1 to 11.
        ExpectLabels({{0, 0, "hidden label"}, {2, 0, "101\nKitchen"}, {7, 0, "102\nLiving"}});
        EXPECT_TRUE(ReportTexts().empty());
    }
}

TEST_F(AutoUpdate, UndoingTheTwoStepsBringsBackTheOldLabel)
{
    LoadLabelledProject();
    SetAutoUpdate(1);
    RaiseEvent("sideviewRebuilt");
    // The first undo takes back the creation step, the second the deletion.
    ASSERT_TRUE(host->Undo());
    EXPECT_EQ(Contents(SectionA), (std::vector<std::string>{"hidden label", "note", "other add-on"}));
    ASSERT_TRUE(host->Undo());
    EXPECT_EQ(Contents(SectionA), UntouchedA);
}

TEST_F(AutoUpdate, RepeatedEventsNeverDoubleTheLabels)
{
    LoadLabelledProject();
    SetAutoUpdate(1);
    RaiseEvent("sideviewRebuilt");
    // The second event deletes the first event's labels, since they carry the tag, before making
    // new ones.
    RaiseEvent("sideviewRebuilt");
    EXPECT_EQ(Contents(SectionA), UpdatedA);
}

struct QuietCase {
    const char* name;
    UInt8 autoUpdate;
    json event;
};

// Each case must leave section A as loaded, with no undo step and no report: automatic update off,
// an event that is no side-view event, or the case named for both side-view events at once.
const QuietCase QuietCases[] = {
    {"UpdateOffRebuilt", 0, "sideviewRebuilt"},
    {"UpdateOffCreated", 0, "sideviewCreated"},
    {"AnotherEvent", 1, "open"},
    {"BothSideViewEventsAtOnce", 1, 0x03000000},
};

class QuietEvent : public AutoUpdate, public testing::WithParamInterface<QuietCase> {};

TEST_P(QuietEvent, ChangesNothing)
{
    const QuietCase& c = GetParam();
    LoadLabelledProject();
    SetAutoUpdate(c.autoUpdate);
    RaiseEvent(c.event);
    EXPECT_EQ(Contents(SectionA), UntouchedA);
    EXPECT_TRUE(UndoNames().empty());
    EXPECT_TRUE(ReportTexts().empty());
}

// The case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Cases, QuietEvent, testing::ValuesIn(QuietCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoUpdate, TheSettingTakesEffectAtTheNextEvent)
{
    LoadLabelledProject();
    // The stored default keeps autoUpdate at 0, so the first event changes nothing.
    RaiseEvent("sideviewRebuilt");
    EXPECT_EQ(Contents(SectionA), UntouchedA);
    // Cancelling the dialog after the click stores nothing, so the next event still changes
    // nothing.
    RunCommand({{{"do", "clickItem"}, {"dialog", SettingsDialog}, {"item", 31}},
                {{"do", "cancel"}, {"dialog", SettingsDialog}}});
    RaiseEvent("sideviewRebuilt");
    EXPECT_EQ(Contents(SectionA), UntouchedA) << "a cancelled dialog stores nothing";
    RunCommand({{{"do", "clickItem"}, {"dialog", SettingsDialog}, {"item", 31}}, {{"do", "ok"}, {"dialog", SettingsDialog}}});
    // Only the steps of the event after OK are counted.
    host->UndoSteps().clear();
    RaiseEvent("sideviewRebuilt");
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{StepName, StepName}));
    EXPECT_EQ(Contents(SectionA), (std::vector<std::string>{"hidden label", "note", "other add-on", "101\nKitchen",
                                                            "102\nLiving"}));
}

TEST_F(AutoUpdate, WithNeitherTextShownTheOldLabelsStillGo)
{
    LoadLabelledProject();
    std::vector<char> settings = DefaultSettings();
    // Offsets 8 and 9 are showNumbers and showNames.
    SetValueAt<UInt8>(settings, 8, 0);
    SetValueAt<UInt8>(settings, 9, 0);
    SetValueAt<UInt8>(settings, 50, 1);
    StorePreferences(settings);
    RaiseEvent("sideviewRebuilt");
    EXPECT_EQ(Contents(SectionA), (std::vector<std::string>{"hidden label", "note", "other add-on"}));
    // The creation step still runs; the labels it makes show no text.
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{StepName, StepName}));
    EXPECT_TRUE(ReportTexts().empty());
}

TEST_F(AutoUpdate, NoZoneCrossedDeletesOnlyAndSaysSo)
{
    // With B current, its tagged text is deleted in one step. No zone is crossed, so the no-zone
    // alert follows and no creation step runs.
    LoadLabelledProject(SectionB);
    SetAutoUpdate(1);
    RaiseEvent("sideviewRebuilt");
    EXPECT_TRUE(Contents(SectionB).empty());
    EXPECT_EQ(Contents(SectionA), UntouchedA);
    EXPECT_EQ(UndoNames(), std::vector<std::string>{StepName});
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{NoZoneAlert});
}

TEST_F(AutoUpdate, WithTheFloorPlanCurrentOnlyTheReportLine)
{
    // Deletion lists only the current database's texts, so section A is untouched. Collecting
    // stops at the missing section line, with a report and no alert.
    LoadLabelledProject("floorPlan");
    SetAutoUpdate(1);
    RaiseEvent("sideviewRebuilt");
    EXPECT_EQ(Contents(SectionA), UntouchedA);
    EXPECT_TRUE(TextsIn("floorPlan").empty());
    EXPECT_EQ(ReportTexts(), std::vector<std::string>{NotSectionLine});
    EXPECT_TRUE(ReportAlerts().empty());
}

TEST_F(AutoUpdate, ALabelThatCannotBeDeletedStopsTheUpdate)
{
    LoadLabelledProject();
    // The old label stands on a locked layer.
    for (auto& [guid, element] : State().elements)
        if (element.memo.text == std::string("old label"))
            element.record.header.layer = LockedLayer;
    SetAutoUpdate(1);
    RaiseEvent("sideviewRebuilt");
    EXPECT_EQ(Contents(SectionA), UntouchedA) << "no new labels beside the one that stayed";
    EXPECT_EQ(UndoNames(), std::vector<std::string>{StepName});
    EXPECT_EQ(host->UndoSteps()[0].result, APIERR_LOCKEDLAY);
    EXPECT_EQ(ReportTexts(), std::vector<std::string>{"ZR_ZoneLabeler::DeleteOldLabels: APIERR_LOCKEDLAY (" +
                                                 Code(APIERR_LOCKEDLAY) + ")"});
}

TEST_F(AutoUpdate, ADeletionTheHostRefusesStopsTheUpdate)
{
    LoadLabelledProject();
    SetAutoUpdate(1);
    // Only the next deletion fails. The other tagged texts are still tried, but the first failure
    // ends the update.
    host->FailNext("HostDeleteElements", APIERR_REFERENCEEXIST);
    RaiseEvent("sideviewRebuilt");
    EXPECT_EQ(Contents(SectionA), UntouchedA) << "no new labels beside the one that stayed";
    EXPECT_EQ(UndoNames(), std::vector<std::string>{StepName});
    EXPECT_EQ(ReportTexts(), std::vector<std::string>{"ZR_ZoneLabeler::DeleteOldLabels: APIERR_REFERENCEEXIST (" +
                                                 Code(APIERR_REFERENCEEXIST) + ")"});
}

TEST_F(AutoUpdate, ARefusedDeletionStepStopsTheUpdate)
{
    LoadLabelledProject();
    SetAutoUpdate(1);
    // The deletion step itself is refused, so nothing is deleted or created.
    host->FailNext("HostRunUndoable", APIERR_REFUSEDCMD);
    RaiseEvent("sideviewRebuilt");
    EXPECT_EQ(Contents(SectionA), UntouchedA);
    EXPECT_EQ(ReportTexts(), std::vector<std::string>{"ZR_ZoneLabeler::DeleteOldLabels: APIERR_REFUSEDCMD (" +
                                                 Code(APIERR_REFUSEDCMD) + ")"});
}

TEST_F(AutoUpdate, TextsThatCannotBeListedStopTheUpdateSilently)
{
    LoadLabelledProject();
    SetAutoUpdate(1);
    // When listing fails, DeleteOldLabels returns false before any step, and with no report.
    host->FailNext("HostGetElementList", APIERR_GENERAL);
    RaiseEvent("sideviewRebuilt");
    EXPECT_EQ(Contents(SectionA), UntouchedA);
    EXPECT_TRUE(UndoNames().empty());
    EXPECT_TRUE(ReportTexts().empty());
}

}  // namespace
}  // namespace roomtagtest
