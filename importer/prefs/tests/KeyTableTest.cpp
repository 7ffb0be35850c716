// Scenova's key table: ids, names, types, defaults, ranges and the dialog items they land on.
#include <gtest/gtest.h>

#include "PrefsTestStores.hpp"
#include "ScenovaTestHost.hpp"

namespace {

// One expected key: its id, name, type, the page's resource id and the item number it lands on.
// minimum and maximum are checked only for double and Int32 keys, and other rows leave them at
// zero.
struct keyRow {
    Int16 id;
    const char* name;  // null for the button
    UInt8 type;
    Int16 page;
    Int16 item;
    const char* defaultText;  // the default as text: 0/1, a list value, a number or a text
    double minimum = 0.0;
    double maximum = 0.0;
};

// Every key, in declaration order, as the table of keys gives it.
const keyRow persistentKeys[] = {
    {0, "libUseEmbedded", prefsBool, 3501, 2, "1"},
    {1, "libFolder", prefsUniString, 3501, 4, "Scenova"},
    {2, nullptr, prefsButton, 3501, 5, ""},
    {3, "libCustomFolder", prefsUniString, 3501, 6, ""},
    {4, "matCreateAC", prefsBool, 3501, 7, "0"},
    {5, "matPrefixType", prefsList, 3501, 9, "1"},
    {6, "matPrefixCustom", prefsUniString, 3501, 10, "Scenova"},
    {7, "libAdd2DHotspots", prefsBool, 3501, 12, "1"},
    {8, "libAdd3DHotspots", prefsBool, 3501, 13, "1"},
    {9, "libAddMatParams", prefsBool, 3501, 14, "1"},
    {10, "libAddMeshParams", prefsBool, 3501, 15, "1"},
    {11, "libShowMiniTool2D", prefsBool, 3501, 18, "0"},
    {12, "libShowMiniTool3D", prefsBool, 3501, 19, "1"},
    {13, "lib2DStyle", prefsList, 3501, 21, "1"},
    {14, "libSceneToCenter", prefsBool, 3501, 22, "1"},
    {15, "libPlaceOnGround", prefsBool, 3501, 23, "1"},
    {16, "reportLevel", prefsList, 3501, 25, "3"},
    {17, "libPutInSubFolder", prefsBool, 3500, 3, "1"},
    {18, "forceTriangulation", prefsBool, 3500, 5, "0"},
    {19, "enableSmoothing", prefsBool, 3500, 6, "1"},
    {20, "smoothingAngle", prefsInt32, 3500, 8, "60", 0, 180},
    {21, "planarEdgesAre", prefsList, 3500, 10, "1"},
    {22, "invTransparency", prefsBool, 3500, 12, "0"},
    {23, "scaleAllAxis", prefsBool, 3500, 28, "1"},
    {24, "objImportUnits", prefsList, 3500, 31, "4"},
    {25, "3dsImportUnits", prefsList, 3500, 34, "1"},
    {26, "sceneViewMode", prefsList, 3502, 2, "1"},
    {31, "checkTextScale", prefsDouble, 3506, 2, "1", 0.0001, 10000.0},
    {32, "checkGDLDebug", prefsBool, 3506, 3, "0"},
    {33, "checkVertices", prefsBool, 3506, 5, "0"},
    {34, "checkVertRangeMin", prefsDouble, 3506, 7, "0", 0, 100},
    {35, "checkVertRangeMax", prefsDouble, 3506, 9, "100", 0, 100},
    {36, "checkVertAmount", prefsDouble, 3506, 11, "100", 0, 100},
    {37, "checkEdges", prefsBool, 3506, 13, "0"},
    {38, "checkEdgeRangeMin", prefsDouble, 3506, 15, "0", 0, 100},
    {39, "checkEdgeRangeMax", prefsDouble, 3506, 17, "100", 0, 100},
    {40, "checkEdgeAmount", prefsDouble, 3506, 19, "100", 0, 100},
    {41, "checkEdgeText", prefsList, 3506, 21, "2"},
    {42, "checkEdgeColorSmoothness", prefsBool, 3506, 22, "0"},
    {43, "checkEdgeColorNew", prefsBool, 3506, 24, "0"},
    {44, "checkEdgeColorNormChange", prefsBool, 3506, 25, "0"},
    {45, "checkPolygons", prefsBool, 3506, 27, "0"},
    {46, "checkPolyRangeMin", prefsDouble, 3506, 29, "0", 0, 100},
    {47, "checkPolyRangeMax", prefsDouble, 3506, 31, "100", 0, 100},
    {48, "checkPolyAmount", prefsDouble, 3506, 33, "100", 0, 100},
    {49, "checkPolyText", prefsList, 3506, 35, "2"},
    {50, "checkPolyShowNormals", prefsBool, 3506, 36, "0"},
    {51, "checkPolyNormScale", prefsDouble, 3506, 38, "1", 0.0001, 10000.0},
};

// Ids 27 to 30, the gap in the persistent table, belong to the per-import store.
const keyRow perImportKeys[] = {
    {27, "libObjectName", prefsUniString, 3500, 2, ""},
    {28, "scaleSceneX", prefsDouble, 3500, 25, "1", 0.00001, 99999999999999.0},
    {29, "scaleSceneY", prefsDouble, 3500, 26, "1", 0.00001, 99999999999999.0},
    {30, "scaleSceneZ", prefsDouble, 3500, 27, "1", 0.00001, 99999999999999.0},
};

// Formats the store's current value, which on a fresh store is the default, as the table's text.
// %g prints 1.0 as "1" and 100.0 as "100". Bools and lists go through getInt, so true reads "1"
// and list value 4 reads "4". UniString values are converted to UTF-8.
std::string defaultText(const plugin::prefsClass& store, const keyRow& row)
{
    switch (row.type) {
        case prefsButton: return "";
        case prefsUniString: return GS::UniString(store.getString(row.id)).ToUtf8();
        case prefsDouble: {
            char text[32];
            std::snprintf(text, sizeof text, "%g", store.getDouble(row.id));
            return text;
        }
        default: return std::to_string(store.getInt(row.id));
    }
}

// N is deduced from the array. The count is asserted before the loop so items()[i] stays inside
// the store's items. Rows are matched by position, so the store must declare its keys in the
// table's order.
template <size_t N>
void expectKeys(UInt8 mode, const keyRow (&rows)[N])
{
    plugin::prefsClass store(mode, 0, "");
    ASSERT_EQ(store.items().size(), N);
    for (size_t i = 0; i < N; ++i) {
        const keyRow& row = rows[i];
        const prefsItem& item = store.items()[i];
        // A failing check reports the key id, not the loop index.
        SCOPED_TRACE(row.id);
        EXPECT_EQ(item.id, row.id);
        EXPECT_EQ(item.type, row.type);
        if (row.name == nullptr)
            EXPECT_EQ(item.name, nullptr);
        else
            EXPECT_STREQ(item.name, row.name);
        EXPECT_EQ(item.count, 1);
        EXPECT_EQ(item.indexKey, -1);
        ASSERT_NE(item.dialog, nullptr);
        EXPECT_EQ(item.dialog->resourceId, row.page);
        // The item number comes from getResId, not from the prefsItem.
        EXPECT_EQ(store.getResId(row.id), row.item);
        EXPECT_EQ(item.dialogKind, row.type == prefsButton ? dialogKindButton : dialogKindControl);
        EXPECT_EQ(defaultText(store, row), row.defaultText);
        if (row.type == prefsDouble) {
            // For numeric keys, elements 2 and 3 of the data vector hold the range. The Int32
            // branch compares against the double fields exactly, which holds for whole numbers
            // such as 0 and 180.
            const auto& values = std::get<std::vector<double>>(item.data);
            EXPECT_EQ(values[2], row.minimum);
            EXPECT_EQ(values[3], row.maximum);
        }
        if (row.type == prefsInt32) {
            const auto& values = std::get<std::vector<Int32>>(item.data);
            EXPECT_EQ(values[2], row.minimum);
            EXPECT_EQ(values[3], row.maximum);
        }
    }
}

class KeyTable : public testing::Test {
protected:
    scenovatest::attachedHost attached;
};

TEST_F(KeyTable, PersistentStoreDeclaresItsKeysWithTheirItemsAndDefaults)
{
    expectKeys(prefsInAddOnPreferences, persistentKeys);
    // Building the store must report nothing to the host.
    EXPECT_TRUE(attached.reportLines().empty());
}

TEST_F(KeyTable, PerImportStoreDeclaresLibraryNameAndScales)
{
    expectKeys(prefsNotStored, perImportKeys);
    EXPECT_TRUE(attached.reportLines().empty());
}

TEST_F(KeyTable, ModesOneToThreeDeclareNothing)
{
    // The mode is printed with a failure, since all three share one check.
    for (UInt8 mode : {prefsInModuleData, prefsInAttributeUserData, prefsInElementUserData})
        EXPECT_TRUE(plugin::prefsClass(mode, 0, "").items().empty()) << int(mode);
}

TEST_F(KeyTable, ListValueNamesAreThoseOfTheStoredFormat)
{
    plugin::prefsClass store(prefsInAddOnPreferences, 0, "");
    // Looks the key up by name and copies its value names in declaration order.
    auto names = [&](const char* key) {
        std::vector<std::string> list;
        const prefsItem& item = store.items()[static_cast<USize>(store.findPrefsItemByName(key))];
        for (int i = 0; i < prefsValueNameCount(item); ++i)
            list.push_back(item.valueNames[i]);
        return list;
    };
    using names_t = std::vector<std::string>;
    // Both import-unit lists share these nine names in this order.
    const names_t units{"mm", "cm", "dm", "m", "km", "inch", "foot", "mile", "yard"};
    EXPECT_EQ(names("matPrefixType"), (names_t{"modelName", "custom", "none"}));
    EXPECT_EQ(names("lib2DStyle"), (names_t{"contourBase", "base", "contour"}));
    EXPECT_EQ(names("reportLevel"), (names_t{"debug", "info", "warning", "error"}));
    EXPECT_EQ(names("planarEdgesAre"), (names_t{"hard", "soft"}));
    EXPECT_EQ(names("objImportUnits"), units);
    EXPECT_EQ(names("3dsImportUnits"), units);
    EXPECT_EQ(names("sceneViewMode"), (names_t{"hierarchy", "list"}));
    EXPECT_EQ(names("checkEdgeText"), (names_t{"disabled", "id", "angle"}));
    EXPECT_EQ(names("checkPolyText"), (names_t{"disabled", "idFile", "idGDL", "vertNum"}));
}

// A store that only numbers dialog items, to follow the counter.
class numberingStore final : public archiCad::prefsClass {
public:
    // Set up as prefsNotStored with no keys, so the tests exercise only the dialog item counter.
    numberingStore() { initPrefsStore(prefsNotStored, 0, ""); }
    using archiCad::prefsClass::nextPrefsDialogItem;
    dialogIdHolder page{9100, 9100};
};

TEST(DialogItemNumbers, FollowLabelsKindsAndSkips)
{
    struct step {
        bool label;
        UInt8 kind;
        bool after;
        Int16 expectedItem;
    };
    // bool, list with label, string with label on a fresh page: items 1, 3 and 5, counter at 6.
    numberingStore store;
    // The gaps between expected numbers show how many items each call uses. A labelled control at
    // 3 has its label at 2 and leaves the counter at 4. The edit spin at 6 uses two items, since
    // the next label takes 8. A control with items after, at 17, pushes the next number to 19.
    for (const step& s : {step{false, dialogKindControl, false, 1}, step{true, dialogKindControl, false, 3},
                          step{true, dialogKindControl, false, 5}, step{false, dialogKindEditSpin, false, 6},
                          step{true, dialogKindDatePair, true, 9}, step{false, 13, false, 12},
                          step{false, dialogKindControl, true, 17}, step{false, dialogKindControl, false, 19}})
        EXPECT_EQ(store.nextPrefsDialogItem(&store.page, prefsDialogFlags(s.label, s.kind, s.after)), s.expectedItem);

    numberingStore skipping;
    skipping.skipPrefsDialogItems(&skipping.page, 13);  // a first skip starts the counter at 1 + 13
    skipping.skipPrefsDialogItems(&skipping.page, 14);  // 14 -> 28
    // After the skips the next control takes the counter's value, 28, itself.
    EXPECT_EQ(skipping.nextPrefsDialogItem(&skipping.page, prefsDialogFlags(false, dialogKindControl, false)), 28);
    numberingStore fresh;
    // On a fresh page the label takes item 1, so its control gets 2.
    EXPECT_EQ(fresh.nextPrefsDialogItem(&fresh.page, prefsDialogFlags(true, dialogKindControl, false)), 2);
    EXPECT_EQ(fresh.nextPrefsDialogItem(&fresh.page, prefsDialogFlags(false, dialogKindControl, false)), 3);
    fresh.skipPrefsDialogItems(&fresh.page, 14);  // counter 4 -> 18
    EXPECT_EQ(fresh.nextPrefsDialogItem(&fresh.page, prefsDialogFlags(false, dialogKindControl, false)), 18);
}

TEST(DialogItemNumbers, FlagsSplitIntoKindLabelAndItemsAfter)
{
    // The values split as 65 = label 64 + kind 1, 134 = after 128 + kind 6 and 204 = 128 + 64 +
    // kind 12.
    EXPECT_EQ(prefsDialogFlags(true, 1, false), 65);
    EXPECT_EQ(prefsDialogFlags(false, 6, true), 134);
    EXPECT_EQ(prefsDialogFlags(true, 12, true), 204);
    prefstest::allTypesStore store;
    store.addPrefsItem(200, prefsInt32, "spin", &store.testDialog, prefsDialogFlags(true, dialogKindEditSpin, true), 1,
                       -1);
    const prefsItem& spin = store.items().back();
    // addPrefsItem splits the flags back into the kind, one label before and the items after.
    EXPECT_EQ(spin.dialogKind, dialogKindEditSpin);
    EXPECT_EQ(spin.labelsBefore, 1);
    EXPECT_EQ(spin.itemsAfter, 2);
}

}  // namespace
