/*
 * Implements the fixture's helpers for the Strataflip tests. InitialProject gives the host its
 * project as JSON. The gesture helpers hand actions to the simulated host through Act. The query
 * helpers find the palette among the live dialogs and read its list rows, selection and menu check
 * mark, and read layer flags and element layers straight from the project state. PaletteItem
 * throws when the palette or the item is absent, so a query made before the first Toggle ends the
 * test with an exception instead of reading garbage.
 */
#include "StrataflipFixture.hpp"

#include "ProjectFile.hpp"
#include "dialogs/PaletteWindows.hpp"

namespace strataflip_test {

// Fixed GUIDs, shared with the tests through the header, so a test can name an element of
// InitialProject directly.
const char* const WallsObject = "00000000-0000-0000-0000-000000000001";
const char* const DoorsObject = "00000000-0000-0000-0000-000000000002";
const char* const StructureObject = "00000000-0000-0000-0000-000000000003";
const char* const SectionText = "00000000-0000-0000-0000-000000000004";

namespace {

// Only used inside InitialProject, as the window that SectionText lives in.
const char* const SectionLine = "00000000-0000-0000-0000-000000000009";

}  // namespace

// Layer indices jump from 3 to 5, so index 4 is a hole. Each combination lists every layer with
// its own hidden and locked state. Elements point at layers by index, and the text names the
// section line's GUID as its window.
nlohmann::json StrataflipTest::InitialProject() const
{
    return {
        {"layers",
         {{{"index", 1}, {"name", "Main"}},
          {{"index", 2}, {"name", "Walls"}},
          {{"index", 3}, {"name", "doors"}},
          {{"index", 5}, {"name", "Furniture"}, {"hidden", true}},
          {{"index", 6}, {"name", "Structure"}, {"locked", true}}}},
        {"layerCombinations",
         {{{"name", "Plan"},
           {"layers",
            {{{"layer", 1}, {"locked", true}},
             {{"layer", 2}, {"hidden", true}},
             {{"layer", 3}},
             {{"layer", 5}},
             {{"layer", 6}, {"hidden", true}, {"locked", true}}}}},
          {{"name", "Only walls"},
           {"layers",
            {{{"layer", 1}, {"hidden", true}},
             {{"layer", 2}},
             {{"layer", 3}, {"hidden", true}},
             {{"layer", 5}, {"hidden", true}},
             {{"layer", 6}, {"hidden", true}}}}}}},
        {"elements",
         {{{"guid", WallsObject}, {"type", "object"}, {"layer", 2}},
          {{"guid", DoorsObject}, {"type", "object"}, {"layer", 3}},
          {{"guid", StructureObject}, {"type", "object"}, {"layer", 6}},
          {{"guid", SectionLine}, {"type", "section"}, {"layer", 1}, {"memo", {{"sectionLine", {{0, 0}, {10, 0}}}}}},
          {{"guid", SectionText},
           {"type", "text"},
           {"layer", 2},
           {"window", SectionLine},
           {"memo", {{"text", "in the section"}}}}}},
    };
}

// ASSERT_EQ inside a void helper returns only from the helper, so the calling test keeps running
// after a failed menu command.
void StrataflipTest::Toggle() { ASSERT_EQ(RunMenuCommand(), NoError); }

void StrataflipTest::ClickItem(short item) { Act({qbtest::ClickItem(PaletteId, item)}); }

void StrataflipTest::SelectRow(short row)
{
    Act({{{"do", "selectList"}, {"dialog", PaletteId}, {"item", ListItem}, {"row", row}}});
}

void StrataflipTest::ClickRow(short row, Int32 x)
{
    Act({{{"do", "clickList"}, {"dialog", PaletteId}, {"item", ListItem}, {"row", row}, {"x", x}}});
}

void StrataflipTest::SelectElements(const std::vector<std::string>& guids)
{
    Act({{{"do", "select"}, {"elements", guids}}});
}

const DG::DialogState* StrataflipTest::Palette() const
{
    // Takes the first live dialog that has both the palette's resource id and the palette kind. It
    // is null until the menu command has created one.
    for (const DG::DialogState* dialog : DG::LiveDialogs())
        if (dialog->resourceId == PaletteId && dialog->kind == HostDialogKind::Palette)
            return dialog;
    return nullptr;
}

const DG::ItemState& StrataflipTest::PaletteItem(short item) const
{
    const DG::DialogState* palette = Palette();
    // Throwing rather than returning a null reference keeps a missing palette from being read
    // through.
    if (palette == nullptr || palette->FindItem(item) == nullptr)
        throw std::runtime_error("the palette or its item " + std::to_string(item) + " is missing");
    return *palette->FindItem(item);
}

bool StrataflipTest::PaletteVisible() const { return Palette() != nullptr && Palette()->visible; }

bool StrataflipTest::MenuChecked() const
{
    // Reads the first registered menu. at(0) throws if there is none, and an item 1 with no flags
    // entry counts as unchecked.
    const std::map<Int32, UInt32>& flags = addOn->menus.at(0).itemFlags;
    auto item = flags.find(1);
    return item != flags.end() && (item->second & HostMenuItem_Checked) != 0;
}

std::vector<Row> StrataflipTest::Rows() const
{
    std::vector<Row> rows;
    // Cell 0 carries the lock icon, cell 1 the hidden icon and cell 2 the name. The row's value is
    // the attribute index it stands for.
    for (const DG::ListBoxRow& row : PaletteItem(ListItem).list.rows)
        rows.push_back({row.cells.at(0).iconId, row.cells.at(1).iconId, row.cells.at(2).text.ToUtf8(), row.value});
    return rows;
}

short StrataflipTest::SelectedRow() const
{
    const std::vector<DG::ListBoxRow>& rows = PaletteItem(ListItem).list.rows;
    // The result is 1-based, and 0 means no row is selected. For example, a selected third row
    // gives 3.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].selected)
            return static_cast<short>(i + 1);
    return 0;
}

Int16 StrataflipTest::LayerFlags(Int16 index)
{
    const sim::project::AttributeEntry* layer = State().FindAttribute(HostLayerID, index);
    // -1 can never be a real flags value, so it marks an index with no entry.
    return layer == nullptr ? Int16(-1) : layer->record.header.flags;
}

std::vector<Int16> StrataflipTest::AllLayerFlags()
{
    std::vector<Int16> flags;
    // Includes the hole at index 4, so the fourth element is -1 in the initial project.
    for (Int16 index = 1; index <= 6; ++index)
        flags.push_back(LayerFlags(index));
    return flags;
}

void StrataflipTest::SetLayerFlags(Int16 index, Int16 flags)
{
    // Entries are stored from index 1, hence index - 1. The entry at that index must exist.
    State().attributes[HostLayerID].entries.at(static_cast<size_t>(index - 1))->record.header.flags = flags;
}

// Reads the layer index from the element's record header.
Int16 StrataflipTest::ElementLayer(const char* guid) { return State().Find(GS::Guid(guid))->record.header.layer; }

}  // namespace strataflip_test
