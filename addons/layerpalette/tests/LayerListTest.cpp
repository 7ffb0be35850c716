// The palette's list: the layers in their order with their state icons, the combinations, the
// columns of each mode, rebuilding, resizing and a list that cannot be read.
#include <cstring>

#include "CasePrinting.hpp"
#include "StrataflipFixture.hpp"

namespace strataflip_test {
namespace {

using qbtest::PrintTo;

// The rows after the first toggle. Each value is the layer index, so the deleted index 4 has no
// row. Index 1 comes first, and the rest follow name order ignoring case, which puts "doors"
// before "Furniture".
const std::vector<Row> LayerRows = {
    {NotLocked, NotHidden, "ArchiCAD Layer", 1},
    {NotLocked, NotHidden, "doors", 3},
    {NotLocked, Hidden, "Furniture", 5},
    {Locked, NotHidden, "Structure", 6},
    {NotLocked, NotHidden, "Walls", 2},
};

// The first combination stays first, whatever its name.
const std::vector<Row> CombinationRows = {
    {NotLocked, NotHidden, "Plan", 1},
    {NotLocked, NotHidden, "Only walls", 2},
};

// One list column as the palette sets it. The defaulted == and PrintTo let gtest compare column
// vectors and print them on a mismatch.
struct Column {
    short begin;
    short end;
    Int32 justification;
    bool operator==(const Column&) const = default;
    friend void PrintTo(const Column& c, std::ostream* os) { *os << c.begin << "-" << c.end << "/" << c.justification; }
};

class LayerList : public StrataflipTest {
protected:
    // Besides collecting begin, end and justification, it checks that every column has no
    // truncation, no separator and is enabled. The EXPECTs are non-fatal, so the column comparison
    // still runs.
    std::vector<Column> Columns() const
    {
        std::vector<Column> columns;
        for (const DG::ListBoxColumn& column : PaletteItem(ListItem).list.columns) {
            EXPECT_EQ(column.truncation, 0);
            EXPECT_FALSE(column.separator);
            EXPECT_TRUE(column.enabled);
            columns.push_back({column.begin, column.end, column.justification});
        }
        return columns;
    }
};

TEST_F(LayerList, ListsTheFirstLayerFirstAndTheOthersByNameWithTheirIcons)
{
    Toggle();
    EXPECT_EQ(Rows(), LayerRows);
    EXPECT_EQ(SelectedRow(), 0);
    // Layer mode has two 30-wide icon columns, at 0–30 and 31–61, then the name column from 61 to
    // 221. Only the icon columns carry the 0x0100 justification.
    EXPECT_EQ(Columns(), (std::vector<Column>{{0, 30, 0x0100}, {31, 61, 0x0100}, {61, 221, 0}}));
    EXPECT_TRUE(ReportTexts().empty());  // the deleted layer 4 is left out silently
    EXPECT_TRUE(ReportAlerts().empty());
    // A radio's value is nonzero when it is checked.
    EXPECT_TRUE(PaletteItem(LayersRadio).value != 0);
    EXPECT_FALSE(PaletteItem(CombinationsRadio).value != 0);
}

TEST_F(LayerList, NamesEqualButForCaseStayNextToEachOtherInIndexOrder)
{
    // entries.at(3) is index 4. Filling the hole with a copy of layer 2 and renaming it "walls"
    // gives two names that differ only in case.
    State().attributes[HostLayerID].entries.at(3).emplace(*State().FindAttribute(HostLayerID, 2));
    std::strcpy(State().attributes[HostLayerID].entries.at(3)->record.header.name, "walls");
    Toggle();
    std::vector<std::string> names;
    for (const Row& row : Rows())
        names.push_back(row.name);
    // "Walls" (index 2) stays before "walls" (index 4) because, among names equal but for case,
    // the lower index comes first.
    EXPECT_EQ(names, (std::vector<std::string>{"ArchiCAD Layer", "doors", "Furniture", "Structure", "Walls", "walls"}));
}

TEST_F(LayerList, ModesShowCombinationsOrLayersWithTheirColumns)
{
    Toggle();
    ShowCombinations();
    EXPECT_EQ(Rows(), CombinationRows);
    // In combination mode the first icon column shrinks to zero width, and the others start at 0.
    EXPECT_EQ(Columns(), (std::vector<Column>{{0, 0, 0x0100}, {0, 31, 0x0100}, {0, 221, 0}}));
    EXPECT_TRUE(PaletteItem(CombinationsRadio).value != 0);

    ShowLayers();
    EXPECT_EQ(Rows(), LayerRows);
    EXPECT_EQ(Columns(), (std::vector<Column>{{0, 30, 0x0100}, {31, 61, 0x0100}, {61, 221, 0}}));
    // Switching modes leaves no undo step in the host.
    EXPECT_TRUE(host->UndoSteps().empty());
}

TEST_F(LayerList, RefreshShowsWhatChangedElsewhereAndForgetsTheChosenRow)
{
    Toggle();
    // Chooses a row so the refresh can be seen dropping the selection.
    SelectRow(2);
    // Makes "doors" (index 3) both hidden and locked behind the palette's back.
    SetLayerFlags(3, HostLayerFlag_Hidden | HostLayerFlag_Locked);
    // entries.at(1) is layer 2. With the new name it sorts right after the fixed first row.
    std::strcpy(State().attributes[HostLayerID].entries.at(1)->record.header.name, "Aaa walls");
    EXPECT_EQ(Rows(), LayerRows);  // stale until refreshed

    ClickItem(RefreshItem);
    EXPECT_EQ(Rows(), (std::vector<Row>{{NotLocked, NotHidden, "ArchiCAD Layer", 1},
                                        {NotLocked, NotHidden, "Aaa walls", 2},
                                        {Locked, Hidden, "doors", 3},
                                        {NotLocked, Hidden, "Furniture", 5},
                                        {Locked, NotHidden, "Structure", 6}}));
    // After the refresh, 0 from SelectedRow means no row remains selected.
    EXPECT_EQ(SelectedRow(), 0);
}

TEST_F(LayerList, TheListFollowsThePalettesSize)
{
    Toggle();
    const DGRect before = PaletteItem(ListItem).rect;
    // A width change of +40 and a height change of −20 on the palette must carry over exactly to
    // the list's width and height.
    Act({{{"do", "resizeDialog"}, {"dialog", PaletteId}, {"dh", 40}, {"dv", -20}}});
    const DGRect after = PaletteItem(ListItem).rect;
    EXPECT_EQ(after.right - after.left, before.right - before.left + 40);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top - 20);
}

// Deleted indices are gaps in the list, never failures: no report line, no alert, however often
// the list is built and whichever indices are gone.
struct DeletedCase {
    // The label SCOPED_TRACE attaches to failures of this case.
    const char* what;
    // The attribute type whose entries are deleted. HostLayerCombID also switches the list to
    // combination mode.
    Int32 type;
    std::vector<Int16> deleted;  // besides layer 4, which the project never had
    // The rows expected in both builds of the list.
    std::vector<Row> rows;
};

TEST_F(LayerList, DeletedIndicesAreSkippedSilently)
{
    const DeletedCase cases[] = {
        {"the project's own gap", HostLayerID, {}, LayerRows},
        {"the layer after the first", HostLayerID, {2},
         {{NotLocked, NotHidden, "ArchiCAD Layer", 1},
          {NotLocked, NotHidden, "doors", 3},
          {NotLocked, Hidden, "Furniture", 5},
          {Locked, NotHidden, "Structure", 6}}},
        {"the last layer", HostLayerID, {6},
         {{NotLocked, NotHidden, "ArchiCAD Layer", 1},
          {NotLocked, NotHidden, "doors", 3},
          {NotLocked, Hidden, "Furniture", 5},
          {NotLocked, NotHidden, "Walls", 2}}},
        {"every layer but the first", HostLayerID, {2, 3, 5, 6}, {{NotLocked, NotHidden, "ArchiCAD Layer", 1}}},
        {"the first combination", HostLayerCombID, {1}, {{NotLocked, NotHidden, "Only walls", 2}}},
        {"every combination", HostLayerCombID, {1, 2}, {}},
    };
    for (const DeletedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is set up only once per TEST_F, so each case drops the host and calls SetUp
        // again to start from the untouched project.
        host.reset();
        SetUp();
        for (Int16 index : c.deleted)
            State().attributes[c.type].entries.at(index - 1).reset();  // entries from index 1
        Toggle();
        // The list must be built from the project with the entries already gone.
        if (c.type == HostLayerCombID)
            ShowCombinations();
        ClickItem(RefreshItem);
        EXPECT_EQ(Rows(), c.rows);
        // Switching away and back rebuilds the list a second time. Both builds must give the same
        // rows and add no report text.
        ShowCombinations();
        ShowLayers();
        if (c.type == HostLayerCombID)
            ShowCombinations();
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_TRUE(ReportTexts().empty());
        EXPECT_TRUE(ReportAlerts().empty());
    }
}

// A list that cannot be read stops where it is, with an alert.
struct ReadFailure {
    const char* name;
    const char* function;
    int passing;  // calls that pass before the failing one
    // The exact alert lines expected, in order.
    std::vector<std::string> alerts;
    // The rows left in the list after the failure.
    std::vector<Row> rows;
};

// Runs StopsTheListWithAnAlert once per ReadFailure in INSTANTIATE_TEST_SUITE_P.
class ListReadFailure : public StrataflipTest, public testing::WithParamInterface<ReadFailure> {};

TEST_P(ListReadFailure, StopsTheListWithAnAlert)
{
    const ReadFailure& c = GetParam();
    // Queues `passing` NoError results and then APIERR_GENERAL. With passing = 2, the third call
    // of the function fails.
    for (int i = 0; i < c.passing; ++i)
        host->FailNext(c.function, NoError);
    host->FailNext(c.function, APIERR_GENERAL);
    Toggle();
    EXPECT_EQ(ReportAlerts(), c.alerts);
    EXPECT_EQ(Rows(), c.rows);
    // The palette stays shown after a failed read.
    EXPECT_TRUE(PaletteVisible());
}

// A failing count or a failing first layer leaves an empty list. When the third read fails, the
// two layers already read remain, in index order: "ArchiCAD Layer" (1), then "Walls" (2). Each
// case is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListReadFailure,
    testing::Values(
        ReadFailure{"Count", "ACAPI_Attribute_GetNum", 0, {"ZR_Layers::GetLayers : ACAPI_Attribute_GetNum : -2130313215"}, {}},
        ReadFailure{"FirstLayer", "ACAPI_Attribute_Get", 0, {"ZR_Layers::GetLayers : ACAPI_Attribute_Get : -2130313215"}, {}},
        ReadFailure{"ThirdLayer",
                    "ACAPI_Attribute_Get",
                    2,
                    {"ZR_Layers::GetLayers : ACAPI_Attribute_Get : -2130313215"},
                    {{NotLocked, NotHidden, "ArchiCAD Layer", 1}, {NotLocked, NotHidden, "Walls", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace strataflip_test
