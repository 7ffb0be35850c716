// Loading and saving a store in the host's add-on preferences and in the project's module data.
#include <gtest/gtest.h>

#include "FunctionRegistry.hpp"
#include "GSRoot/MemoryLedger.hpp"
#include "HostAPI/AttributeUserData.h"
#include "HostAPI/HostAPI.h"
#include "HostAPI/ModuleData.h"
#include "PrefsTestStores.hpp"
#include "ProjectFile.hpp"
#include "ScenovaTestHost.hpp"
#include "base/ElementLookup.hpp"
#include "prefs/PrefsStorage.hpp"

namespace {

using namespace prefKey;
using prefstest::allValues;

// Each test runs on a fresh attached host and takes a memory ledger snapshot, so TearDown checks
// that every handle and pointer made during the test was freed and that no bad free happened.
class PrefsStorage : public testing::Test {
protected:
    scenovatest::attachedHost attached;
    GS::MemoryLedger::Counts ledgerBefore = GS::MemoryLedger::Current();

    void TearDown() override
    {
        auto now = GS::MemoryLedger::Current();
        EXPECT_EQ(now.liveHandles, ledgerBefore.liveHandles);
        EXPECT_EQ(now.livePointers, ledgerBefore.livePointers);
        EXPECT_EQ(now.badFrees, ledgerBefore.badFrees);
    }

    // Reads the raw record the host keeps under this add-on's key: version, platform sign and data
    // bytes. It is empty when nothing was written.
    std::optional<sim::StoredPreferences> stored() { return attached.host.Preferences().Read(attached.storageKey()); }
    // Writes such a raw record directly, bypassing savePrefs, to feed loadPrefs hand-made blocks.
    void store(Int32 version, UInt16 sign, std::vector<char> data)
    {
        attached.host.Preferences().Write(attached.storageKey(), {version, sign, std::move(data)});
    }
};


TEST_F(PrefsStorage, NothingStoredLoadsTheDefaults)
{
    plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
    prefs.set(smoothingAngle, 5);
    // With no record at all, loading succeeds and resets every value, so the 5 set just before
    // becomes the default.
    EXPECT_TRUE(loadPrefs(prefs));
    EXPECT_EQ(allValues(prefs), allValues(plugin::prefsClass(prefsInAddOnPreferences, 0, "")));
    store(0, GS::ThisPlatformSign, {1, 2, 3});  // version 0 means nothing stored
    prefs.set(smoothingAngle, 5);
    EXPECT_TRUE(loadPrefs(prefs));
    // 60 is smoothingAngle's declared default.
    EXPECT_EQ(prefs.getInt(smoothingAngle), 60);
}

TEST_F(PrefsStorage, SavedBlockLoadsBackWithVersionOneAndThisPlatformsSign)
{
    plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
    prefstest::fillWithOtherValues(prefs);
    EXPECT_TRUE(savePrefs(prefs));
    auto block = stored();
    ASSERT_TRUE(block.has_value());
    // Version 1 and sign 0x5757 are the pair the module and user data blocks below are also
    // checked for.
    EXPECT_EQ(block->version, 1);
    EXPECT_EQ(block->platformSign, 0x5757);
    // blockOf builds the expected bytes from the store's values.
    EXPECT_EQ(block->data, prefstest::blockOf(prefs));

    plugin::prefsClass loaded(prefsInAddOnPreferences, 0, "");
    EXPECT_TRUE(loadPrefs(loaded));
    EXPECT_EQ(allValues(loaded), allValues(prefs));
}

TEST_F(PrefsStorage, PerImportStoreIsNeverStored)
{
    plugin::prefsClass libPrefs(prefsNotStored, 0, "");
    libPrefs.set(libObjectName, GS::UniString("chair"));
    // A store with no place saves successfully without writing, and loads successfully while
    // keeping its values.
    EXPECT_TRUE(savePrefs(libPrefs));
    EXPECT_FALSE(stored().has_value());
    EXPECT_TRUE(loadPrefs(libPrefs));
    EXPECT_EQ(GS::UniString(libPrefs.getString(libObjectName)), GS::UniString("chair"));
    // The host's preference read is never called for it.
    EXPECT_EQ(attached.host.CallCount("ACAPI_GetPreferences_Platform"), 0);
}

TEST_F(PrefsStorage, HostFailuresAreAnsweredWithoutLosingValues)
{
    plugin::prefsClass saved(prefsInAddOnPreferences, 0, "");
    prefstest::fillWithOtherValues(saved);
    // A saved block exists first, so the failures below can be checked against it.
    ASSERT_TRUE(savePrefs(saved));
    auto before = stored();

    plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
    prefs.set(smoothingAngle, 5);
    attached.host.FailNext("ACAPI_GetPreferences_Platform", APIERR_GENERAL);
    // A failed read makes loadPrefs answer false before any value changes.
    EXPECT_FALSE(loadPrefs(prefs));
    EXPECT_EQ(prefs.getInt(smoothingAngle), 5);  // untouched

    attached.host.FailNext("ACAPI_SetPreferences", APIERR_GENERAL);
    EXPECT_FALSE(savePrefs(prefs));
    // A failed write leaves the earlier block as it was.
    EXPECT_EQ(stored()->data, before->data);
}

// A host whose second preference read fails: the store keeps its defaults.
GSErrCode (*realGetPreferences)(HostAddOnToken, Int32*, GSSize*, void*, UInt16*) = nullptr;
// Counts calls to the wrapper; it is reset to 0 just before the load under test.
int preferenceReads = 0;

// Wraps the host's preference read. The second call fails with APIERR_GENERAL, and every other
// call goes to the saved real function.
GSErrCode SecondReadFails(HostAddOnToken token, Int32* version, GSSize* size, void* data, UInt16* sign)
{
    if (++preferenceReads == 2)
        return APIERR_GENERAL;
    return realGetPreferences(token, version, size, data, sign);
}

TEST_F(PrefsStorage, FailingSecondReadKeepsTheDefaults)
{
    plugin::prefsClass saved(prefsInAddOnPreferences, 0, "");
    prefstest::fillWithOtherValues(saved);
    ASSERT_TRUE(savePrefs(saved));
    // Copies the simulated host's function table and swaps the preference read for the wrapper,
    // keeping the real pointer for it to call.
    std::vector<HostFunctionEntry> entries = sim::AllFunctions().Entries();
    for (HostFunctionEntry& entry : entries) {
        if (std::string(entry.name) == "ACAPI_GetPreferences_Platform") {
            realGetPreferences = reinterpret_cast<decltype(realGetPreferences)>(entry.function);
            entry.function = reinterpret_cast<void*>(&SecondReadFails);
        }
    }
    // SetImportedFuncAddrs installs the edited table in the add-on, so its later host calls go
    // through the wrapper.
    HostFunctionTable table{static_cast<UInt32>(entries.size()), entries.data()};
    SetImportedFuncAddrs(&table, attached.addOn);
    preferenceReads = 0;

    plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
    prefs.set(smoothingAngle, 5);
    // loadPrefs reads twice. When the second read fails, it answers false and the store holds the
    // defaults: neither the 5 set before nor the saved values.
    EXPECT_FALSE(loadPrefs(prefs));
    EXPECT_EQ(preferenceReads, 2);
    EXPECT_EQ(allValues(prefs), allValues(plugin::prefsClass(prefsInAddOnPreferences, 0, "")));
}

TEST_F(PrefsStorage, BlockOfTheOtherByteOrderLoadsByItsSign)
{
    plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
    prefstest::fillWithOtherValues(prefs);
    // A one-record block as the other byte order writes it: smoothingAngle = 75.
    std::vector<char> block{0, 0, 0, 0x23, prefsInt32, 0, 0, 0, 1, 15, 0, 4, 0, 0, 0, 0};
    // The record's name is appended as characters with a terminating zero, followed by its value
    // bytes.
    for (char c : std::string("smoothingAngle"))
        block.push_back(c);
    block.push_back(0);
    for (char c : {0, 0, 0, 75})
        block.push_back(c);
    // The Mac sign marks the block as written in the other byte order, and loadPrefs reads it by
    // that sign.
    store(1, GS::PlatformSignMac, block);
    EXPECT_TRUE(loadPrefs(prefs));
    EXPECT_EQ(prefs.getInt(smoothingAngle), 75);
    EXPECT_EQ(prefs.getInt(reportLevel), 3);  // everything else is reset
}

TEST_F(PrefsStorage, ModuleDataPlaceRoundTripsAndAnswersItsFailures)
{
    // This store keeps its block in the project's module data rather than in the add-on
    // preferences.
    prefstest::allTypesStore saved(prefsInModuleData);
    prefstest::fillWithOtherValues(saved);
    prefstest::allTypesStore loaded(prefsInModuleData);
    loaded.set(104, 5);
    EXPECT_TRUE(loadPrefs(loaded));  // nothing stored yet: defaults
    // -7 is the declared default of item 104.
    EXPECT_EQ(loaded.getInt(104), -7);

    EXPECT_TRUE(savePrefs(saved));
    HostModuleData info{};
    // The block is kept under the name RenderDataBlock_V1, with version 1 and the same sign as the
    // preference block.
    ASSERT_EQ(HostGetModuleDataInfo(&info, "RenderDataBlock_V1"), NoError);
    EXPECT_EQ(info.dataVersion, 1);
    EXPECT_EQ(info.platformSign, 0x5757);
    EXPECT_TRUE(loadPrefs(loaded));
    EXPECT_EQ(allValues(loaded), allValues(saved));

    prefstest::allTypesStore untouched(prefsInModuleData);
    untouched.set(104, 5);
    // A failed info query answers false and changes nothing.
    attached.host.FailNext("HostGetModuleDataInfo", APIERR_GENERAL);
    EXPECT_FALSE(loadPrefs(untouched));
    EXPECT_EQ(untouched.getInt(104), 5);
    attached.host.FailNext("HostGetModuleData", APIERR_GENERAL);
    EXPECT_TRUE(loadPrefs(untouched));  // the data exists; a failed fetch leaves the values
    EXPECT_EQ(untouched.getInt(104), 5);
    attached.host.FailNext("HostStoreModuleData", APIERR_GENERAL);
    // A failed store answers false, and the next load still finds the block saved earlier from
    // saved.
    EXPECT_FALSE(savePrefs(untouched));
    EXPECT_TRUE(loadPrefs(untouched));
    EXPECT_EQ(allValues(untouched), allValues(saved));
}

TEST_F(PrefsStorage, HostWithoutTheFunctionsCannotBeReadOrWritten)
{
    sim::HostOptions options;
    // Leaving these functions out of the simulated host makes both places unusable for load and
    // save.
    options.omittedFunctions = {"ACAPI_GetPreferences_Platform", "ACAPI_SetPreferences", "HostGetModuleDataInfo",
                                "HostStoreModuleData"};
    scenovatest::attachedHost bare(options);
    plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
    prefs.set(smoothingAngle, 5);
    EXPECT_FALSE(loadPrefs(prefs));
    EXPECT_FALSE(savePrefs(prefs));
    // The failed load keeps the value set before it.
    EXPECT_EQ(prefs.getInt(smoothingAngle), 5);
    prefstest::allTypesStore moduleStore(prefsInModuleData);
    EXPECT_FALSE(loadPrefs(moduleStore));
    EXPECT_FALSE(savePrefs(moduleStore));
}

// ---- user data of an attribute and of an element --------------------------------------------

constexpr const char* elementGuid = "00000000-0000-0000-0000-0000000000A1";

// Loads a project with two materials and one object element, so attribute and element user data
// have something to attach to.
class UserDataPlaces : public PrefsStorage {
protected:
    UserDataPlaces()
    {
        sim::LoadProject(attached.host, nlohmann::json::parse(std::string(R"({
            "materials": [{"name": "Brick"}, {"name": "Glass"}],
            "elements": [{"guid": ")") + elementGuid + R"(", "type": "object"}]})"));
    }
};

TEST_F(UserDataPlaces, EachPlaceStartsEmptyThenRoundTrips)
{
    // mode chooses the place, index the attribute index and guid the element. The field a place
    // does not use is 0 or empty.
    struct place {
        const char* what;
        UInt8 mode;
        Int16 index;
        const char* guid;
    };
    for (const place& p : {place{"material 2", prefsInAttributeUserData, 2, ""},
                           place{"element", prefsInElementUserData, 0, elementGuid}}) {
        SCOPED_TRACE(p.what);
        prefstest::allTypesStore loaded(p.mode, p.index, p.guid);
        loaded.set(104, 5);
        EXPECT_TRUE(loadPrefs(loaded));  // no block yet: the defaults
        EXPECT_EQ(loaded.getInt(104), -7);

        prefstest::allTypesStore saved(p.mode, p.index, p.guid);
        prefstest::fillWithOtherValues(saved);
        EXPECT_TRUE(savePrefs(saved));
        // Loading into the same store again now brings the saved values over the earlier defaults.
        EXPECT_TRUE(loadPrefs(loaded));
        EXPECT_EQ(allValues(loaded), allValues(saved));
    }
    // The blocks carry version 1 and this system's sign.
    HostAttrHead head{};
    head.typeID = HostMaterialID;
    head.index = 2;
    HostAttributeUserData userData{};
    // Reads the material's raw user data back to check the header savePrefs wrote.
    ASSERT_EQ(HostGetAttributeUserData(&head, &userData), NoError);
    EXPECT_EQ(userData.dataVersion, 1);
    EXPECT_EQ(userData.platformSign, 0x5757);
    // The returned data handle is killed here, or the ledger check in TearDown would count it as
    // live.
    BMhKill(&userData.dataHdl);
    HostElementRecord element;
    ASSERT_TRUE(getElementByGuid(GS::Guid(elementGuid), &element));
    ASSERT_EQ(ACAPI_Element_GetUserData(&element.header, &userData, 0), NoError);
    EXPECT_EQ(userData.dataVersion, 1);
    EXPECT_EQ(userData.platformSign, 0x5757);
    BMhKill(&userData.dataHdl);
}

TEST_F(UserDataPlaces, MissingAttributesElementsAndHostErrorsAreAnswered)
{
    struct place {
        const char* what;
        UInt8 mode;
        Int16 index;
        const char* guid;
    };
    // A material index beyond the two loaded, the GUID of no element and a string that is not a
    // GUID all make load and save answer false, and the value stays unchanged.
    for (const place& p : {place{"no material 7", prefsInAttributeUserData, 7, ""},
                           place{"no such element", prefsInElementUserData, 0, "00000000-0000-0000-0000-0000000000B2"},
                           place{"not a GUID", prefsInElementUserData, 0, "chair"}}) {
        SCOPED_TRACE(p.what);
        prefstest::allTypesStore store(p.mode, p.index, p.guid);
        store.set(104, 5);
        EXPECT_FALSE(loadPrefs(store));
        EXPECT_EQ(store.getInt(104), 5);
        EXPECT_FALSE(savePrefs(store));
    }
    prefstest::allTypesStore attribute(prefsInAttributeUserData, 1, "");
    attribute.set(104, 5);
    // Host failures on an existing material and element answer false in the same way.
    attached.host.FailNext("HostGetAttributeUserData", APIERR_GENERAL);
    EXPECT_FALSE(loadPrefs(attribute));
    EXPECT_EQ(attribute.getInt(104), 5);
    attached.host.FailNext("HostSetAttributeUserData", APIERR_GENERAL);
    EXPECT_FALSE(savePrefs(attribute));
    prefstest::allTypesStore element(prefsInElementUserData, 0, elementGuid);
    element.set(104, 5);
    attached.host.FailNext("ACAPI_Element_GetUserData", APIERR_GENERAL);
    EXPECT_FALSE(loadPrefs(element));
    EXPECT_EQ(element.getInt(104), 5);
    attached.host.FailNext("ACAPI_Element_SetUserData", APIERR_GENERAL);
    EXPECT_FALSE(savePrefs(element));
}

TEST_F(UserDataPlaces, ProjectBlocksSurviveTheProjectFile)
{
    prefstest::allTypesStore inModule(prefsInModuleData);
    prefstest::allTypesStore onMaterial(prefsInAttributeUserData, 1, "");
    prefstest::fillWithOtherValues(inModule);
    prefstest::fillWithOtherValues(onMaterial);
    ASSERT_TRUE(savePrefs(inModule));
    ASSERT_TRUE(savePrefs(onMaterial));
    // The saved project JSON carries both module data and attribute user data, and loading it into
    // a fresh host brings both blocks back.
    nlohmann::json project = sim::SaveProject(attached.host);
    EXPECT_TRUE(project.contains("moduleData"));
    EXPECT_TRUE(project.contains("attributeUserData"));

    scenovatest::attachedHost reopened;
    sim::LoadProject(reopened.host, project);
    prefstest::allTypesStore moduleBack(prefsInModuleData);
    prefstest::allTypesStore materialBack(prefsInAttributeUserData, 1, "");
    EXPECT_TRUE(loadPrefs(moduleBack));
    EXPECT_TRUE(loadPrefs(materialBack));
    EXPECT_EQ(allValues(moduleBack), allValues(inModule));
    EXPECT_EQ(allValues(materialBack), allValues(onMaterial));
}

TEST_F(UserDataPlaces, UndoTakesStoredBlocksBack)
{
    prefstest::allTypesStore inModule(prefsInModuleData);
    prefstest::allTypesStore onMaterial(prefsInAttributeUserData, 1, "");
    ASSERT_TRUE(savePrefs(inModule));  // the defaults, before the step
    ASSERT_TRUE(savePrefs(onMaterial));
    prefstest::fillWithOtherValues(inModule);
    prefstest::fillWithOtherValues(onMaterial);
    // The saves with other values run inside one undo step of this add-on.
    attached.host.RunUndoStep(*attached.addOn, "store", [&] {
        savePrefs(inModule);
        savePrefs(onMaterial);
        return GSErrCode(NoError);
    });
    // Undoing the step restores the blocks saved before it.
    ASSERT_TRUE(attached.host.Undo());
    prefstest::allTypesStore moduleBack(prefsInModuleData);
    prefstest::allTypesStore materialBack(prefsInAttributeUserData, 1, "");
    // Filled with other values, so a load that brings back the defaults is visible.
    prefstest::fillWithOtherValues(moduleBack);
    prefstest::fillWithOtherValues(materialBack);
    EXPECT_TRUE(loadPrefs(moduleBack));
    EXPECT_TRUE(loadPrefs(materialBack));
    // Both places give back the defaults stored before the step.
    EXPECT_EQ(allValues(moduleBack), allValues(prefstest::allTypesStore()));
    EXPECT_EQ(allValues(materialBack), allValues(prefstest::allTypesStore()));
}

}  // namespace
