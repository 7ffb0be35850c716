// Which edition of the host's gutter and downspout parts the commands use, and what they say when
// the parts are not loaded.
#include "EaveslineFixture.hpp"
#include "dialogs/DialogRecords.hpp"

namespace eavestest {
namespace {

// Checks which edition of the host's gutter and downspout parts the two menu commands pick, judged
// by the dialog each command opens. It also checks the alert shown when a needed part is missing.
// Each case opens a story project holding only the listed parts, runs one menu command and cancels
// the expected dialog, then reads the closed-dialog records and the alerts. Two further tests
// place a gutter, one with an earlier part revision and one with stored profile numbers beyond the
// part's lists.
class PartLookup : public EavesTest {};

// The alert text, compared verbatim.
const char* const NotFound =
    "GUTTER object of ArchiCAD is not found. Maybe is not loaded. Try to locate them by using the Find Objects menu.";

struct LookupCase {
    const char* name;
    // The parts loaded into the project; menu item 1 is the gutter command and item 2 the
    // downspout command.
    std::vector<std::string> parts;
    int menuItem;
    int dialog;  // 0: none, the not-found alert instead
};

TEST_F(PartLookup, TheLoadedEditionChoosesTheClassesAndTheDialog)
{
    using namespace sim::parts;
    // The US dialogs 32548 and 32549 open only when the US gutter is loaded. An earlier revision,
    // or the US downspout alone, falls back to 32545 or 32546. The downspout command also raises
    // the alert when no gutter part is loaded.
    const LookupCase cases[] = {
        {"both editions: the US gutter", {GutterInt, GutterUs, DownspoutInt, DownspoutUs}, 1, 32548},
        {"both editions: the US downspout", {GutterInt, GutterUs, DownspoutInt, DownspoutUs}, 2, 32549},
        {"an earlier revision is not the US part", {GutterEarlier, DownspoutEarlier}, 1, 32545},
        {"an earlier downspout revision neither", {GutterEarlier, DownspoutEarlier}, 2, 32546},
        {"US downspout without the US gutter", {DownspoutUs, GutterInt}, 2, 32546},
        {"no gutter part", {DownspoutInt, DownspoutUs}, 1, 0},
        {"US downspout without any gutter", {DownspoutUs}, 2, 0},
        {"no downspout part", {GutterInt}, 2, 0},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh() precedes each Open, because the cases share one fixture.
        Fresh();
        Open(StoryProject(c.parts, {}));
        json script = json::array({Menu(c.menuItem)});
        // With no dialog expected, the alert ends the command and there is nothing to cancel.
        if (c.dialog != 0)
            script.push_back(Cancel(c.dialog));
        RunScript(script);
        const auto& records = host->Get<sim::DialogRecords>();
        if (c.dialog != 0) {
            EXPECT_NE(records.LastClosed(static_cast<short>(c.dialog)), nullptr);
            EXPECT_TRUE(AlertTexts().empty());
        } else {
            EXPECT_TRUE(records.Closed().empty());
            EXPECT_EQ(AlertTexts(), std::vector<std::string>{NotFound});
        }
    }
}

TEST_F(PartLookup, AnEarlierRevisionIsPlacedAsTheInternationalPart)
{
    Open(StoryProject({sim::parts::GutterEarlier}, {ShedRoof()}, {RoofGuid}));
    Run({Menu(1), Ok(32545)});
    const auto gutters = ObjectsOf(sim::parts::GutterEarlier);
    ASSERT_EQ(gutters.size(), 1u);
    // -0.07 is the same distance outside the shed's eave that the geometry test expects for a half
    // size of 0.07.
    EXPECT_NEAR(gutters[0]->record.object.pos.y, -0.07, Eps);
}

TEST_F(PartLookup, AStoredProfileMissingFromThePartsListKeepsThePartsOwnValue)
{
    Open(StoryProject(International, {ShedRoof()}, {RoofGuid}));
    std::vector<char> block = StoredBlock();
    const Int16 profile = 9;        // the international gutter has three
    const Int16 hangerProfile = 7;  // and six hangers
    // Offsets 8 and 12 of the stored record hold the gutter and hanger profile numbers; 9 and 7
    // lie past the international part's lists.
    std::memcpy(block.data() + 8, &profile, sizeof profile);
    std::memcpy(block.data() + 12, &hangerProfile, sizeof hangerProfile);
    StorePreferences(block, 6400);
    Run({Menu(1), Ok(32545)});
    const auto gutters = ObjectsOf(sim::parts::GutterInt);
    ASSERT_EQ(gutters.size(), 1u);
    // The out-of-range numbers leave the part's own profiles in place, with no report or alert.
    EXPECT_EQ(Text(*gutters[0], "gs_gutter_profile"), "Semicircular");
    EXPECT_EQ(Text(*gutters[0], "gs_gutter_h_profile"), "Strap");
    EXPECT_TRUE(ReportTexts().empty());
    EXPECT_TRUE(AlertTexts().empty());
}

}  // namespace
}  // namespace eavestest
