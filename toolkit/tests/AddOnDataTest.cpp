// The preference record's life cycle: what a new record finds in the host's preferences, what it
// holds afterwards and what the host holds then.
#include <cstring>
#include <functional>
#include <optional>

#include "CasePrinting.hpp"
#include "ToolkitFixture.hpp"

namespace toolkittest {
namespace {

using qbtest::PrintTo;

// Defaults sets only `flag` and `length`; every other field stays zero.
TestPrefsBlock Defaults()
{
    TestPrefsBlock block{};
    block.flag = 1;
    block.length = 2.5;
    return block;
}

// Customised changes `count`, `flag` and `length`, so each one differs from the defaults.
TestPrefsBlock Customised()
{
    TestPrefsBlock block = Defaults();
    block.count = 41;
    block.flag = 0;
    block.length = 7.25;
    return block;
}

// Builds what the host holds: a version, a sign and the raw block bytes, in that order.
sim::StoredPreferences Stored(Int32 version, UInt16 sign, const void* data, USize size)
{
    sim::StoredPreferences stored;
    stored.version = version;
    stored.platformSign = sign;
    stored.data.assign(static_cast<const char*>(data), static_cast<const char*>(data) + size);
    return stored;
}

struct LifeCycleCase {
    const char* name;
    // What the host holds (or how it fails) before the record is built.
    std::function<void(sim::Host&, const std::string& key)> before;
    // What the record holds afterwards: the stored customised values, or the defaults.
    bool keepsStoredValues;
    // Whether the record stores a block while it is built.
    bool storesAtOnce;
    // The exact lines expected in the report.
    std::vector<std::string> reportLines;
    // The record's `Error()` after it is built.
    GSErrCode errorAfter;
    // What the host holds afterwards: the customised block, the defaults, or nothing.
    std::optional<bool> hostHoldsCustomised;
};

// Stores the customised block with version 6400 and sign 0x5757, the pair the Valid case keeps.
void StoreCustomised(sim::Host& host, const std::string& key)
{
    TestPrefsBlock block = Customised();
    host.Preferences().Write(key, Stored(6400, 0x5757, &block, sizeof block));
}

// Only Valid keeps the stored values. Each mismatch of version, sign or size, and each failed
// read, falls back to the defaults and stores them at once.
const LifeCycleCase LifeCycleCases[] = {
    {"NothingStored", [](sim::Host&, const std::string&) {}, false, true, {}, NoError, false},
    {"Valid", StoreCustomised, true, false, {}, NoError, true},
    {"OtherVersion",
     [](sim::Host& host, const std::string& key) {
         TestPrefsBlock block = Customised();
         host.Preferences().Write(key, Stored(6300, 0x5757, &block, sizeof block));
     },
     false, true, {}, NoError, false},
    {"OtherSign",
     [](sim::Host& host, const std::string& key) {
         TestPrefsBlock block = Customised();
         host.Preferences().Write(key, Stored(6400, 0x4D4D, &block, sizeof block));
     },
     false, true, {}, NoError, false},
    {"LongerBlock",
     [](sim::Host& host, const std::string& key) {
         // The block is stored 16 bytes longer than the record, with the customised block at its
         // start.
         char longer[sizeof(TestPrefsBlock) + 16] = {};
         TestPrefsBlock block = Customised();
         std::memcpy(longer, &block, sizeof block);
         host.Preferences().Write(key, Stored(6400, 0x5757, longer, sizeof longer));
     },
     false, true, {}, NoError, false},
    {"ShorterBlock",
     [](sim::Host& host, const std::string& key) {
         TestPrefsBlock block = Customised();
         // The block is stored 8 bytes short of the record.
         host.Preferences().Write(key, Stored(6400, 0x5757, &block, sizeof block - 8));
     },
     false, true, {}, NoError, false},
    {"FailingQuery",
     [](sim::Host& host, const std::string& key) {
         StoreCustomised(host, key);
         // The first preferences call fails, and the report names the call and the function that
         // made it.
         host.FailNext("ACAPI_GetPreferences_Platform", APIERR_GENERAL);
     },
     false, true, {"ACAPI_GetPreferences_Platform - /*ZR_AddOnData::GetData*/ : -2130313215"}, NoError, false},
    {"FailingSecondRead",
     [](sim::Host& host, const std::string& key) {
         StoreCustomised(host, key);
         // The first queued result lets the first call pass; the second call then fails without a
         // report line.
         host.FailNext("ACAPI_GetPreferences_Platform", NoError);  // the query passes ...
         host.FailNext("ACAPI_GetPreferences_Platform", APIERR_MEMFULL);  // ... the read fails
     },
     false, true, {}, NoError, false},
    {"FailingStore",
     [](sim::Host& host, const std::string&) { host.FailNext("ACAPI_SetPreferences", APIERR_READONLY); },
     false, true, {"ACAPI_SetPreferences - /*ZR_AddOnData::SaveData*/ : -2130312310"}, APIERR_READONLY,
     std::nullopt},
};

class PreferenceLifeCycle : public ToolkitTest, public testing::WithParamInterface<LifeCycleCase> {};

TEST_P(PreferenceLifeCycle, RecordAndHostAgreeAfterwards)
{
    const LifeCycleCase& c = GetParam();
    const std::string key = addOn->StorageKey();
    // The host is set up before the record is built, since the record reads and perhaps stores
    // while it is constructed.
    c.before(*host, key);

    TestPrefs prefs;

    const TestPrefsBlock expected = c.keepsStoredValues ? Customised() : Defaults();
    // The whole block is compared byte for byte, and its version is always 6400, whatever was
    // stored.
    EXPECT_EQ(std::memcmp(&prefs.block, &expected, sizeof expected), 0);
    EXPECT_EQ(prefs.block.head.version, 6400);
    EXPECT_EQ(host->CallCount("ACAPI_SetPreferences"), c.storesAtOnce ? 1 : 0);
    EXPECT_EQ(Report(), c.reportLines);
    EXPECT_EQ(prefs.Error(), c.errorAfter);
    // When an error remains, the host has exactly one report line, and it is an alert.
    if (c.errorAfter != NoError) {
        ASSERT_EQ(host->Report().lines.size(), 1u);
        EXPECT_TRUE(host->Report().lines[0].withAlert);
    }

    auto stored = host->Preferences().Read(key);
    // An empty expectation means nothing may be stored at all.
    if (!c.hostHoldsCustomised.has_value()) {
        EXPECT_FALSE(stored.has_value());
        return;
    }
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->version, 6400);
    EXPECT_EQ(stored->platformSign, 0x5757);
    // Whatever the record did, the host holds version 6400, sign 0x5757 and a block of the
    // record's exact size.
    const TestPrefsBlock held = *c.hostHoldsCustomised ? Customised() : Defaults();
    ASSERT_EQ(stored->data.size(), sizeof held);
    EXPECT_EQ(std::memcmp(stored->data.data(), &held, sizeof held), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferenceLifeCycle, testing::ValuesIn(LifeCycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceLifeCycle, SavedValuesComeBackAfterARestartAndDroppingStoresNothing)
{
    {
        TestPrefs prefs;
        prefs.block.count = 5;
        prefs.block.length = 0.125;
        EXPECT_EQ(prefs.SaveData(), NoError);
        // This change is never stored: destroying the record stores nothing.
        prefs.block.count = 99;  // changed but never stored
    }
    host.reset();
    // The host is rebuilt from the same options, and the record is attached again before the next
    // read.
    host = std::make_unique<sim::Host>(HostOptions());
    Attach();
    TestPrefs again;
    EXPECT_EQ(again.block.count, 5);
    EXPECT_EQ(again.block.length, 0.125);
    // The stored block is valid, so reading it stores nothing.
    EXPECT_EQ(host->CallCount("ACAPI_SetPreferences"), 0);
}

TEST_F(PreferenceLifeCycle, HostWithoutPreferencesKeepsTheDefaultsAndSaysSo)
{
    sim::HostOptions options = HostOptions();
    // Both preference functions are left out of the host, so each call fails with
    // `APIERR_NOTSUPPORTED`.
    options.omittedFunctions = {"ACAPI_GetPreferences_Platform", "ACAPI_SetPreferences"};
    host.reset();
    host = std::make_unique<sim::Host>(options);
    Attach();
    TestPrefs prefs;
    EXPECT_EQ(prefs.block.length, 2.5);
    EXPECT_EQ(prefs.Error(), APIERR_NOTSUPPORTED);
    // Both the failed read and the store of the defaults that follows it are reported.
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "ACAPI_GetPreferences_Platform - /*ZR_AddOnData::GetData*/ : -2130312313",
                            "ACAPI_SetPreferences - /*ZR_AddOnData::SaveData*/ : -2130312313"}));
}

}  // namespace
}  // namespace toolkittest
