#include "OpeningshiftFixture.hpp"

#include "ProjectFile.hpp"
#include "project/ProjectArea.hpp"

namespace openingshifttest {

std::string Id(int number)
{
    char text[40];
    std::snprintf(text, sizeof(text), "00000000-0000-0000-0000-%012d", number);
    return text;
}

nlohmann::json Wall(int number, std::vector<double> begin, std::vector<double> end, double thickness, double arcAngle)
{
    nlohmann::json fields = {{"begC", begin}, {"endC", end}, {"thickness", thickness}, {"offset", thickness / 2}};
    if (arcAngle != 0.0)
        fields["arcAngle"] = arcAngle;
    return {{"guid", Id(number)}, {"type", "wall"}, {"fields", fields}};
}

nlohmann::json Opening(int number, const char* type, int wall, double width, double position)
{
    return {{"guid", Id(number)},
            {"type", type},
            {"fields", {{"owner", Id(wall)}, {"width", width}, {"objLoc", position}}}};
}

void OpeningshiftTest::SetUp()
{
    GS::MemoryLedger::ResetFaults();
    ledgerAtStart = GS::MemoryLedger::Current();
    host = std::make_unique<sim::Host>(qbtest::QuietOptions(temp.Path()));
    std::string error;
    addOn = host->Load(qbtest::AddOnPath("Openingshift"), &error);
    ASSERT_NE(addOn, nullptr) << error;
}

void OpeningshiftTest::TearDown()
{
    if (host && !host->User().Faults().empty())
        ADD_FAILURE() << "script fault: " << host->User().Faults().front();
    host.reset();
    GS::MemoryLedger::Counts now = GS::MemoryLedger::Current();
    EXPECT_EQ(now.liveHandles, ledgerAtStart.liveHandles) << "handles leaked";
    EXPECT_EQ(now.livePointers, ledgerAtStart.livePointers) << "pointers leaked";
    EXPECT_EQ(now.badFrees, 0) << "something was freed twice";
}

void OpeningshiftTest::LoadElements(const std::vector<nlohmann::json>& elements)
{
    sim::LoadProject(*host, nlohmann::json{{"elements", elements}});
}

void OpeningshiftTest::TogglePalette() { ASSERT_EQ(host->RunMenuCommand(*addOn, 32500, 1), NoError); }

void OpeningshiftTest::Act(const std::vector<nlohmann::json>& actions)
{
    host->User().PushScript(nlohmann::json(actions));
    host->RunScript();
    EXPECT_TRUE(host->User().IsEmpty()) << "unused script actions: " << host->User().Peek()->dump();
}

void OpeningshiftTest::ChooseMode(PaletteItem radio, double distance)
{
    std::vector<nlohmann::json> actions = {{{"do", "clickItem"}, {"dialog", PaletteId}, {"item", radio}}};
    if (radio == CornerRadio)
        actions.push_back({{"do", "setItem"}, {"dialog", PaletteId}, {"item", DistanceEdit}, {"value", distance}});
    Act(actions);
}

void OpeningshiftTest::Place(const nlohmann::json& opening)
{
    nlohmann::json action = opening;
    action["do"] = "placeElement";
    Act({action});
}

double OpeningshiftTest::PositionOf(int number) const
{
    const sim::project::StoredElement* element =
        sim::project::Project(*host).State().Find(GS::Guid(Id(number).c_str()));
    return element == nullptr ? -1.0 : element->record.window.objLoc;
}

std::vector<std::string> OpeningshiftTest::ReportTexts() const { return host->Report().Texts(); }

std::vector<std::string> OpeningshiftTest::AlertTexts() const
{
    std::vector<std::string> texts;
    for (const sim::ReportLine& line : host->Report().lines)
        if (line.withAlert)
            texts.push_back(line.text);
    return texts;
}

std::vector<std::string> OpeningshiftTest::UndoNames() const
{
    std::vector<std::string> names;
    for (const sim::UndoStep& step : host->UndoSteps())
        names.push_back(step.name);
    return names;
}

}  // namespace openingshifttest
