// Roomtag as the host loads it: identity, menu, the settings stored at start, and the side-view
// handlers that live from start to release.
#include "RoomtagFixture.hpp"

namespace roomtagtest {
namespace {

TEST_F(RoomtagTest, IdentifiesItselfAndRegistersItsMenu)
{
    ExpectRegistration({"Show room names/numbers",
                        "Quillbrook: Shows room names/numbers in section windows.",
                        HostAddOn_Command,
                        17,
                        {"Roomtag^32100^D2^ES"},
                        {"Show Roomtags in section windows"}});
    EXPECT_EQ(addOn->StorageKey(), "51424B31-524D5447");
}

TEST_F(RoomtagTest, TheHandlersGoWithTheAddOnAndComeBackWithIt)
{
    auto loadProject = [this] {
        LoadProject({SectionElement({SectionA, {{-1, 1.5}, {11, 1.5}}, true}),
                     ZoneElement(RectZone("101", "Kitchen", 0, 0, 4, 3))});
    };
    loadProject();
    std::vector<char> settings = DefaultSettings();
    SetValueAt<UInt8>(settings, 50, 1);
    StorePreferences(settings);

    host->Unload(addOn);
    RaiseEvent("sideviewRebuilt");
    EXPECT_TRUE(TextsIn(SectionA).empty()) << "no handler after release";

    std::string error;
    addOn = host->Load(qbtest::AddOnPath("Roomtag"), &error);
    ASSERT_NE(addOn, nullptr) << error;
    RaiseEvent("sideviewCreated");
    ExpectLabels({{2, 0, "101\nKitchen"}});
}

}  // namespace
}  // namespace roomtagtest
