// A simulated host with Strataflip loaded through dlopen on a small project: layers 1 "Main",
// 2 "Walls", 3 "doors", 4 deleted, 5 "Furniture" (hidden) and 6 "Structure" (locked), two layer
// combinations, objects on layers 2, 3 and 6 of the floor plan and a text on layer 2 in a section
// window. After every test no script fault may be left and nothing may be left in the host's
// handle ledger.
#pragma once
#include <string>
#include <vector>

#include "AddOnHarness.hpp"
#include "DG/DGModel.hpp"
#include "project/ProjectArea.hpp"

namespace strataflip_test {

constexpr short PaletteId = 32505;

// Items of the palette.
constexpr short ListItem = 1;
constexpr short RefreshItem = 2;
constexpr short ChangeLayerItem = 3;
constexpr short LayersRadio = 4;
constexpr short CombinationsRadio = 5;

// The state icons of a row.
constexpr Int32 NotHidden = 32101;
constexpr Int32 Hidden = 32102;
constexpr Int32 NotLocked = 32103;
constexpr Int32 Locked = 32104;

// A layer's hidden and locked flags, short for the tables of layer states.
constexpr Int16 H = HostLayerFlag_Hidden;
constexpr Int16 L = HostLayerFlag_Locked;

// The elements of the project.
extern const char* const WallsObject;      // an object on layer 2 "Walls"
extern const char* const DoorsObject;      // an object on layer 3 "doors"
extern const char* const StructureObject;  // an object on layer 6 "Structure" (locked)
extern const char* const SectionText;      // a text on layer 2 in a section window

// One row of the palette's list as the user sees it.
struct Row {
    Int32 lockIcon;
    Int32 hiddenIcon;
    std::string name;
    Int32 value;
    bool operator==(const Row&) const = default;
    friend void PrintTo(const Row& row, std::ostream* os)
    {
        *os << "{" << row.lockIcon << ", " << row.hiddenIcon << ", \"" << row.name << "\", " << row.value << "}";
    }
};

class StrataflipTest : public qbtest::AddOnTest {
protected:
    StrataflipTest() : AddOnTest("Strataflip") {}
    nlohmann::json InitialProject() const override;

    // The menu command (the palette toggle).
    void Toggle();
    // The user's palette gestures and selections, each action taken.
    void ClickItem(short item);
    void SelectRow(short row);
    void ClickRow(short row, Int32 x);
    void SelectElements(const std::vector<std::string>& guids);
    void ShowCombinations() { ClickItem(CombinationsRadio); }
    void ShowLayers() { ClickItem(LayersRadio); }

    // The palette's dialog (null before the first toggle) and its items.
    const DG::DialogState* Palette() const;
    const DG::ItemState& PaletteItem(short item) const;
    bool PaletteVisible() const;
    bool ChangeLayerEnabled() const { return PaletteItem(ChangeLayerItem).enabled; }
    bool MenuChecked() const;
    std::vector<Row> Rows() const;
    short SelectedRow() const;

    // A layer's flags in the project; -1 when the index is a hole.
    Int16 LayerFlags(Int16 index);
    std::vector<Int16> AllLayerFlags();  // layers 1 to 6
    void SetLayerFlags(Int16 index, Int16 flags);
    Int16 ElementLayer(const char* guid);
};

}  // namespace strataflip_test
