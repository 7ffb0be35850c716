// A simulated host with Openingshift loaded through dlopen, a project of walls with windows and
// doors, and the palette driven by scripted actions. After every test nothing may be left in the
// host's handle ledger.
#pragma once
#include <string>
#include <vector>

#include "AddOnHarness.hpp"

namespace openingshifttest {

using qbtest::Pi;
constexpr short PaletteId = 32507;

// Item numbers of the palette.
enum PaletteItem : short { DistanceEdit = 1, DefaultRadio = 2, MiddleRadio = 3, CornerRadio = 4, MoveExisting = 5 };

// The guid text of the test element with this number.
std::string Id(int number);
// A straight wall element with its reference line centred in its thickness.
nlohmann::json Wall(int number, std::vector<double> begin, std::vector<double> end, double thickness,
                    double arcAngle = 0.0);
// A window (or door) of the width at the position along its owner wall.
nlohmann::json Opening(int number, const char* type, int wall, double width, double position);

class OpeningshiftTest : public qbtest::AddOnTest {
protected:
    OpeningshiftTest() : AddOnTest("Openingshift") {}

    void LoadElements(const std::vector<nlohmann::json>& elements);
    // The palette's menu command.
    void TogglePalette();
    void ChooseMode(PaletteItem radio, double distance = 0.0);
    // Places a window or door with the user's placing action.
    void Place(const nlohmann::json& opening);

    double PositionOf(int number) const;
};

}  // namespace openingshifttest
