/*
 * Test helpers for Braceframe in the simulated host. They build the default preference block byte
 * by byte, set up stories and loaded parts, and run the menu command with scripted user actions.
 * They also read placed object elements back as Member records, with each one's kind taken from
 * the unique id of its library part.
 */
#include "BraceframeFixture.hpp"

#include <cmath>

#include "library/Libraries.hpp"
#include "library/Parameters.hpp"

namespace braceframetest {

// These ids must match the PartUniqueId strings of ZR_Post, ZR_Purlin and ZR_Strut, or KindOf
// answers "other".
const char* const PostId = "{18CCE1CC-EEFF-4E0C-88FB-1C7E9A3ABE97}-{5F109782-DC98-48C2-B221-8E6C4CEC22CF}";
const char* const PurlinId = "{60493633-18A9-4AD7-8E00-3D568DB56451}-{2D8ACCD1-194D-4EE7-9A9F-C58062F23ADD}";
const char* const StrutId = "{66E37356-2288-43D7-BFBE-2824F8347482}-{0EC17D5F-A7DF-42F3-BCDB-E8992E0477E4}";

namespace {

std::vector<libPartParameter> ListOf(const std::vector<char>& bytes)
{
    // Trailing bytes that do not fill a whole parameter are dropped, and memcpy is skipped when
    // nothing is copied.
    std::vector<libPartParameter> list(bytes.size() / sizeof(libPartParameter));
    if (!list.empty())
        std::memcpy(list.data(), bytes.data(), list.size() * sizeof(libPartParameter));
    return list;
}

std::string KindOf(const sim::Libraries& libraries, Int32 libIndex)
{
    const sim::library::LibraryPart* part = libraries.PartByIndex(libIndex);
    // An index with no part counts as "other" rather than failing.
    if (part == nullptr)
        return "other";
    if (part->uniqueId == PostId)
        return "post";
    if (part->uniqueId == PurlinId)
        return "purlin";
    if (part->uniqueId == StrutId)
        return "strut";
    return "other";
}

}  // namespace

double Member::Param(const std::string& name) const
{
    auto found = params.find(name);
    // A missing parameter answers NaN, which equals no expected value.
    return found == params.end() ? std::nan("") : found->second;
}

std::vector<char> DefaultBlock()
{
    // The offsets follow the BraceframeSettings static_asserts: the build flags sit at 8–11, the
    // twelve doubles start at 16 in steps of 8 (16 + 8 × 11 = 104 for postSpacing), attribute is
    // at 112 and layer at 114.
    std::vector<char> block(120, 0);
    SetValueAt<Int32>(block, 0, 6400);
    for (size_t flag = 8; flag <= 11; ++flag)
        block[flag] = 1;
    // The values are in field order: postB, postA, strutB, strutH, strutA, the mid purlin's width
    // and height, the base purlin's width and height, trussHeight, baseElevation and postSpacing.
    const double sizes[] = {0.15, 0.15, 0.15, 0.15, 0.5, 0.15, 0.15, 0.15, 0.15, 1.0, 0.0, 2.0};
    for (size_t i = 0; i < std::size(sizes); ++i)
        SetValueAt<double>(block, 16 + 8 * i, sizes[i]);
    SetValueAt<Int16>(block, 112, 14);
    SetValueAt<Int16>(block, 114, 1);
    return block;
}

void BraceframeTest::SetStories(const std::vector<double>& levels, Int16 current)
{
    State().stories.clear();
    for (size_t i = 0; i < levels.size(); ++i)
        State().stories.push_back({static_cast<Int16>(i), levels[i], "Story " + std::to_string(i)});
    State().currentStory = current;
}

void BraceframeTest::LoadOnlyParts(const std::vector<std::string>& uniqueIds)
{
    host->Get<sim::Libraries>().LoadBuiltInParts(uniqueIds);
}

GSErrCode BraceframeTest::RunCommand(const std::vector<nlohmann::json>& actions)
{
    GSErrCode result = RunMenuCommand(actions);
    // Leftover script actions fail the test, but the handler's result is still returned.
    EXPECT_TRUE(host->User().IsEmpty()) << "unused script actions: " << host->User().Peek()->dump();
    return result;
}

GSErrCode BraceframeTest::BuildAlong(const std::vector<std::vector<double>>& points, bool closed,
                                     const std::vector<nlohmann::json>& dialogActions)
{
    // Any dialog actions run first, then OK, then the first point as a click and the remaining
    // points as one polygon action.
    std::vector<nlohmann::json> actions = dialogActions;
    actions.push_back(Ok(SettingsDialog));
    actions.push_back(Click(points.front().at(0), points.front().at(1)));
    nlohmann::json rest = nlohmann::json::array();
    for (size_t i = 1; i < points.size(); ++i)
        rest.push_back(points[i]);
    actions.push_back({{"do", "polygon"}, {"points", rest}, {"closed", closed}});
    return RunCommand(actions);
}

std::vector<Member> BraceframeTest::Members() const
{
    const sim::project::ProjectState& state = State();
    const sim::Libraries& libraries = host->Get<sim::Libraries>();
    std::vector<Member> members;
    for (const GS::Guid& guid : state.order) {
        const sim::project::StoredElement& element = state.elements.at(guid);
        // Only object elements become members; other element types are skipped.
        if (element.Type() != HostObjectID)
            continue;
        const HostObjectRecord& object = element.record.object;
        Member member;
        member.kind = KindOf(libraries, object.libInd);
        member.x = object.pos.x;
        member.y = object.pos.y;
        member.angle = object.angle;
        member.level = object.level;
        member.a = object.xRatio;
        member.b = object.yRatio;
        member.story = object.header.floorInd;
        member.layer = object.header.layer;
        member.attribute = object.mat;
        member.fixedSize = object.fixedSize;
        member.reflected = object.reflected;
        for (const libPartParameter& parameter : ListOf(element.memo.params))
            if (!sim::library::HoldsText(parameter) && sim::library::HoldsValue(parameter))
                member.params[sim::library::ParameterName(parameter)] = parameter.value.real;
        members.push_back(member);
    }
    return members;
}

std::vector<Member> BraceframeTest::MembersOf(const std::string& kind) const
{
    std::vector<Member> chosen;
    for (const Member& member : Members())
        if (member.kind == kind)
            chosen.push_back(member);
    return chosen;
}

}  // namespace braceframetest
