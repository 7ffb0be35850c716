// Getters, setters, lookup and the internal-error reports of the preference store.
#include <gtest/gtest.h>

#include "PrefsTestStores.hpp"
#include "ScenovaTestHost.hpp"

namespace {

using namespace prefKey;

// Each test gets a fresh host and two stores: prefs lives in add-on preferences, and libPrefs is
// not stored and has its own item list.
class PrefsStore : public testing::Test {
protected:
    scenovatest::attachedHost attached;
    plugin::prefsClass prefs{prefsInAddOnPreferences, 0, ""};
    plugin::prefsClass libPrefs{prefsNotStored, 0, ""};

    std::vector<std::string> lines() { return attached.reportLines(); }
    // Counts the host shell's alert sounds; each internal error adds one.
    int beeps() { return attached.host.Shell().beeps; }
};

TEST_F(PrefsStore, UnknownIdBeepsReportsAndAnswersNeutral)
{
    // An unknown id returns 0, beeps once and writes one report line naming the accessor and the
    // id.
    EXPECT_EQ(prefs.getInt(99), 0);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Rendaxo plugin internal ERROR getInt ! Not initialized id:99"}));

    EXPECT_EQ(prefs.getDouble(libObjectName), 0.0);  // a per-import key is not in the persistent store
    EXPECT_EQ(prefs.getString(99), nullptr);
    // Setters on an unknown id answer false, and the string getter returns nullptr.
    EXPECT_FALSE(prefs.set(99, 1));
    EXPECT_FALSE(prefs.set(99, 1.0));
    EXPECT_FALSE(prefs.set(99, GS::UniString("x")));
    EXPECT_FALSE(prefs.set(99, vector3D::make(0, 0, 0)));
    EXPECT_EQ(prefs.getResId(99), 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "Rendaxo plugin internal ERROR getInt ! Not initialized id:99",
                           "Rendaxo plugin internal ERROR getDouble ! Not initialized id:27",
                           "Rendaxo plugin internal ERROR getString ! Not initialized id:99",
                           "Rendaxo plugin internal ERROR set(Int32) ! Not initialized id:99",
                           "Rendaxo plugin internal ERROR set(double) ! Not initialized id:99",
                           "Rendaxo plugin internal ERROR set(UniString) ! Not initialized id:99",
                           "Rendaxo plugin internal ERROR set(vector3D) ! Not initialized id:99",
                           "Rendaxo plugin internal ERROR getResId ! Not initialized id:99",
                       }));
    // One beep per failing call: the first getInt and seven more.
    EXPECT_EQ(beeps(), 8);
}

TEST_F(PrefsStore, TypeErrorsReportThreeLinesAndChangeNothing)
{
    // Each case calls one accessor on an item of the wrong type and gives the id, accessor text,
    // item name and type number expected in the report.
    struct typeErrorCase {
        const char* what;
        std::function<void(plugin::prefsClass&)> call;
        Int16 id;
        const char* callerText;
        const char* name;
        int type;
    };
    const typeErrorCase cases[] = {
        {"getDouble on a bool", [](auto& p) { EXPECT_EQ(p.getDouble(libUseEmbedded), 0.0); }, libUseEmbedded,
         "- getDouble", "libUseEmbedded", 1},
        {"getInt on a double", [](auto& p) { EXPECT_EQ(p.getInt(checkTextScale), 0); }, checkTextScale, "- getInt",
         "checkTextScale", 6},
        {"getString on a list", [](auto& p) { EXPECT_EQ(p.getString(reportLevel), nullptr); }, reportLevel,
         "- getString", "reportLevel", 3},
        {"set(Int32) on a double", [](auto& p) { EXPECT_TRUE(p.set(checkTextScale, 5)); }, checkTextScale,
         "- set(Int32)", "checkTextScale", 6},
        {"set(double) on an Int32", [](auto& p) { EXPECT_TRUE(p.set(smoothingAngle, 5.5)); }, smoothingAngle,
         "- set(double)", "smoothingAngle", 4},
        {"set(UniString) on a bool", [](auto& p) { EXPECT_TRUE(p.set(matCreateAC, GS::UniString("on"))); },
         matCreateAC, "- set(UniString)", "matCreateAC", 1},
        {"set(utf16) on a list", [](auto& p) { EXPECT_TRUE(p.set(lib2DStyle, u"base")); }, lib2DStyle,
         "- set(UniString)", "lib2DStyle", 3},
        {"set(vector3D) on a double", [](auto& p) { EXPECT_TRUE(p.set(checkTextScale, vector3D::make(1, 2, 3))); },
         checkTextScale, "- set(vector3D)", "checkTextScale", 6},
        {"getInt on the button", [](auto& p) { EXPECT_EQ(p.getInt(libBrowseButton), 0); }, libBrowseButton,
         "- getInt", nullptr, 0},
    };
    for (const typeErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store and cleared report lines for each case, so each case is checked alone.
        plugin::prefsClass store(prefsInAddOnPreferences, 0, "");
        auto before = prefstest::allValues(store);
        attached.host.Report().lines.clear();
        int beepsBefore = beeps();
        c.call(store);
        std::vector<std::string> expected{std::string("prefsClass internal ERROR (") + c.callerText +
                                          ")  id:" + std::to_string(c.id) + "  prefs:0"};
        // An item without a name, like the button, reports only the header and Type lines.
        if (c.name != nullptr)
            expected.push_back(std::string("Name:") + c.name);
        expected.push_back("Type:" + std::to_string(c.type));
        EXPECT_EQ(lines(), expected);
        EXPECT_EQ(beeps(), beepsBefore + 1);
        // Wrong-type setters still answer true, but no value changes.
        EXPECT_EQ(prefstest::allValues(store), before);
    }
}

TEST_F(PrefsStore, SettersStoreByTypeAndMarkTheItem)
{
    // findPrefsItemByName gives the item's index in items(), used here to watch the item's raw
    // data and flags.
    const prefsItem& bool0 = prefs.items()[static_cast<USize>(prefs.findPrefsItemByName("libUseEmbedded"))];
    EXPECT_EQ(bool0.flags, 0);
    EXPECT_TRUE(prefs.set(libUseEmbedded, 300));  // the low eight bits: 44, read back as true
    EXPECT_EQ(std::get<std::vector<UInt8>>(bool0.data)[0], 44);
    EXPECT_EQ(prefs.getInt(libUseEmbedded), 1);
    // A successful set marks the item with prefsItemSetFlag.
    EXPECT_EQ(bool0.flags & prefsItemSetFlag, prefsItemSetFlag);

    // 0x10004 keeps only its low 16 bits, which are 4.
    EXPECT_TRUE(prefs.set(reportLevel, 0x10004));  // a list keeps the low 16 bits
    EXPECT_EQ(prefs.getInt(reportLevel), 4);
    EXPECT_TRUE(prefs.set(smoothingAngle, 500));  // no clamping to 0 .. 180
    EXPECT_EQ(prefs.getInt(smoothingAngle), 500);
    EXPECT_TRUE(prefs.set(checkTextScale, -3.5));
    EXPECT_EQ(prefs.getDouble(checkTextScale), -3.5);
    EXPECT_TRUE(prefs.set(libFolder, GS::UniString("Mod\xC3\xA8les")));
    EXPECT_EQ(GS::UniString(prefs.getString(libFolder)), GS::UniString("Mod\xC3\xA8les"));
    // A UTF-16 literal is taken as a string too, and getString gives UTF-16 back.
    EXPECT_TRUE(prefs.set(matPrefixCustom, u"\u00e9t\u00e9"));
    EXPECT_EQ(std::u16string(prefs.getString(matPrefixCustom)), u"\u00e9t\u00e9");
    EXPECT_TRUE(lines().empty());
}

TEST_F(PrefsStore, EveryTypeReadsAndWritesThroughItsOwnAccessors)
{
    prefstest::allTypesStore store;
    EXPECT_EQ(store.getInt(101, 1), 1);
    EXPECT_TRUE(store.set(102, -5, 1));  // int8 keeps its sign
    EXPECT_EQ(store.getInt(102, 1), -5);
    EXPECT_TRUE(store.set(102, 200, 0));
    // 200 does not fit an int8 and wraps to 200 - 256 = -56.
    EXPECT_EQ(store.getInt(102, 0), -56);
    EXPECT_EQ(store.getInt(103, 1), 2);
    EXPECT_EQ(store.getInt(104, 1), -7);
    EXPECT_TRUE(store.set(105, 0.1, 1));  // narrowed to float, widened back
    EXPECT_EQ(store.getDouble(105, 1), static_cast<double>(0.1f));
    EXPECT_EQ(store.getDouble(106, 1), 2.5);
    EXPECT_TRUE(store.set(111, vector3D::make(0.5, 0.25, 1.0)));
    // 111 is the store's last item, so items().back() holds its data.
    const auto& v = std::get<std::vector<vector3D>>(store.items().back().data)[0];
    EXPECT_EQ(v.x, 0.5);
    EXPECT_EQ(v.z, 1.0);
    EXPECT_TRUE(lines().empty());
}

TEST_F(PrefsStore, ElementsOutsideTheItemFailQuietlyAndTouchNoOtherSlot)
{
    prefstest::allTypesStore store;
    // Elements 2 and 5 are past the item's two elements, and -2 and -128 are negative. -1 is left
    // out because it asks for the index key.
    for (Int8 element : {Int8(2), Int8(5), Int8(-2), Int8(-128)}) {
        SCOPED_TRACE(element);
        auto before = prefstest::allValues(store);
        EXPECT_FALSE(store.set(104, 42, element));
        EXPECT_FALSE(store.set(106, 4.2, element));
        EXPECT_FALSE(store.set(107, GS::UniString("x"), element));
        EXPECT_EQ(store.getInt(104, element), 0);
        EXPECT_EQ(store.getDouble(106, element), 0.0);
        EXPECT_EQ(store.getString(107, element), nullptr);
        // Out-of-range access returns neutral values, writes nothing and reports nothing.
        EXPECT_EQ(prefstest::allValues(store), before);
    }
    // Default, minimum and maximum stay as declared.
    store.resetPrefsToDefaults();
    EXPECT_EQ(store.getInt(104, 1), -7);
    const auto& ints = std::get<std::vector<Int32>>(store.items()[4].data);
    // Item 104's data is its two elements followed by the declared default -7, minimum -100 and
    // maximum 100.
    EXPECT_EQ(ints, (std::vector<Int32>{-7, -7, -7, -100, 100}));
    EXPECT_TRUE(lines().empty());
}

// A store whose items pick their element through an index key.
class indexedStore final : public archiCad::prefsClass {
public:
    indexedStore() { initPrefsStore(prefsNotStored, 0, ""); }
    void declareItems() override
    {
        static const char* const slots[] = {"first", "second", "third", nullptr};
        const UInt8 flags = prefsDialogFlags(false, dialogKindControl, false);
        // slot is a three-entry list with default 1. perSlot has three elements picked through
        // index key 1, and single has one element with no index key (-1).
        declarePrefsList(1, "slot", &dialog, flags, 1, slots, -1, 1);
        declarePrefsInt(2, "perSlot", &dialog, flags, 10, 0, 100, 1, 3);
        declarePrefsInt(3, "single", &dialog, flags, 5, 0, 100, -1, 1);
    }
    dialogIdHolder dialog{9001, 9001};
};

TEST_F(PrefsStore, IndexKeySelectsTheElementAndFailsQuietlyOutsideTheCount)
{
    indexedStore store;
    EXPECT_TRUE(store.set(2, 11, 0));
    EXPECT_TRUE(store.set(2, 33, 2));
    EXPECT_EQ(store.getInt(2, -1), 11);  // slot 1 -> element 0
    // Slot 3 selects element 2, so element = slot - 1.
    store.set(1, 3);
    EXPECT_EQ(store.getInt(2, -1), 33);
    // On set too, element -1 goes through the slot.
    EXPECT_TRUE(store.set(2, 99, -1));
    EXPECT_EQ(store.getInt(2, 2), 99);
    EXPECT_EQ(store.getInt(3, -1), 5);  // no index key: element 0

    // 0, 4 and -1 lie outside slots one to three: reads give 0, writes fail and nothing is
    // reported.
    for (Int32 slot : {0, 4, -1}) {
        SCOPED_TRACE(slot);
        store.set(1, slot);
        EXPECT_EQ(store.getInt(2, -1), 0);
        EXPECT_FALSE(store.set(2, 1, -1));
    }
    // The failed writes left elements 0 and 2 as they were.
    EXPECT_EQ(store.getInt(2, 0), 11);
    EXPECT_EQ(store.getInt(2, 2), 99);
    EXPECT_TRUE(lines().empty());
}

TEST_F(PrefsStore, ResetGivesEveryDeclaredDefaultBack)
{
    prefstest::fillWithOtherValues(prefs);
    EXPECT_NE(prefs.getInt(reportLevel), 3);
    // Reset returns every item to its declared default, matching a freshly built store.
    prefs.resetPrefsToDefaults();
    plugin::prefsClass fresh(prefsInAddOnPreferences, 0, "");
    EXPECT_EQ(prefstest::allValues(prefs), prefstest::allValues(fresh));
}

TEST_F(PrefsStore, LookupByNameIsExactAndSkipsButtons)
{
    // Names match exactly, case included, and give the item's index. Empty and null names give -1.
    EXPECT_EQ(prefs.findPrefsItemByName("reportLevel"), 16);
    EXPECT_EQ(prefs.findPrefsItemByName("ReportLevel"), -1);
    // A name may start with a digit.
    EXPECT_EQ(prefs.findPrefsItemByName("3dsImportUnits"), 25);
    EXPECT_EQ(prefs.findPrefsItemByName(""), -1);
    EXPECT_EQ(prefs.findPrefsItemByName(nullptr), -1);
    // Indices are per store: libPrefs has its own item list.
    EXPECT_EQ(libPrefs.findPrefsItemByName("scaleSceneZ"), 3);
}

}  // namespace
