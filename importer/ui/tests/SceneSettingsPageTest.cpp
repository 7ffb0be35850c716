// The Scene Settings page: the units groups by file type, the smoothing rule, the statistics, the
// units, and the coupling of sizes and scales, also where no ratio can be formed.
#include <gtest/gtest.h>

#include <cmath>

#include "DG/DGFunctions.h"
#include "HostAPI/Resources.h"
#include "ImportDialogTesting.hpp"
#include "UD/RollDownDialog.hpp"
#include "base/DialogIds.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "ui/TabPageSceneImport.hpp"

namespace {

using namespace dialogtest;
using Actions = std::vector<Action>;

// The dialog id of the Scene Settings page, which every item lookup and action in these tests
// passes and by which resourceRect finds the page's resource.
constexpr short settingsPage = 3500;

// Each test gets its own dialogRun, so page state carries over only between the cases inside one
// test.
struct sceneSettings : testing::Test {
    // Reads from libPrefs rather than prefs, because the scene scales are stored with the library
    // object's settings.
    double scale(Int16 key) { return run.session().libPrefs->getDouble(key); }
    std::array<double, 3> scales()
    {
        return {scale(prefKey::scaleSceneX), scale(prefKey::scaleSceneY), scale(prefKey::scaleSceneZ)};
    }
    // Items 18, 19 and 20 in that order, named height, length and width by the message in
    // ShowsTheStatisticsAndTheSizesOfTheChosenItems.
    std::array<double, 3> sizes()
    {
        return {run.item(settingsPage, 18).value, run.item(settingsPage, 19).value, run.item(settingsPage, 20).value};
    }
    dialogRun run;
};

// Dialog items are numbered from 1 and the resource's items from 0: item 29 reads items[28]. The
// rect is the one laid out in the resource, before the page moves anything.
HostRect resourceRect(short item) { return AddOnResources().FindDialog(settingsPage)->items[size_t(item - 1)].rect; }

// The cases include -1 and 5, outside the known types, and end by repeating type 1, so the 3DS
// group's place is checked again after it was shown, hidden and shown.
TEST_F(sceneSettings, ShowsTheUnitsGroupOfTheFileTypeOnly)
{
    run.read("chair.obj", furnitureScene);
    const struct {
        Int16 fileType;
        bool objShown;
        bool tdsShown;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}, {3, false, false},
                 {4, false, false}, {-1, false, false}, {5, false, false}, {1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("file type " + std::to_string(c.fileType));
        run.session().fileType = c.fileType;
        // Every change synchronises the page again.
        ASSERT_TRUE(run.run({clickItem(settingsPage, 6), clickItem(settingsPage, 6), clickItem(settingsPage, 3), ok()}));
        for (short item = 29; item <= 31; ++item)
            EXPECT_EQ(run.item(settingsPage, item).visible, c.objShown) << "item " << item;
        for (short item = 32; item <= 34; ++item) {
            EXPECT_EQ(run.item(settingsPage, item).visible, c.tdsShown) << "item " << item;
            // The 3DS group stands in the OBJ group's place, moved once however often the page synchronised.
            const Int32 top = run.item(settingsPage, item).rect.top;
            // For type 1 each 3DS item takes the top of the OBJ item three numbers below it: 32
            // goes to 29's top, 33 to 30's, 34 to 31's. Any other type leaves it at its own
            // resource top, and the left edge never changes.
            const Int32 expected = c.fileType == 1 ? resourceRect(short(item - 3)).top : resourceRect(item).top;
            EXPECT_EQ(top, expected) << "item " << item;
            EXPECT_EQ(run.item(settingsPage, item).rect.left, resourceRect(item).left);
        }
        // The OBJ group itself is never moved, whichever type is shown.
        for (short item = 29; item <= 31; ++item)
            EXPECT_EQ(run.item(settingsPage, item).rect, resourceRect(item));
    }
    EXPECT_TRUE(run.faults().empty());
}

// The cases share one run in sequence: ok alone leaves smoothing on, the first click turns it off
// and the same click in the third case turns it back on.
TEST_F(sceneSettings, AutoSmoothingOffDisablesTheAngleAndThePlanarEdges)
{
    run.read("chair.obj", furnitureScene);
    const struct {
        Actions actions;
        bool enabled;
    } cases[] = {{{ok()}, true}, {{clickItem(settingsPage, 6), ok()}, false}, {{clickItem(settingsPage, 6), ok()}, true}};
    for (const auto& c : cases) {
        run.run(c.actions);
        for (short item = 7; item <= 10; ++item)
            EXPECT_EQ(run.item(settingsPage, item).enabled, c.enabled) << "item " << item;
        EXPECT_TRUE(run.item(settingsPage, 6).enabled);
        EXPECT_TRUE(run.item(settingsPage, 12).enabled);
        // The stored preference follows the check box as 1 or 0.
        EXPECT_EQ(run.session().prefs->getInt(prefKey::enableSmoothing), c.enabled ? 1 : 0);
    }
}

// The expected numbers come from furnitureScene read as chair.obj: items 39 to 41 hold its
// statistics, and its sizes at unit factor 1 are 2, 4 and 2.
TEST_F(sceneSettings, ShowsTheStatisticsAndTheSizesOfTheChosenItems)
{
    run.read("chair.obj", furnitureScene);
    ASSERT_TRUE(run.run({ok()}));
    EXPECT_EQ(run.item(settingsPage, 39).text.ToUtf8(), "3");
    EXPECT_EQ(run.item(settingsPage, 40).text.ToUtf8(), "24");
    EXPECT_EQ(run.item(settingsPage, 41).text.ToUtf8(), "18");
    EXPECT_EQ(sizes(), (std::array<double, 3>{2, 4, 2})) << "height, length, width";
    // The name item shows the file name without its extension.
    EXPECT_EQ(run.item(settingsPage, 2).text.ToUtf8(), "chair");
    EXPECT_EQ(run.item(settingsPage, 28).imageId, 530);
}

// The cases run on one run one after another, so each must compute the sizes from the scene again
// rather than from the last shown value. For example, entry 6 shows 2 × 0.0254 = 0.0508 and
// 0.1016, and the next case, entry 5, must still give 2000.
TEST_F(sceneSettings, ChangedUnitsChangeTheShownSizes)
{
    run.read("chair.obj", furnitureScene);
    const struct {
        short item;
        short entry;
        double factor;
    } cases[] = {{31, 1, 0.001}, {31, 4, 1.0}, {31, 2, 0.01}, {31, 6, 0.0254}, {31, 5, 1000.0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(run.run({chooseEntry(settingsPage, c.item, c.entry), ok()}));
        // The preference holds the entry number itself, not its factor.
        EXPECT_EQ(run.session().prefs->getInt(prefKey::objImportUnits), c.entry);
        const std::array<double, 3> shown = sizes();
        // The tolerance is scaled by the factor, so it stays relative across sizes from 0.002 to
        // 4000.
        EXPECT_NEAR(shown[0], 2 * c.factor, 1e-9 * c.factor);
        EXPECT_NEAR(shown[1], 4 * c.factor, 1e-9 * c.factor);
    }
}

// Entry 5 on the 3DS pop-up gives factor 1000, so 2, 4 and 2 show as 2000, 4000 and 2000. The OBJ
// units keep the 4 they started with.
TEST_F(sceneSettings, TheUnitsOfA3dsFileComeFromItsOwnPopUp)
{
    run.read("lamp.3ds", furnitureScene);
    ASSERT_TRUE(run.run({chooseEntry(settingsPage, 34, 5), ok()}));
    EXPECT_EQ(run.session().prefs->getInt(prefKey::_3dsImportUnits), 5);
    EXPECT_EQ(run.session().prefs->getInt(prefKey::objImportUnits), 4);
    EXPECT_EQ(sizes(), (std::array<double, 3>{2000, 4000, 2000}));
    EXPECT_TRUE(run.item(settingsPage, 34).visible);
    EXPECT_FALSE(run.item(settingsPage, 31).visible);
}

TEST_F(sceneSettings, KeepsTheNameForThisImport)
{
    run.read("chair.obj", furnitureScene);
    ASSERT_TRUE(run.run({typeText(settingsPage, 2, "Sofa"), ok()}));
    EXPECT_EQ(GS::UniString(run.session().libPrefs->getString(prefKey::libObjectName)).ToUtf8(), "Sofa");
}

// scales are the expected values in libPrefs and in items 25 to 27, and sizes the expected values
// in items 18 to 20.
struct couplingCase {
    const char* name;
    const char* scene;  // "cm": the furniture in centimetres
    Actions actions;
    std::array<double, 3> scales;
    std::array<double, 3> sizes;
};

// Each case runs in a fresh dialogRun. For example, "size with all axes" types length 8 over 4, a
// ratio of 2 that goes to every scale. In "proportions kept once switched on", X going from 1 to 2
// doubles all three, and the 1:3:1 of the Y scale typed alone stays as 2:6:2.
TEST_F(sceneSettings, CouplesSizesAndScales)
{
    const Action proportionalOff = clickItem(settingsPage, 28);
    const couplingCase cases[] = {
        {"scale with all axes", "m", {setItem(settingsPage, 25, 2)}, {2, 2, 2}, {4, 8, 4}},
        {"scale of one axis", "m", {proportionalOff, setItem(settingsPage, 25, 2)}, {2, 1, 1}, {4, 4, 2}},
        {"size with all axes", "m", {setItem(settingsPage, 19, 8)}, {2, 2, 2}, {4, 8, 4}},
        {"size of one axis", "m", {proportionalOff, setItem(settingsPage, 19, 8)}, {1, 2, 1}, {2, 8, 2}},
        {"scales follow each other", "m", {setItem(settingsPage, 25, 2), setItem(settingsPage, 27, 1)}, {1, 1, 1}, {2, 4, 2}},
        {"proportions kept once switched on", "m",
         {proportionalOff, setItem(settingsPage, 26, 3), clickItem(settingsPage, 28), setItem(settingsPage, 25, 2)}, {2, 6, 2}, {4, 24, 4}},
        {"size in centimetres", "cm", {setItem(settingsPage, 18, 0.04)}, {2, 2, 2}, {0.04, 0.08, 0.04}},
        {"size in centimetres, one axis", "cm", {proportionalOff, setItem(settingsPage, 18, 0.04)}, {2, 1, 1}, {0.04, 0.04, 0.02}},
    };
    for (const couplingCase& c : cases) {
        SCOPED_TRACE(c.name);
        dialogRun fresh;
        fresh.read("chair.obj", furnitureScene);
        Actions actions;
        // In centimetres (entry 2, factor 0.01) the shown height is 0.02, so typing 0.04 doubles
        // it and gives scale 2.
        if (std::string(c.scene) == "cm")
            actions.push_back(chooseEntry(settingsPage, 31, 2));
        actions.insert(actions.end(), c.actions.begin(), c.actions.end());
        actions.push_back(ok());
        ASSERT_TRUE(fresh.run(actions));
        const plugin::prefsClass& libPrefs = *fresh.session().libPrefs;
        EXPECT_DOUBLE_EQ(libPrefs.getDouble(prefKey::scaleSceneX), c.scales[0]);
        EXPECT_DOUBLE_EQ(libPrefs.getDouble(prefKey::scaleSceneY), c.scales[1]);
        EXPECT_DOUBLE_EQ(libPrefs.getDouble(prefKey::scaleSceneZ), c.scales[2]);
        for (short row = 0; row < 3; ++row) {
            // Sizes pass through the unit factor, hence a tolerance, while the scales are compared
            // exactly.
            EXPECT_NEAR(fresh.item(settingsPage, short(18 + row)).value, c.sizes[size_t(row)], 1e-9) << "size row " << row + 1;
            EXPECT_DOUBLE_EQ(fresh.item(settingsPage, short(25 + row)).value, c.scales[size_t(row)]) << "scale row " << row + 1;
        }
        EXPECT_TRUE(fresh.faults().empty());
    }
}

TEST_F(sceneSettings, AFlatRowKeepsTheScales)
{
    run.read("plate.obj", flatScene);
    const struct {
        const char* name;
        Actions actions;
        std::array<double, 3> scales;
    } cases[] = {
        {"size typed into the flat row", {setItem(settingsPage, 18, 5), ok()}, {1, 1, 1}},
        {"again, one axis", {clickItem(settingsPage, 28), setItem(settingsPage, 18, 5), clickItem(settingsPage, 28), ok()}, {1, 1, 1}},
        {"another row still couples", {setItem(settingsPage, 19, 8), ok()}, {2, 2, 2}},
        {"and the flat row still refuses", {setItem(settingsPage, 18, 1), ok()}, {2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(run.run(c.actions));
        EXPECT_EQ(scales(), c.scales);
        EXPECT_NEAR(run.item(settingsPage, 18).value, 0.0, 1e-20) << "the flat row shows no height";
        EXPECT_DOUBLE_EQ(run.item(settingsPage, 19).value, 4 * c.scales[1]);
    }
}

// The page made on a dialog that is not run, so that a test can put into an item what no user
// could type.
class scenePageAlone : public testing::Test {
protected:
    // The page is built on the tab control of a dialog that is never run, so DG calls can set its
    // items and call its handlers directly.
    void SetUp() override
    {
        run.read("chair.obj", furnitureScene);
        dialog = std::make_unique<UD::RollDownModalDialog>("OK", 60, "Cancel", 60);
        UD::RollDownPanel* panel = dialog->GetRollDownSurface()->GetPanel(0);
        panel->AddTabPage("Scene Settings");
        scenePage = std::make_unique<ui::TabPageSceneImport>(panel->GetTabControl(), run.session());
    }
    void TearDown() override
    {
        // The page lives on the dialog's tab control, so it is released before the dialog.
        scenePage.reset();
        dialog.reset();
    }
    // Forces the value into the item, past its limits, and raises the page's change handler.
    void force(short item, double value)
    {
        // Lowering the minimum lets 0, -0 and -2 stand in the item. The handler is then called as
        // an edit would call it.
        DGSetItemMinDouble(scenePage->GetId(), item, -1e300);
        DGSetItemValDouble(scenePage->GetId(), item, value);
        scenePage->sceneImportItemChanged(item);
    }
    double shown(short item) { return DGGetItemValDouble(scenePage->GetId(), item); }

    dialogRun run;
    std::unique_ptr<UD::RollDownModalDialog> dialog;
    std::unique_ptr<ui::TabPageSceneImport> scenePage;
};

// Checked both with and without all axes coupled, for every size and scale item. The scales stay
// 1, and the height row goes back to its base 2.
TEST_F(scenePageAlone, AForcedZeroOrNegativeValueLeavesTheScales)
{
    const plugin::prefsClass& libPrefs = *run.session().libPrefs;
    for (bool allAxes : {true, false}) {
        run.session().prefs->set(prefKey::scaleAllAxis, Int32(allAxes ? 1 : 0));
        for (short item : {18, 19, 20, 25, 26, 27})
            for (double value : {0.0, -0.0, -2.0}) {
                SCOPED_TRACE("item " + std::to_string(item) + " value " + std::to_string(value));
                force(item, value);
                for (Int16 key : {prefKey::scaleSceneX, prefKey::scaleSceneY, prefKey::scaleSceneZ})
                    EXPECT_DOUBLE_EQ(libPrefs.getDouble(key), 1.0) << "key " << key;
                EXPECT_DOUBLE_EQ(shown(25), 1.0);
                EXPECT_DOUBLE_EQ(shown(18), 2.0) << "the page shows the size again";
            }
    }
    EXPECT_TRUE(run.faults().empty());
}

TEST_F(scenePageAlone, AUnitFactorOfZeroLeavesTheScales)
{
    // With a unit factor of 0 every shown size is 0, so a typed 3 has no finite ratio to the old
    // size. The scales must stay 1 and the item must fall back to 0.
    run.session().importUnit = sceneUnit{0.0, 1.0};
    scenePage->syncSceneImportPage();
    for (short item : {18, 19, 20}) {
        DGSetItemValDouble(scenePage->GetId(), item, 3.0);
        scenePage->sceneImportItemChanged(item);
        for (Int16 key : {prefKey::scaleSceneX, prefKey::scaleSceneY, prefKey::scaleSceneZ}) {
            const double value = run.session().libPrefs->getDouble(key);
            EXPECT_TRUE(std::isfinite(value));
            EXPECT_DOUBLE_EQ(value, 1.0);
        }
        EXPECT_NEAR(shown(item), 0.0, 1e-20);
    }
}

// Starting from 2 length decimals, showing the statistics leaves 4, and the real decimals stay at
// 6.
TEST_F(scenePageAlone, RaisesTheSizePrecisionWhileShowingSizes)
{
    DGUnitData units;
    units.lengthDecimals = 2;
    units.realDecimals = 6;
    DGSetUnit(&units);
    scenePage->updateSceneStatistics();
    DGGetUnit(&units);
    EXPECT_EQ(units.lengthDecimals, 4);
    EXPECT_EQ(units.realDecimals, 6);
}

}  // namespace
