/*
 * Builds the JSON element records that the simulated project loads, and reads opening positions
 * back from its stored elements.
 */
#include "OpeningshiftFixture.hpp"

#include "ProjectFile.hpp"
#include "project/ProjectArea.hpp"

namespace openingshifttest {

std::string Id(int number)
{
    char text[40];
    // Zero-pads the number into the last group, so Id(10) gives
    // 00000000-0000-0000-0000-000000000010.
    std::snprintf(text, sizeof(text), "00000000-0000-0000-0000-%012d", number);
    return text;
}

nlohmann::json Wall(int number, std::vector<double> begin, std::vector<double> end, double thickness, double arcAngle)
{
    // An offset of half the thickness centres the reference line. The arcAngle field is written
    // only when nonzero, so straight walls do not carry it.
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

void OpeningshiftTest::LoadElements(const std::vector<nlohmann::json>& elements)
{
    sim::LoadProject(*host, nlohmann::json{{"elements", elements}});
}

void OpeningshiftTest::TogglePalette() { ASSERT_EQ(RunMenuCommand(), NoError); }

void OpeningshiftTest::ChooseMode(PaletteItem radio, double distance)
{
    std::vector<nlohmann::json> actions = {qbtest::ClickItem(PaletteId, radio)};
    // Only corner mode enables the distance edit, so the distance is set only in that mode.
    if (radio == CornerRadio)
        actions.push_back(qbtest::SetItem(PaletteId, DistanceEdit, distance));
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
    const sim::project::StoredElement* element = State().Find(GS::Guid(Id(number).c_str()));
    // Returns -1 when no stored element has that guid.
    return element == nullptr ? -1.0 : element->record.window.objLoc;
}

}  // namespace openingshifttest
