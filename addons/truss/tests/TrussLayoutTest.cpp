// Where the truss members go along the clicked line, with the default settings unless a case says
// otherwise. Every expected value is worked out by hand from the settings:
//   post a 0.15 (half width d 0.075), strut a 0.5 (distance e from the post face), spacing 2.0,
//   truss height 1.0, purlins 0.15 high: base purlin at 0, posts from 0.15 up 0.7, mid purlin and
//   struts at 0.85.
#include "BraceframeFixture.hpp"

namespace braceframetest {
namespace {

constexpr double Tol = 1e-9;
constexpr double D = 0.075;   // half the post's a
constexpr double E = 0.5;     // strut a

struct Placed {
    std::string kind;
    double x;
    double y;
    double angle;
    double a;  // purlins: their length; posts and struts: their a size
};

void ExpectPlacement(const std::vector<Member>& members, const std::vector<Placed>& expected)
{
    ASSERT_EQ(members.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("member " + std::to_string(i) + " (" + expected[i].kind + ")");
        EXPECT_EQ(members[i].kind, expected[i].kind);
        EXPECT_NEAR(members[i].x, expected[i].x, Tol);
        EXPECT_NEAR(members[i].y, expected[i].y, Tol);
        EXPECT_NEAR(members[i].angle, expected[i].angle, Tol);
        EXPECT_NEAR(members[i].a, expected[i].a, Tol);
    }
}

struct Cut {
    double start;  // degrees
    double end;
};

void ExpectPurlinCuts(const std::vector<Member>& purlins, const std::vector<Cut>& cuts)
{
    ASSERT_EQ(purlins.size(), cuts.size());
    for (size_t i = 0; i < cuts.size(); ++i) {
        SCOPED_TRACE("purlin " + std::to_string(i));
        EXPECT_NEAR(purlins[i].Param("schneid1"), cuts[i].start, 1e-6);
        EXPECT_NEAR(purlins[i].Param("schneid2"), cuts[i].end, 1e-6);
    }
}

class TrussLayout : public BraceframeTest {};

TEST_F(TrussLayout, OpenTwoClickLineWithTheDefaults)
{
    EXPECT_EQ(BuildAlong({{0, 0}, {4, 0}}, false), NoError);
    // Two bays of 2 m: post, strut at 0 + d + e, strut at 2 - d - e turned back, per bay; then the
    // purlins from half a post before the start to half a post past the end; then the end post.
    ExpectPlacement(Members(), {
                                   {"post", 0, 0, 0, 0.15},
                                   {"strut", D + E, 0, 0, 0.5},
                                   {"strut", 2 - D - E, 0, Pi, 0.5},
                                   {"post", 2, 0, 0, 0.15},
                                   {"strut", 2 + D + E, 0, 0, 0.5},
                                   {"strut", 4 - D - E, 0, Pi, 0.5},
                                   {"purlin", -D, 0, 0, 4 + 2 * D},
                                   {"purlin", -D, 0, 0, 4 + 2 * D},
                                   {"post", 4, 0, 0, 0.15},
                               });
    ExpectPurlinCuts(MembersOf("purlin"), {{90, 90}, {90, 90}});
    EXPECT_TRUE(ReportTexts().empty());
}

TEST_F(TrussLayout, MembersCarryTheirLevelsSizesAndParameters)
{
    BuildAlong({{0, 0}, {4, 0}}, false);
    std::vector<Member> purlins = MembersOf("purlin");
    ASSERT_EQ(purlins.size(), 2u);
    const Member& mid = purlins[0];
    const Member& base = purlins[1];
    EXPECT_NEAR(mid.level, 0.85, Tol);
    EXPECT_NEAR(mid.b, 0.15, Tol);
    EXPECT_NEAR(mid.Param("h"), 0.15, Tol);
    EXPECT_NEAR(base.level, 0.0, Tol);
    EXPECT_NEAR(base.b, 0.15, Tol);
    EXPECT_NEAR(base.Param("h"), 0.15, Tol);
    for (const Member& post : MembersOf("post")) {
        EXPECT_NEAR(post.level, 0.15, Tol);
        EXPECT_NEAR(post.b, 0.15, Tol);
        EXPECT_NEAR(post.Param("zzyzx"), 0.7, Tol);
        EXPECT_NEAR(post.Param("schneid1"), 0.0, Tol);
        EXPECT_NEAR(post.Param("schneid2"), 0.0, Tol);
    }
    for (const Member& strut : MembersOf("strut")) {
        EXPECT_NEAR(strut.level, 0.85, Tol);
        EXPECT_NEAR(strut.b, 0.15, Tol);
        EXPECT_NEAR(strut.Param("h"), 0.15, Tol);
    }
    for (const Member& member : Members()) {
        EXPECT_EQ(member.story, 0);
        EXPECT_EQ(member.layer, 1);
        EXPECT_EQ(member.attribute, 14);
        EXPECT_FALSE(member.fixedSize);
        EXPECT_FALSE(member.reflected);
    }
}

TEST_F(TrussLayout, AFiveMetreLineHasThreeBays)
{
    BuildAlong({{0, 0}, {5, 0}}, false);
    const double bay = 5.0 / 3.0;
    ExpectPlacement(MembersOf("post"), {{"post", 0, 0, 0, 0.15},
                                        {"post", bay, 0, 0, 0.15},
                                        {"post", 2 * bay, 0, 0, 0.15},
                                        {"post", 5, 0, 0, 0.15}});
    ExpectPlacement(MembersOf("strut"), {{"strut", D + E, 0, 0, 0.5},
                                         {"strut", bay - D - E, 0, Pi, 0.5},
                                         {"strut", bay + D + E, 0, 0, 0.5},
                                         {"strut", 2 * bay - D - E, 0, Pi, 0.5},
                                         {"strut", 2 * bay + D + E, 0, 0, 0.5},
                                         {"strut", 5 - D - E, 0, Pi, 0.5}});
    ExpectPlacement(MembersOf("purlin"), {{"purlin", -D, 0, 0, 5 + 2 * D}, {"purlin", -D, 0, 0, 5 + 2 * D}});
}

TEST_F(TrussLayout, ClosedRectangleHasMitredCutsAndNoExtraPost)
{
    BuildAlong({{0, 0}, {4, 0}, {4, 3}, {0, 3}}, true);
    // Edges of 4 and 3 m: two bays each (3 / 2 + 0.5 rounds down to 2); each edge's post at its
    // start and mid-point; no purlin extension on a closed line.
    ExpectPlacement(MembersOf("post"), {{"post", 0, 0, 0, 0.15},
                                        {"post", 2, 0, 0, 0.15},
                                        {"post", 4, 0, Pi / 2, 0.15},
                                        {"post", 4, 1.5, Pi / 2, 0.15},
                                        {"post", 4, 3, Pi, 0.15},
                                        {"post", 2, 3, Pi, 0.15},
                                        {"post", 0, 3, 3 * Pi / 2, 0.15},
                                        {"post", 0, 1.5, 3 * Pi / 2, 0.15}});
    ExpectPlacement(MembersOf("purlin"), {{"purlin", 0, 0, 0, 4},
                                          {"purlin", 0, 0, 0, 4},
                                          {"purlin", 4, 0, Pi / 2, 3},
                                          {"purlin", 4, 0, Pi / 2, 3},
                                          {"purlin", 4, 3, Pi, 4},
                                          {"purlin", 4, 3, Pi, 4},
                                          {"purlin", 0, 3, 3 * Pi / 2, 3},
                                          {"purlin", 0, 3, 3 * Pi / 2, 3}});
    // Every corner is a right angle: each purlin starts at 45 and ends at 135 degrees.
    ExpectPurlinCuts(MembersOf("purlin"), std::vector<Cut>(8, Cut{45, 135}));
    EXPECT_EQ(MembersOf("strut").size(), 16u);
}

TEST_F(TrussLayout, OpenLShape)
{
    BuildAlong({{0, 0}, {4, 0}, {4, 3}}, false);
    ExpectPlacement(MembersOf("post"), {{"post", 0, 0, 0, 0.15},
                                        {"post", 2, 0, 0, 0.15},
                                        {"post", 4, 0, Pi / 2, 0.15},
                                        {"post", 4, 1.5, Pi / 2, 0.15},
                                        {"post", 4, 3, Pi / 2, 0.15}});
    // The first edge is lengthened at its open start, the last at its open end; they meet at the
    // corner with a mitre of 135 and 45 degrees.
    ExpectPlacement(MembersOf("purlin"), {{"purlin", -D, 0, 0, 4 + D},
                                          {"purlin", -D, 0, 0, 4 + D},
                                          {"purlin", 4, 0, Pi / 2, 3 + D},
                                          {"purlin", 4, 0, Pi / 2, 3 + D}});
    ExpectPurlinCuts(MembersOf("purlin"), {{90, 135}, {90, 135}, {45, 90}, {45, 90}});
}

TEST_F(TrussLayout, AnEdgeTooShortForABayGetsOnlyItsPurlins)
{
    // 0.9 / 2 + 0.5 = 0.95: no bay. The open line still ends with its end post.
    BuildAlong({{0, 0}, {0.9, 0}}, false);
    ExpectPlacement(Members(), {{"purlin", -D, 0, 0, 0.9 + 2 * D},
                                {"purlin", -D, 0, 0, 0.9 + 2 * D},
                                {"post", 0.9, 0, 0, 0.15}});
}

TEST_F(TrussLayout, HeightsFollowTheCurrentStory)
{
    struct Case {
        double storyLevel;
        double baseElevation;
        double basePurlin, post, mid;  // levels relative to the story
    };
    const Case cases[] = {
        {3.0, 0.0, -3.0, -2.85, -2.15},  // the truss stands below the story
        {3.0, 3.5, 0.5, 0.65, 1.35},
        {-2.5, 0.0, 2.5, 2.65, 3.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("story at " + std::to_string(c.storyLevel) + ", base " + std::to_string(c.baseElevation));
        State().elements.clear();
        State().order.clear();
        SetStories({0.0, c.storyLevel}, 1);
        BuildAlong({{0, 0}, {4, 0}}, false,
                   {{{"do", "setItem"}, {"dialog", SettingsDialog}, {"item", 19}, {"value", c.baseElevation}}});
        for (const Member& member : Members()) {
            EXPECT_EQ(member.story, 1);
            const double expected = member.kind == "post"     ? c.post
                                    : member.kind == "strut"  ? c.mid
                                    : member.level < c.post   ? c.basePurlin
                                                              : c.mid;
            EXPECT_NEAR(member.level, expected, Tol) << member.kind;
        }
        EXPECT_NEAR(MembersOf("post").front().Param("zzyzx"), 0.7, Tol);
    }
}

TEST_F(TrussLayout, EachMemberKindSwitchedOff)
{
    struct Case {
        const char* what;
        int checkItem;
        std::vector<Placed> placed;
        double postLevel, postHeight, strutLevel;
    };
    const Case cases[] = {
        // Without posts the purlins are not lengthened and the struts stand e from the bay ends.
        {"no posts", 11,
         {{"strut", E, 0, 0, 0.5},
          {"strut", 2 - E, 0, Pi, 0.5},
          {"strut", 2 + E, 0, 0, 0.5},
          {"strut", 4 - E, 0, Pi, 0.5},
          {"purlin", 0, 0, 0, 4},
          {"purlin", 0, 0, 0, 4}},
         0, 0, 0.85},
        {"no struts", 7,
         {{"post", 0, 0, 0, 0.15},
          {"post", 2, 0, 0, 0.15},
          {"purlin", -D, 0, 0, 4 + 2 * D},
          {"purlin", -D, 0, 0, 4 + 2 * D},
          {"post", 4, 0, 0, 0.15}},
         0.15, 0.7, 0},
        // Without the mid purlin the posts reach the full truss height and the struts sit on top.
        {"no mid purlin", 4,
         {{"post", 0, 0, 0, 0.15},
          {"strut", D + E, 0, 0, 0.5},
          {"strut", 2 - D - E, 0, Pi, 0.5},
          {"post", 2, 0, 0, 0.15},
          {"strut", 2 + D + E, 0, 0, 0.5},
          {"strut", 4 - D - E, 0, Pi, 0.5},
          {"purlin", -D, 0, 0, 4 + 2 * D},
          {"post", 4, 0, 0, 0.15}},
         0.15, 0.85, 1.0},
        // Without the base purlin the posts stand on the truss bottom.
        {"no base purlin", 14,
         {{"post", 0, 0, 0, 0.15},
          {"strut", D + E, 0, 0, 0.5},
          {"strut", 2 - D - E, 0, Pi, 0.5},
          {"post", 2, 0, 0, 0.15},
          {"strut", 2 + D + E, 0, 0, 0.5},
          {"strut", 4 - D - E, 0, Pi, 0.5},
          {"purlin", -D, 0, 0, 4 + 2 * D},
          {"post", 4, 0, 0, 0.15}},
         0.0, 0.85, 0.85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        State().elements.clear();
        State().order.clear();
        host->Preferences().Remove(addOn->StorageKey());
        BuildAlong({{0, 0}, {4, 0}}, false,
                   {{{"do", "clickItem"}, {"dialog", SettingsDialog}, {"item", c.checkItem}}});
        ExpectPlacement(Members(), c.placed);
        for (const Member& post : MembersOf("post")) {
            EXPECT_NEAR(post.level, c.postLevel, Tol);
            EXPECT_NEAR(post.Param("zzyzx"), c.postHeight, Tol);
        }
        for (const Member& strut : MembersOf("strut"))
            EXPECT_NEAR(strut.level, c.strutLevel, Tol);
    }
}

}  // namespace
}  // namespace braceframetest
